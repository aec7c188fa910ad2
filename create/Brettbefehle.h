// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that act on the grids as wholes: "-->", "<--", "Leeren",
// "Drehen" and "Test". The colour of a left cell always follows its right
// partner: light green when the right cell's value is at least 1.
#pragma once

class frmSudoku;

void cmdEinAus_Click(frmSudoku& form);     // "-->": left grid into the right grid
void cmdAusEin_Click(frmSudoku& form);     // "<--": right grid into the left grid
void cmdLeer_Click(frmSudoku& form);       // "Leeren": both grids empty
void Command1_Click(frmSudoku& form);      // "Drehen": the transpose of the left grid into the right grid
void cmdTestdaten_Click(frmSudoku& form);  // "Test": the fixed 21-given puzzle into both grids
