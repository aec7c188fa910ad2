#include "Ausschlussverfahren.h"

#include "frmSudoku.h"

// Not built yet.
void Ausschlussverfahren(frmSudoku&) {}
void Command2_Click(frmSudoku&) {}
void cmdAbbruch_Click(frmSudoku&) {}
