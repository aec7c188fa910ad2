// Unit test: marks for the values 0..9; the mark of 0 is cleared after every
// slot, so empty cells never count as a repeat. A repeat wins over a gap.
#include "Einheitentest.h"

#include "Farben.h"
#include "frmSudoku.h"

int16_t SudokuTest(const frmSudoku& form, std::string_view Feldtyp, const int16_t& Position) {
    const Einheitentabelle* tabelle;
    if (Feldtyp == "R")
        tabelle = &form.TabReihe();
    else if (Feldtyp == "S")
        tabelle = &form.TabSpalte();
    else if (Feldtyp == "F")
        tabelle = &form.TabFeld();
    else
        return kUnvollstaendig;
    if (Position < 0 || Position > 9) return kUnvollstaendig;

    unsigned gesehen = 0;  // bit v set: value v seen
    for (int k = 1; k <= 9; ++k) {
        int v = (*tabelle)[TabIndex(Position, k)];
        if (v < 0 || v > 9) v = 0;  // the tables hold only 0..9; anything else counts as empty
        if (gesehen & (1u << v)) return kKonflikt;
        gesehen = (gesehen | (1u << v)) & ~1u;
    }
    return gesehen == 0x3FE ? kGeloest : kUnvollstaendig;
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
