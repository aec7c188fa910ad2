// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate search. Versuch(i) is the 1-based position, in Kandidaten(i),
// of the candidate free cell i takes at its next visit. Each run keeps its own
// counters on the stack, so a run started from inside another run's event
// processing leaves the outer one intact. A left text that overflows 16 bits
// makes the run's reads fail: it is checked after every write of the run.
#include "Ausschlussverfahren.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Kandidatenlisten.h"
#include "Wegweiser.h"
#include "frmSudoku.h"

namespace {

using Zaehler = std::array<int16_t, 81>;
constexpr uint64_t kKeinStand = ~uint64_t{0};  // a text stand the form never reaches

bool Gegeben(const frmSudoku& form, int i) { return form.AusBelegt().enthaelt(i); }

// What the walk back has found: no stop below cell `bis`, as long as the form's text
// stand is `stand`. On a last line every cell takes its last candidate, and each step
// would otherwise look at every cell below it again. The run keeps it valid across its
// own writes: they go to cells from `bis` on, like its changes of counters and lists
// (a stop it finds lies there, and so do the cells it visits). Any other write makes it
// stale. Nothing else can turn a cell below `bis` into a stop: every free cell there
// holds a text, so a list computed for it meanwhile ("Test", or a run started from the
// events) is empty.
struct OhneHalt {
    int bis = 0;
    uint64_t stand = kKeinStand;
};

// Where the walk back from cell I, whose list is used up, stops: the nearest earlier
// free cell whose counter, advanced by one, still points into its list; -1 when no
// such cell is left. The free cells it passes keep a counter beyond their list until
// the step back sets them to 1 again, so only the stop's counter matters. Givens are
// passed without a look at their counters or stale lists, so a given at cell 0 is
// never chosen and the walk ends at -1 instead.
int Rueckweg(const frmSudoku& form, const Zaehler& Versuch, int I, OhneHalt& ohneHalt) {
    const int unten = ohneHalt.stand == form.TextStand() ? ohneHalt.bis : 0;
    for (int j = I - 1; j >= unten; --j)
        if (!Gegeben(form, j) && Versuch[j] + 1 <= static_cast<int>(form.Kandidaten[j].size())) return j;
    if (I > unten) ohneHalt = {I, form.TextStand()};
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

// Whether the guide is put a question for the subtree below cell I's next candidate:
// a "no" means the subtree holds no end of the run, so the search may step back at once,
// as it would after walking it all. No question where the answer is known without one.
// When no earlier cell is left to go back to, the run ends below in any case: with a
// solution, or on its last line, which the steps then walk. A free cell ahead holding a
// text is a dead end the steps reach on their first line, before any choice.
bool Fragen(const frmSudoku& form, const Zaehler& Versuch, int I, OhneHalt& ohneHalt) {
    if (Rueckweg(form, Versuch, I + 1, ohneHalt) < 0) return false;
    return (form.EinBelegt() & ~form.AusBelegt() & ~Zellmenge::Bis(I)).leer();
}

// The question for candidate T in cell I, as the board stands once T is written there.
// On a board clean ahead, the subtree holds an end exactly when the free cells after I
// can take digits absent from their units, as their candidate lists will offer them.
void FrageFuellen(const frmSudoku& form, int I, char T, Frage& frage) {
    const Zellmenge frei = ~form.AusBelegt();
    // Field by field: a whole temporary copied in would be read back across its fresh stores.
    frage.werte = form.EinTabellenwerte();
    frage.werte[I] = static_cast<int8_t>(T - '0');
    frage.variablen = frei & ~Zellmenge::Bis(I);
    frage.gesetzt = frei & Zellmenge::Bis(I);
    frage.wiederholungSperrt = false;
}

// The main loop, from cell 0 with every counter at 1. It processes pending events at
// the top of every iteration (forward step, given passed, backtracking step) and polls
// Abbruch right after; every left write runs the input check. After the form's
// ungefragteSchritte forward steps it asks the guide before it descends.
LaufEnde AusschlussSchleife(frmSudoku& form, Wegweiser& wegweiser) {
    Zaehler Versuch;
    Versuch.fill(1);
    Plattform& plattform = form.plattform();
    const long ungefragt = form.ungefragteSchritte;
    long schritte = 0;  // forward steps so far
    // Where the guide's last "no" holds for every candidate below (Erinnerte with
    // jedeFreieZiffer): the form's text stand (it grows with every text written into
    // either grid) right after it, or after the run's own writes of candidates that
    // followed. As long as no other write has come, every question on the way down gets
    // that "no", since every cell held since holds a candidate.
    uint64_t ohneEndeBis = kKeinStand;
    OhneHalt ohneHalt;
    // The form's text stand while the run is on its last line with that "no" (see below).
    uint64_t letzteZeile = kKeinStand;
    Frage frage;  // filled for every question the guide is asked, so it is cleared once per run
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
        int ab = I;  // the walk back starts below this cell
        const int anzahl = static_cast<int>(liste.size());
        if (letzteZeile == form.TextStand()) {
            // On the last line the steps below would ask about each candidate, get the "no"
            // that holds for all of them, and take the last one; without a candidate, their
            // walk back would find no stop. So that is done at once, leaving the counter as
            // they would. A write from the events ends it, and the steps below go on.
            if (anzahl == 0) return LaufEnde::Fehlgeschlagen;
            Versuch[I] = static_cast<int16_t>(anzahl);
            form.EinTextSetzen(I, std::string_view(&liste.back(), 1));
            letzteZeile = form.TextStand();
            ++I;
            continue;
        }
        if (Versuch[I] <= anzahl) {
            char T;
            bool gefragt;
            std::optional<bool> erinnert;
            bool jedeFreieZiffer = false;
            for (;;) {
                T = liste[Versuch[I] - 1];
                const bool fragen = ungefragt != frmSudoku::kNieFragen && ++schritte > ungefragt;
                gefragt = fragen && Fragen(form, Versuch, I, ohneHalt);
                // A "no" the guide remembers spares the write of T and the step back's
                // undoing of it: nothing between them processes events, and the cell is
                // empty before the write (a cell holding a text has no candidates) and
                // after the step back. Unless a left text overflows: then the write ends
                // the run.
                erinnert = std::nullopt;
                if (gefragt && form.EinUeberlaeufe() == 0) {
                    if (ohneEndeBis == form.TextStand()) {
                        erinnert = false;
                        jedeFreieZiffer = true;
                    } else {
                        FrageFuellen(form, I, T, frage);
                        erinnert = wegweiser.Erinnerte(frage, I, &jedeFreieZiffer);
                        if (erinnert == false && jedeFreieZiffer) ohneEndeBis = form.TextStand();
                    }
                }
                // With a candidate left, that step back would stop at this very cell: no
                // free cell after it holds a text (or no question would have been put), so
                // it writes nothing, and the next iteration would find the same list. So
                // the next candidate is taken at once. A candidate is a digit no other cell
                // of the cell's units holds, so where the "no" holds for every such digit,
                // every candidate left would get it too, and the last one is taken.
                if (erinnert != false || Versuch[I] == anzahl) break;
                Versuch[I] = static_cast<int16_t>(jedeFreieZiffer ? anzahl : Versuch[I] + 1);
            }
            if (!erinnert || *erinnert) {
                const uint64_t vorher = form.TextStand();
                form.EinTextSetzen(I, std::string_view(&T, 1));
                if (ohneEndeBis == vorher) ohneEndeBis = form.TextStand();
                if (ohneHalt.stand == vorher) ohneHalt.stand = form.TextStand();
                if (form.EinUeberlaeufe() > 0) return LaufEnde::Fehlgeschlagen;
                if (!gefragt || (erinnert ? *erinnert : wegweiser.Loesbar(frage))) {
                    // A write with the "no" for every candidate below still holding comes only
                    // where no earlier cell has a candidate left (a question would have got
                    // that "no" instead): the last line begins.
                    if (ohneEndeBis == form.TextStand()) letzteZeile = form.TextStand();
                    ++I;
                    continue;
                }
            }
            ab = I + 1;  // as if every cell after I had used up its list
        }
        const int J = Rueckweg(form, Versuch, ab, ohneHalt);
        if (J < 0) return LaufEnde::Fehlgeschlagen;
        ++Versuch[J];
        // Counters after cell `ab` are still 1 (set back by an earlier step or never
        // moved), so setting back J+1..ab gives every counter after J its 1 again.
        std::fill(Versuch.begin() + J + 1, Versuch.begin() + std::min(ab + 1, 81), int16_t{1});
        const uint64_t vorher = form.TextStand();
        if (!AbZelleLeeren(form, J)) return LaufEnde::Fehlgeschlagen;
        if (ohneHalt.stand == vorher) ohneHalt.stand = form.TextStand();
        I = static_cast<int16_t>(J);
    }
    return LaufEnde::Geloest;
}

}  // namespace

void Ausschlussverfahren(frmSudoku& form) {
    try {
        int32_t startzeit = LaufBeginnen(form);
        Wegweiser wegweiser(form, false);
        LaufEnde ende =
            form.EinUeberlaeufe() > 0 ? LaufEnde::Fehlgeschlagen : AusschlussSchleife(form, wegweiser);
        form.suchknoten = wegweiser.Knoten();
        form.rennknoten = wegweiser.Rennknoten();
        LaufBeenden(form, ende, startzeit);
    } catch (...) {
        LaufFehlgeschlagen(form);
    }
}

void Command2_Click(frmSudoku& form) { Ausschlussverfahren(form); }
