// SPDX-License-Identifier: GPL-3.0-or-later
// The page "sudoku.htm" as bytes: the left grid in a 9x9 table, the givens (right
// cells with a value of at least 1) in bold, and the status label below. Pure:
// it only reads the model. Windows-1252 text, CR LF after every one of 281 lines.
#pragma once

#include <cstdint>
#include <string>

class frmSudoku;

constexpr int kSeitenzeilen = 281;

// The content line of one table cell from its right value a and its left value e.
std::string Zellinhalt(int16_t a, int16_t e);

std::string HtmlSeite(const frmSudoku& form);
