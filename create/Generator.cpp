#include "Generator.h"

#include "frmSudoku.h"

// Not built yet.
void cmdErstellen_Click(frmSudoku&) {}
