#include "HtmlAusgabe.h"

#include "frmSudoku.h"

// Not built yet.
void cmdAusgabe_Click(frmSudoku&) {}
