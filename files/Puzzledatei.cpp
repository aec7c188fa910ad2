#include "Puzzledatei.h"

#include "frmSudoku.h"

// Not built yet.
void cmdSpeichern_Click(frmSudoku&) {}
void cmdLaden_Click(frmSudoku&) {}
