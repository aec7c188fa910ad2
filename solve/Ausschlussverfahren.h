// The candidate search "Ausschluß" with the cancel button both solvers share.
#pragma once

class frmSudoku;

void Ausschlussverfahren(frmSudoku& form);
void Command2_Click(frmSudoku& form);
void cmdAbbruch_Click(frmSudoku& form);
