// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate search "Ausschluß": depth-first over the free cells in index
// order, trying each cell's candidate list (Kandidatenlisten.h) in ascending
// order, with chronological backtracking. Givens are the cells whose right
// text is not empty; only left cells of free cells are ever written.
#pragma once

#include "Loeserlauf.h"
#include "Schnellweg.h"

class frmSudoku;

// Start steps, main loop, end steps; never throws (any error takes the failure path).
// The fast path (Schnellweg.h) stands in for the main loop, with the same end.
void Ausschlussverfahren(frmSudoku& form, Suchweg weg = Suchweg::Schnell);
void Command2_Click(frmSudoku& form);

// The main loop alone, from cell 0 with every counter at 1. It processes pending
// events at the top of every iteration (forward step, given passed, backtracking
// step) and polls Abbruch right after; every left write runs the input check.
LaufEnde AusschlussSchleife(frmSudoku& form);
