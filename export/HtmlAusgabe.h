// "Ausgabe": the page sudoku.htm in the program's folder, opened in the default viewer.
#pragma once

class frmSudoku;

void cmdAusgabe_Click(frmSudoku& form);
