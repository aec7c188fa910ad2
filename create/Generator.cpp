// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle generator, step by step as the button runs it. Cells are addressed by
// index 0..80; every left write runs the input check, so SudokuTest sees it at once.
// A search that leaves the grid incomplete (cancelled or failed) ends the creation
// after the label is cleared: there would be too few digits to blank. A top row
// that the user made unsolvable while it was drawn ends the creation at once.
#include "Generator.h"

#include <cmath>

#include "Ausschlussverfahren.h"
#include "Brettbefehle.h"
#include "Einheitentest.h"
#include "frmSudoku.h"

namespace {

// Cell 80 is never drawn, so it stays a given of every puzzle.
constexpr int kZiehbareZellen = 80;

// Step 3: cells 0..8 get distinct digits; a digit that repeats in row 1 is drawn again.
// False when the row can no longer be completed (see above): the creation stops there.
bool ObereReiheFuellen(frmSudoku& form) {
    int i = 0;
    while (i <= 8) {
        form.plattform().EreignisseVerarbeiten();
        // A repeat in row 1 outside cell i comes only from the user typing into the row while
        // it is drawn, and no draw for cell i could ever resolve it.
        if (EinheitWiederholt(form, "R", 1, i + 1)) return false;
        int16_t d = ZifferAus(form.zufall.Ziehen());
        form.EinTextSetzen(i, std::to_string(d));
        if (SudokuTest(form, "R", 1) != kKonflikt) ++i;
    }
    return true;
}

bool LinksVollstaendig(const frmSudoku& form) {
    for (int i = 0; i < 81; ++i)
        if (form.EinWert(i) < 1 || form.EinWert(i) > 9) return false;
    return true;
}

// Step 8: n + 1 distinct filled cells among 0..79 become empty. No events run here.
void ZellenLeeren(frmSudoku& form, int16_t n) {
    int k = 0;
    while (k <= n) {
        int p = PositionAus(form.zufall.Ziehen());
        if (form.EinText(p).empty()) continue;
        form.EinTextSetzen(p, "");
        ++k;
    }
}

}  // namespace

int16_t Entfernungen(int16_t listIndex) {
    switch (listIndex) {
        case 0:
            return 50;
        case 1:
            return 55;
        default:
            return 60;
    }
}

// In double, so that r just below 1 cannot round up to 10 or 80.
int16_t ZifferAus(float r) { return static_cast<int16_t>(std::floor(static_cast<double>(r) * 9 + 1)); }
int16_t PositionAus(float r) {
    return static_cast<int16_t>(std::floor(static_cast<double>(r) * kZiehbareZellen));
}

void cmdErstellen_Click(frmSudoku& form) {
    int16_t n = Entfernungen(form.lstStufe());
    cmdLeer_Click(form);
    if (!ObereReiheFuellen(form)) return;
    cmdEinAus_Click(form);
    Ausschlussverfahren(form);
    form.cmdAbbruchZeigen(false);
    form.lblZeitSetzen("");
    if (!LinksVollstaendig(form)) return;  // cancelled or failed: nothing to blank from
    form.zufall.Saeen(static_cast<uint32_t>(form.plattform().Tageszeit()));
    ZellenLeeren(form, n);
    cmdEinAus_Click(form);
    cmdAusEin_Click(form);
}
