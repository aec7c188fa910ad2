// SPDX-License-Identifier: GPL-3.0-or-later
// The trial solver's end without its steps (the contract is in Schnellweg.h).
//
// What the step engine does, read off its steps:
//   - A digit stays in a free cell when none of the cell's three units then repeats
//     a digit. The units hold the givens' left values, the digits the search has
//     placed, and the texts of free cells the search has not reached yet. A unit
//     that repeats a digit among those admits no digit at all.
//   - The search never empties a cell ahead of it: a free cell's text stays, and counts
//     in its units, until the search first reaches the cell. Then the trials start
//     above the cell's value (above 0 for a negative value), and from then on the
//     cell is an ordinary one.
//   - A cell whose text cannot be read as a 16-bit value (a right cell, or a free left
//     cell) fails the run when the search reaches it.
// So the run falls into stretches, split at the free cells that hold a text (the
// marks). The search reaches the next mark with the first assignment in index order of
// the free cells before it, from where the previous stretch stood, under that
// stretch's units; past the last mark it looks for a completion. A stretch without
// such an assignment exhausts the search: every free cell it reached ends empty, the
// marks beyond keep their texts, and the run ends in the first check when cell 0 is
// free, in the second otherwise.
#include <functional>
#include <optional>
#include <vector>

#include "Indexfolge.h"
#include "LaufPause.h"
#include "Schnellweg.h"
#include "Zellwert.h"
#include "Ziffernmasken.h"
#include "frmSudoku.h"

namespace {

// The board as the trial solver sees it.
struct Brett {
    Zellmenge frei;                        // right value 0
    Zellmenge hindernis;                   // fails the run when reached
    std::vector<int> marken;               // free cells holding a text, and the cells that fail, ascending
    Gitter wert{};                         // what each left cell holds in the tables, 0..9
    std::array<int8_t, 81> untergrenze{};  // the value above which a mark's first trials start
};

struct Ende {
    ProbierEnde art = ProbierEnde::Loesung;
    std::array<int8_t, 81> links;  // -1 unchanged, 0 empty, else the digit
    Ende() { links.fill(-1); }
};

// The stretch before `grenze`: the free cells before it are its variables; every
// other cell holds its value as it stands.
Aufgabe Strecke(const Brett& b, int grenze) {
    Zellmenge variablen;
    for (int z = 0; z < grenze; ++z)
        if (b.frei.enthaelt(z)) variablen.setzen(z, true);
    return AufgabeBauen(b.wert, variablen, true);
}

Ende EndeBestimmen(const Brett& b, Suchbudget& budget) {
    Ende ende;
    std::optional<Gitter> stand;  // the assignment the previous stretch reached its mark with
    for (size_t k = 0; k <= b.marken.size(); ++k) {
        const int grenze = k < b.marken.size() ? b.marken[k] : 81;
        Aufgabe aufgabe = Strecke(b, grenze);
        std::optional<Gitter> erreicht;
        if (k == 0) {
            if (std::optional<Suchstand> anfang = Suchstand::Anfang(aufgabe))
                erreicht = ErsteVervollstaendigung(*anfang, budget);
        } else {
            const int marke = b.marken[k - 1];
            Fortsetzung f;
            f.ab = marke;
            f.ziffer = *stand;
            for (int z = 0; z < marke; ++z)
                if (b.frei.enthaelt(z))
                    f.optionen[z] = static_cast<uint16_t>(kAlleZiffern & ~((1u << f.ziffer[z]) - 1));
            f.optionen[marke] = static_cast<uint16_t>(kAlleZiffern & ~((1u << b.untergrenze[marke]) - 1));
            if (std::optional<Fortgesetzt> fund = Fortsetzen(aufgabe, f, budget)) erreicht = fund->loesung;
        }
        if (!erreicht) {
            for (int z = 0; z < grenze; ++z)
                if (b.frei.enthaelt(z)) ende.links[z] = 0;
            ende.art = b.frei.enthaelt(0) ? ProbierEnde::ErstePruefung : ProbierEnde::ZweitePruefung;
            return ende;
        }
        stand = erreicht;
        if (grenze < 81 && b.hindernis.enthaelt(grenze)) {
            ende.art = ProbierEnde::Fehlgeschlagen;
            break;
        }
    }
    for (int z = 0; z < 81; ++z)
        if (b.frei.enthaelt(z) && (*stand)[z] > 0) ende.links[z] = (*stand)[z];
    return ende;
}

Brett BrettLesen(const frmSudoku& form) {
    Brett b;
    for (int z = 0; z < 81; ++z) {
        const Zellwert& rechts = form.AusZelle(z).wert;
        const Zellwert& links = form.EinZelle(z).wert;
        b.wert[z] = static_cast<int8_t>(form.EinTabellenwert(z));
        if (rechts.ueberlauf) {
            b.hindernis.setzen(z, true);
            b.marken.push_back(z);
        } else if (rechts.wert == 0) {
            b.frei.setzen(z, true);
            if (links.ueberlauf) {
                b.hindernis.setzen(z, true);
                b.marken.push_back(z);
            } else if (!form.EinText(z).empty()) {
                b.untergrenze[z] = static_cast<int8_t>(links.wert > 0 ? links.wert : 0);
                b.marken.push_back(z);
            }
        }
    }
    return b;
}

}  // namespace

std::optional<ProbierEnde> ProbierenSchnell(frmSudoku& form) {
    form.plattform().EreignisseVerarbeiten();
    if (form.Abbruch == -1) return ProbierEnde::Abgebrochen;
    if (form.chkPruefen() == 1) return ProbierEnde::PruefenGesetzt;
    for (;;) {
        try {
            LaufPause pause(form, true);
            Suchbudget budget(form.knotenbudget, std::ref(pause));
            Ende ende = EndeBestimmen(BrettLesen(form), budget);
            for (int z = 0; z < 81; ++z)
                if (ende.links[z] >= 0) form.EinTextSetzen(z, ZifferText(ende.links[z]));
            return ende.art;
        } catch (const LaufAbgebrochen&) {
            return ProbierEnde::Abgebrochen;
        } catch (const PruefenGesetzt&) {
            return ProbierEnde::PruefenGesetzt;
        } catch (const BrettGeaendert&) {
            continue;  // as the step engine goes on with the changed board
        } catch (const SuchbudgetErschoepft&) {
            return std::nullopt;
        }
    }
}
