// SPDX-License-Identifier: GPL-3.0-or-later
// "Ausgabe": the page sudoku.htm in the program's folder, opened in the default
// viewer. When the program folder cannot take it (an installed program), the page
// goes to the user's data folder and opens from there; a note names the page's full
// path either way ("Ausgegeben: /pfad/sudoku.htm"). Only when no folder takes the
// page does a message box say why, and nothing is opened.
#pragma once

#include <string>

class frmSudoku;

// The page's path: the program folder followed by "/sudoku.htm".
std::string SeitenPfad(frmSudoku& form);
// The path when the program folder cannot take the page: in the user's data folder.
std::string ErsatzSeitenPfad(frmSudoku& form);

void cmdAusgabe_Click(frmSudoku& form);
