// "Speichern" and "Laden": the right grid as a puzzle file.
#pragma once

class frmSudoku;

void cmdSpeichern_Click(frmSudoku& form);
void cmdLaden_Click(frmSudoku& form);
