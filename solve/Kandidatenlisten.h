// Candidate lists: the digits a free left cell may still take, from the unit tables.
#pragma once

#include <cstdint>

class frmSudoku;

void Ausschluss(frmSudoku& form, const int16_t& I);
void AusschlussTesten(frmSudoku& form);
void Command3_Click(frmSudoku& form);
