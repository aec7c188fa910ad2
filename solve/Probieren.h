// SPDX-License-Identifier: GPL-3.0-or-later
// The trial solver "Probieren": writes into each free cell the smallest digit
// above its present one that repeats nothing in its row, column or block (asked
// of SudokuTest), and steps back to the previous free cell when none fits.
// Givens are the cells whose right value is not 0 (a right "0" is free).
#pragma once

class frmSudoku;

// One run: start steps, main loop, and one of the six ends; never throws.
void Probieren(frmSudoku& form);
void Command6_Click(frmSudoku& form);
