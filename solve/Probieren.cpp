// SPDX-License-Identifier: GPL-3.0-or-later
// The trial solver. A cell's present digit is its only memory of how far its
// trials went. It ends in one of six ways: solution, cancel and failure as the
// search does (Loeserlauf.h), the first and second check when no free cell is
// left to go back to, and a plain return when chkPruefen is found checked.
// A cell text that overflows 16 bits cannot be read: the run fails on it.
#include "Probieren.h"

#include <algorithm>
#include <string>

#include "Einheiten.h"
#include "Loeserlauf.h"
#include "Wegweiser.h"
#include "Zellwert.h"
#include "frmSudoku.h"

namespace {

enum class ProbierEnde {
    Loesung,
    Abgebrochen,
    Fehlgeschlagen,
    ErstePruefung,
    ZweitePruefung,
    PruefenGesetzt
};

// Whether right cell i is a given: 1 or 0, -1 when its value cannot be read.
int GegebenLesen(const frmSudoku& form, int i) {
    if (form.AusUeberlaufend().enthaelt(i)) return -1;
    return form.AusMitWert().enthaelt(i) ? 1 : 0;
}

}  // namespace

// Trying a digit writes it and asks SudokuTest of the cell's row, column and block;
// a digit that repeats something is written over with the empty text again. So a
// digit d fits exactly when, with the cell empty, none of the three units holds d or
// repeats a digit already. The trials in between leave nothing behind (no events are
// processed meanwhile, and every write's input check depends only on the cells), so
// the cell is written once: with the digit that fits, or empty. Which digit fits is
// read from what the window model keeps of each unit's table. The cell's own entry
// (its value v, or 0) counts there, but only as a repeat: the digits tried lie above v.
void ZiffernProbieren(frmSudoku& form, int16_t I, int16_t v) {
    const int eigener = form.EinTabellenwert(I);
    unsigned belegt = 0;
    bool wiederholt = false;
    for (uint8_t u : kEinheitenDerZelle[I]) {
        const Einheitinhalt& e = form.Inhalt(u);
        uint16_t doppelt = e.doppelt;
        if (eigener != 0 && e.anzahl[eigener] == 2) doppelt &= static_cast<uint16_t>(~(1u << eigener));
        wiederholt |= doppelt != 0;
        belegt |= e.ziffern;
    }
    int d = wiederholt ? 10 : std::max<int>(v, 0) + 1;
    while (d <= 9 && (belegt & (1u << d))) ++d;
    form.EinTextSetzen(I, d <= 9 ? ZifferText(d) : "");
}

namespace {

// What the guide says of the subtree below the digit just placed in cell I.
enum class Darunter {
    Vielleicht,            // an end of the run may lie there: the search descends
    Nichts,                // none: the search goes on with the digits above it at once
    NichtsBeiJederZiffer,  // none, and none below any digit above it that fits either
};

// Whether the subtree below the digit just placed in cell I holds no end of the run,
// so the search may go on with the digits above it at once, as it would after walking
// it all. Up to the next cell it cannot pass unchanged, every free cell is empty; if
// the search cannot fill them all, it never gets past them, and the search leaves
// them empty again. It fills them all exactly when they can take digits that repeat
// nothing in their units as they stand, cells from the boundary on included.
Darunter WasDarunter(const frmSudoku& form, int I, Wegweiser& wegweiser) {
    // Free cells as GegebenLesen judges them (0). A cell the search cannot pass unchanged:
    // a free cell holding a text (its trials start above that text, which counts in its
    // units until then), or one it fails on (-1).
    const Zellmenge frei = ~(form.AusMitWert() | form.AusUeberlaufend());
    const Zellmenge grenzen = form.AusUeberlaufend() | (frei & form.EinBelegt());
    const int grenze = (grenzen & ~Zellmenge::Bis(I)).naechste(I);
    const Zellmenge variablen =
        frei & ~Zellmenge::Bis(I) & (grenze < 0 ? ~Zellmenge{} : Zellmenge::Bis(grenze - 1));
    const Frage frage{form.EinTabellenwerte(), variablen, frei & Zellmenge::Bis(I), true};
    // A digit that fits is one that no other cell of the cell's units holds.
    bool jedeFreieZiffer = false;
    const std::optional<bool> erinnert = wegweiser.Erinnerte(frage, I, &jedeFreieZiffer);
    if (erinnert ? *erinnert : wegweiser.Loesbar(frage)) return Darunter::Vielleicht;
    return jedeFreieZiffer ? Darunter::NichtsBeiJederZiffer : Darunter::Nichts;
}

// The main loop. After the form's ungefragteSchritte forward steps it asks the guide
// before it descends.
ProbierEnde ProbierSchleife(frmSudoku& form, Wegweiser& wegweiser) {
    Plattform& plattform = form.plattform();
    const long ungefragt = form.ungefragteSchritte;
    long schritte = 0;  // forward steps so far
    int16_t I = 0;
    while (I <= 80) {
        plattform.EreignisseVerarbeiten();
        if (form.Abbruch == -1) return ProbierEnde::Abgebrochen;
        if (form.chkPruefen() == 1) return ProbierEnde::PruefenGesetzt;
        int gegeben = GegebenLesen(form, I);
        if (gegeben < 0) return ProbierEnde::Fehlgeschlagen;
        if (gegeben) {
            ++I;
            continue;
        }
        if (form.EinZelle(I).wert.ueberlauf) return ProbierEnde::Fehlgeschlagen;
        ZiffernProbieren(form, I, form.EinWert(I));
        if (!form.EinText(I).empty()) {
            const bool fragen = ungefragt != frmSudoku::kNieFragen && ++schritte > ungefragt;
            const Darunter darunter = fragen ? WasDarunter(form, I, wegweiser) : Darunter::Vielleicht;
            if (darunter == Darunter::Vielleicht) ++I;
            // Skipped: the next iteration tries the digits above this one. Where none of
            // them would get further either, their trials would end with the cell empty.
            if (darunter != Darunter::NichtsBeiJederZiffer) continue;
            form.EinTextSetzen(I, "");
        }
        if (I == 0) return ProbierEnde::ErstePruefung;
        int p = I - 1;
        for (; p >= 0; --p) {
            gegeben = GegebenLesen(form, p);
            if (gegeben < 0) return ProbierEnde::Fehlgeschlagen;
            if (!gegeben) break;
        }
        if (p < 0) return ProbierEnde::ZweitePruefung;
        I = static_cast<int16_t>(p);
    }
    return ProbierEnde::Loesung;
}

// The two checks: the label names the check and the loop's index after the step back.
// Many runs end on one of them, so the labels are built once.
void PruefungBeenden(frmSudoku& form, bool zweite) {
    static const std::string texte[2] = {"Abbruch bei erster Prüfung " + WertText(-2),
                                         "Abbruch bei zweiter Prüfung " + WertText(-2)};
    form.lblZeitSetzen(texte[zweite]);
    form.chkPruefenSetzen(1);
    form.EinSudoku_Change(0);
}

}  // namespace

void Probieren(frmSudoku& form) {
    try {
        int32_t startzeit = LaufBeginnen(form);
        Wegweiser wegweiser(form, true);
        const ProbierEnde ende = ProbierSchleife(form, wegweiser);
        form.suchknoten = wegweiser.Knoten();
        form.rennknoten = wegweiser.Rennknoten();
        switch (ende) {
            case ProbierEnde::Loesung:
                LaufGeloest(form, startzeit);
                break;
            case ProbierEnde::Fehlgeschlagen:
                LaufFehlgeschlagen(form);
                break;
            case ProbierEnde::ErstePruefung:
                PruefungBeenden(form, false);
                break;
            case ProbierEnde::ZweitePruefung:
                PruefungBeenden(form, true);
                break;
            case ProbierEnde::Abgebrochen:
            case ProbierEnde::PruefenGesetzt:
                break;
        }
    } catch (...) {
        LaufFehlgeschlagen(form);
    }
}

void Command6_Click(frmSudoku& form) { Probieren(form); }
