// SPDX-License-Identifier: GPL-3.0-or-later
// The trial solver "Probieren": writes into each free cell the smallest digit
// above its present one that repeats nothing in its row, column or block (asked
// of SudokuTest), and steps back to the previous free cell when none fits.
// Givens are the cells whose right value is not 0 (a right "0" is free).
#pragma once

#include <cstdint>

class frmSudoku;

// One step of the search at free left cell I, whose value is v: tries the digits above
// v (above 0 when v is negative: only digits are tried); the first that repeats nothing
// stays in the cell, otherwise the cell ends empty.
void ZiffernProbieren(frmSudoku& form, int16_t I, int16_t v);

// One run: start steps, main loop, and one of the six ends; never throws.
void Probieren(frmSudoku& form);
void Command6_Click(frmSudoku& form);
