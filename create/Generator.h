// SPDX-License-Identifier: GPL-3.0-or-later
// "Erstellen": a new puzzle at the level chosen in "Stufe". A random top row,
// completed by the candidate search, then n + 1 random cells among 0..79 blanked.
#pragma once

#include <cstdint>

class frmSudoku;

// Removal count n by the list index of lstStufe: 0 -> 50, 1 -> 55, anything else -> 60.
int16_t Entfernungen(int16_t listIndex);

// The draws on 0 <= r < 1: a digit 1..9 and a position 0..79.
int16_t ZifferAus(float r);
int16_t PositionAus(float r);

void cmdErstellen_Click(frmSudoku& form);
