// "Ausgabe": the page sudoku.htm in the program's folder, opened in the default viewer.
// A folder that cannot be written ends the export with a message box.
#pragma once

#include <string>

class frmSudoku;

// The page's path: the program folder followed by "/sudoku.htm".
std::string SeitenPfad(frmSudoku& form);

void cmdAusgabe_Click(frmSudoku& form);
