// The trial solver "Probieren".
#pragma once

class frmSudoku;

void Command6_Click(frmSudoku& form);
