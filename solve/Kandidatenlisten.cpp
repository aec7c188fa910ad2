#include "Kandidatenlisten.h"

#include "frmSudoku.h"

// Not built yet.
void Ausschluss(frmSudoku&, const int16_t&) {}
void AusschlussTesten(frmSudoku&) {}
void Command3_Click(frmSudoku&) {}
