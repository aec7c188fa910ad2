// SPDX-License-Identifier: GPL-3.0-or-later
// The unit test on the unit tables: is a row ("R"), column ("S") or block ("F")
// incomplete (0), holding a repeated digit (1) or solved (2)? And the colour
// of a signal light for that answer.
#pragma once

#include <cstdint>
#include <string_view>

class frmSudoku;

constexpr int16_t kUnvollstaendig = 0;
constexpr int16_t kKonflikt = 1;
constexpr int16_t kGeloest = 2;

int16_t SudokuTest(const frmSudoku& form, std::string_view Feldtyp, const int16_t& Position);

// Does the unit repeat a digit among its slots other than `ohneSlot` (1..9; 0 leaves
// none out)? False for an unknown Feldtyp, like SudokuTest.
bool EinheitWiederholt(const frmSudoku& form, std::string_view Feldtyp, int16_t Position, int ohneSlot = 0);
uint32_t SudokuFarbe(const frmSudoku& form, std::string_view Feldtyp, const int16_t& Position);
