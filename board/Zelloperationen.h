// SPDX-License-Identifier: GPL-3.0-or-later
// The four cell operations, addressing a cell of either grid by row and column 1..9.
#pragma once

#include <cstdint>

class frmSudoku;

void ZelleSetzenEin(frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte, const int16_t& Wert);
int16_t ZelleLesenEin(const frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte);
void ZelleSetzenAus(frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte, const int16_t& Wert);
int16_t ZelleLesenAus(const frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte);
