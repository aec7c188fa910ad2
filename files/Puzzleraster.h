// SPDX-License-Identifier: GPL-3.0-or-later
// The common plain-text puzzle forms, accepted from files shorter than 81 lines:
// one line of 81 cells, or 9 lines of 9; a cell is a digit, '.' or '0' for empty.
// Lines starting with '#', blank lines, '|' and '-'/'+' rule lines are skipped.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The 81 cell texts ("5" or empty), or nothing when the lines hold no such grid.
std::optional<std::array<std::string, 81>> RasterLesen(const std::vector<std::string>& zeilen);
