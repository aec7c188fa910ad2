// "Erstellen": a new puzzle at the level chosen in "Stufe".
#pragma once

class frmSudoku;

void cmdErstellen_Click(frmSudoku& form);
