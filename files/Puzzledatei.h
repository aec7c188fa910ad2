// "Speichern" and "Laden": the right grid as a puzzle file of the user's choice.
// Loading ends with "<--"; a file that cannot be read, written or understood is
// reported in a message box and leaves both grids as they were.
#pragma once

class frmSudoku;

void cmdSpeichern_Click(frmSudoku& form);
void cmdLaden_Click(frmSudoku& form);
