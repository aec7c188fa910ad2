// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers and tooltips learn about the window's controls, beside
// what it shows: each cell's grid, row and column ("Links, Zeile 3, Spalte 7"),
// "Vorgabe" as the description of a given's left cell, a hint on every button (what
// it does to which grid, and whether that can be undone), on the check box and on the
// level box, and a name for the level box. The lights carry their own words (Ample.h).
#pragma once

class QLineEdit;
class SudokuFenster;

// Names the cells, the arrow buttons and the level box and gives the buttons, the
// check box and the level box their hints. Runs once, when the window is built.
void ZugangEinrichten(SudokuFenster& fenster);

// Marks a left cell as a given, or no longer one, for screen readers: the view
// calls it when the cell turns light green or back.
void VorgabeBeschreiben(QLineEdit* zelle, bool vorgabe);
