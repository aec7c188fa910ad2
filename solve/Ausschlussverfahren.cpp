// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate search. Versuch(i) is the 1-based position, in Kandidaten(i),
// of the candidate free cell i takes at its next visit. Each run keeps its own
// counters on the stack, so a run started from inside another run's event
// processing leaves the outer one intact. A left text that overflows 16 bits
// makes the run's reads fail: it is checked after every write of the run.
#include "Ausschlussverfahren.h"

#include <algorithm>
#include <array>

#include "Kandidatenlisten.h"
#include "frmSudoku.h"

namespace {

using Zaehler = std::array<int16_t, 81>;

bool Gegeben(const frmSudoku& form, int i) { return form.AusBelegt().enthaelt(i); }

// The walk back from cell I, whose list is used up: the nearest earlier free
// cell whose counter, advanced by one, still points into its list; -1 when no
// such cell is left. Free cells passed on the way keep a counter beyond their
// list. Givens are passed without a look at their counters or stale lists, so
// a given at cell 0 is never chosen and the walk ends at -1 instead.
int ZurueckGehen(const frmSudoku& form, Zaehler& Versuch, int I) {
    for (int j = I - 1; j >= 0; --j) {
        if (Gegeben(form, j)) continue;
        if (++Versuch[j] <= static_cast<int>(form.Kandidaten[j].size())) return j;
    }
    return -1;
}

// Empties left cell J and every later free left cell that is not empty yet
// (writing "" into an empty cell would change nothing). False when a left
// text overflows afterwards.
bool AbZelleLeeren(frmSudoku& form, int J) {
    form.EinTextSetzen(J, "");
    if (form.EinUeberlaeufe() > 0) return false;
    for (int k = (form.EinBelegt() & ~form.AusBelegt()).naechste(J); k >= 0;
         k = (form.EinBelegt() & ~form.AusBelegt()).naechste(k)) {
        form.EinTextSetzen(k, "");
        if (form.EinUeberlaeufe() > 0) return false;
    }
    return true;
}

}  // namespace

LaufEnde AusschlussSchleife(frmSudoku& form) {
    Zaehler Versuch;
    Versuch.fill(1);
    Plattform& plattform = form.plattform();
    int16_t I = 0;
    while (I <= 80) {
        plattform.EreignisseVerarbeiten();
        if (form.Abbruch == -1) return LaufEnde::Abgebrochen;
        if (Gegeben(form, I)) {
            ++I;
            continue;
        }
        Ausschluss(form, I);
        const std::string& liste = form.Kandidaten[I];
        if (Versuch[I] <= static_cast<int>(liste.size())) {
            const char T = liste[Versuch[I] - 1];
            form.EinTextSetzen(I, std::string_view(&T, 1));
            if (form.EinUeberlaeufe() > 0) return LaufEnde::Fehlgeschlagen;
            ++I;
            continue;
        }
        int J = ZurueckGehen(form, Versuch, I);
        if (J < 0) return LaufEnde::Fehlgeschlagen;
        // Counters after cell I are still 1 (set back by an earlier step or never
        // moved), so setting back J+1..I gives every counter after J its 1 again.
        std::fill(Versuch.begin() + J + 1, Versuch.begin() + I + 1, int16_t{1});
        if (!AbZelleLeeren(form, J)) return LaufEnde::Fehlgeschlagen;
        I = static_cast<int16_t>(J);
    }
    return LaufEnde::Geloest;
}

namespace {
LaufEnde AusschlussLaufen(frmSudoku& form, Suchweg weg) {
    if (form.EinUeberlaeufe() > 0) return LaufEnde::Fehlgeschlagen;
    if (weg == Suchweg::Schnell)
        if (std::optional<LaufEnde> ende = AusschlussSchnell(form)) return *ende;
    return AusschlussSchleife(form);
}
}  // namespace

void Ausschlussverfahren(frmSudoku& form, Suchweg weg) {
    try {
        int32_t startzeit = LaufBeginnen(form);
        LaufEnde ende = AusschlussLaufen(form, weg);
        LaufBeenden(form, ende, startzeit);
    } catch (...) {
        LaufFehlgeschlagen(form);
    }
}

void Command2_Click(frmSudoku& form) { Ausschlussverfahren(form); }
