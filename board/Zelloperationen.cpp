// SPDX-License-Identifier: GPL-3.0-or-later
// Cell operations: index (Reihe - 1)*9 + (Spalte - 1); a value is written as its
// plain decimal text, 0 as the empty text.
#include "Zelloperationen.h"

#include "Geometrie.h"
#include "frmSudoku.h"

void ZelleSetzenEin(frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte, const int16_t& Wert) {
    form.EinTextSetzen(FeldIndexVon(Reihe, Spalte), WertText(Wert));
}

int16_t ZelleLesenEin(const frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte) {
    return form.EinWert(FeldIndexVon(Reihe, Spalte));
}

void ZelleSetzenAus(frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte, const int16_t& Wert) {
    form.AusTextSetzen(FeldIndexVon(Reihe, Spalte), WertText(Wert));
}

int16_t ZelleLesenAus(const frmSudoku& form, const int16_t& Reihe, const int16_t& Spalte) {
    return form.AusWert(FeldIndexVon(Reihe, Spalte));
}
