#include "Probieren.h"

#include "frmSudoku.h"

// Not built yet.
void Command6_Click(frmSudoku&) {}
