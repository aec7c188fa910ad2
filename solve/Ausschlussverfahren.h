// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate search "Ausschluß": depth-first over the free cells in index
// order, trying each cell's candidate list (Kandidatenlisten.h) in ascending
// order, with chronological backtracking. Givens are the cells whose right
// text is not empty; only left cells of free cells are ever written.
#pragma once

#include "Loeserlauf.h"

class frmSudoku;

// Start steps, main loop, end steps; never throws (any error takes the failure path).
void Ausschlussverfahren(frmSudoku& form);
void Command2_Click(frmSudoku& form);
