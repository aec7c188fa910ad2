// SPDX-License-Identifier: GPL-3.0-or-later
// Unit test: the digits in a unit's slots as bit marks. Empty cells and values
// outside 1..9 never count as a repeat. A repeat wins over a gap.
#include "Einheitentest.h"

#include "Farben.h"
#include "frmSudoku.h"

namespace {

const Einheitentabelle* Tabelle(const frmSudoku& form, std::string_view Feldtyp) {
    if (Feldtyp == "R") return &form.TabReihe();
    if (Feldtyp == "S") return &form.TabSpalte();
    if (Feldtyp == "F") return &form.TabFeld();
    return nullptr;
}

// Marks the digits of the unit's slots (bit v: digit v); false when a digit repeats.
// Slot `ohneSlot` is left out; values outside 1..9 count as empty.
bool Markieren(const Einheitentabelle& tabelle, int16_t Position, int ohneSlot, unsigned& gesehen) {
    gesehen = 0;
    unsigned doppelt = 0;
    for (int k = 1; k <= 9; ++k) {
        const int v = tabelle[TabIndex(Position, k)];
        const unsigned bit = (k != ohneSlot && v >= 1 && v <= 9) ? 1u << v : 0;
        doppelt |= gesehen & bit;
        gesehen |= bit;
    }
    return doppelt == 0;
}

}  // namespace

int16_t SudokuTest(const frmSudoku& form, std::string_view Feldtyp, const int16_t& Position) {
    const Einheitentabelle* tabelle = Tabelle(form, Feldtyp);
    if (!tabelle || Position < 0 || Position > 9) return kUnvollstaendig;
    unsigned gesehen;
    if (!Markieren(*tabelle, Position, 0, gesehen)) return kKonflikt;
    return gesehen == 0x3FE ? kGeloest : kUnvollstaendig;
}

bool EinheitWiederholt(const frmSudoku& form, std::string_view Feldtyp, int16_t Position, int ohneSlot) {
    const Einheitentabelle* tabelle = Tabelle(form, Feldtyp);
    unsigned gesehen;
    return tabelle && Position >= 0 && Position <= 9 && !Markieren(*tabelle, Position, ohneSlot, gesehen);
}

uint32_t SudokuFarbe(const frmSudoku& form, std::string_view Feldtyp, const int16_t& Position) {
    switch (SudokuTest(form, Feldtyp, Position)) {
        case kKonflikt:
            return kRot;
        case kGeloest:
            return kGruen;
        default:
            return kGelb;
    }
}
