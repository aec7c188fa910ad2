// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate search's end without its steps (the contract is in Schnellweg.h).
//
// What the step engine does, read off its steps, on a board whose free cells may
// hold texts when the run starts:
//   1. The first line. From cell 0 on, each free cell takes the first digit of its
//      list, computed from the tables, in which the texts of later free cells still
//      count. The line ends at the first free cell that holds a text (its list is
//      empty) or whose list is empty: the dead cell.
//   2. The first step back advances the counters of the line's cells from 1 to 2,
//      from the dead cell down, and stops at the first cell whose list had two
//      entries or more. Only then does it empty every later free cell, typed texts
//      included; if no such cell exists, the run fails with the board as it stands.
//   3. From then on the board is clean. A cell of the first line is tried again only
//      when the walk reaches it with a list of two entries or more (step 2's test,
//      on the list of the first line), and then its list is computed anew, without
//      the typed texts: it takes the entries from the second place on of that new
//      list, in order. Below each it searches the later cells afresh.
//   4. A run that finds nothing fails with the line it tried last: the lowest cell of
//      the first line that was tried again holds the last entry of its new list, and
//      every later free cell its largest candidate, up to a cell without one.
// On a clean board step 1 takes each cell's smallest candidate and step 3's new lists
// are the old ones, so the run is the plain search in index order.
#include <bit>
#include <functional>
#include <optional>

#include "Einheiten.h"
#include "Indexfolge.h"
#include "Kandidatenlisten.h"
#include "LaufPause.h"
#include "Schnellweg.h"
#include "Zellwert.h"
#include "Ziffernmasken.h"
#include "frmSudoku.h"

namespace {

constexpr int KleinsteZiffer(uint16_t m) { return ZifferVon(NiedrigstesBit(m)); }
constexpr int GroessteZiffer(uint16_t m) { return std::bit_width(m); }

// The board as the search sees it.
struct Brett {
    Zellmenge gegeben;  // right text not empty
    Zellmenge belegt;   // left text not empty
    Gitter wert{};      // what each left cell holds in the tables, 0..9
    bool Frei(int z) const { return !gegeben.enthaelt(z); }
};

// Where the run ends: the left text of each cell (-1 unchanged, 0 empty, a digit)
// and the candidate lists it leaves (-1 unchanged, else the candidate mask).
struct Ende {
    LaufEnde art = LaufEnde::Fehlgeschlagen;
    std::array<int8_t, 81> links;
    std::array<int16_t, 81> listen;
    Ende() {
        links.fill(-1);
        listen.fill(-1);
    }
};

// The candidates of cell z: the digits absent from the values in `werte` of its neighbours.
uint16_t Kandidaten(const Gitter& werte, int z) {
    uint16_t vorhanden = 0;
    for (uint8_t n : kNachbarnDerZelle[z])
        if (werte[n] > 0) vorhanden |= ZiffernBit(werte[n]);
    return kAlleZiffern & static_cast<uint16_t>(~vorhanden);
}

// The values of the givens' left cells, which stay in the tables the whole run.
Gitter GegebeneWerte(const Brett& b) {
    Gitter werte{};
    for (int z = 0; z < 81; ++z)
        if (!b.Frei(z)) werte[z] = b.wert[z];
    return werte;
}

// Step 4: the line the exhausted search ends on. Cells before `ab` keep `werte`;
// from `ab` on each free cell takes its largest candidate, up to one without.
void LetzteLinie(const Brett& b, Gitter werte, int ab, Ende& ende) {
    for (int z = ab; z < 81; ++z) {
        if (!b.Frei(z)) continue;
        uint16_t liste = Kandidaten(werte, z);
        ende.listen[z] = static_cast<int16_t>(liste);
        if (liste == 0) {
            for (int spaeter = z; spaeter < 81; ++spaeter)
                if (b.Frei(spaeter)) ende.links[spaeter] = 0;
            return;
        }
        werte[z] = static_cast<int8_t>(GroessteZiffer(liste));
        ende.links[z] = werte[z];
    }
}

Ende EndeBestimmen(const Brett& b, Suchbudget& budget) {
    Ende ende;
    Zellmenge frei = ~b.gegeben;

    // Step 1, the first line, in the tables as they stand (typed texts included).
    Gitter werte = b.wert;
    std::array<uint16_t, 81> ersteListen{};
    int tot = 81;
    for (int z = 0; z < 81; ++z) {
        if (!b.Frei(z)) continue;
        uint16_t liste = b.belegt.enthaelt(z) ? 0 : Kandidaten(werte, z);
        ersteListen[z] = liste;
        ende.listen[z] = static_cast<int16_t>(liste);
        if (liste == 0) {
            tot = z;
            break;
        }
        werte[z] = static_cast<int8_t>(KleinsteZiffer(liste));
        ende.links[z] = werte[z];
    }
    if (tot == 81) {
        ende.art = LaufEnde::Geloest;
        return ende;
    }

    // Step 2: is there a cell to go back to at all?
    int niedrigste = 0;
    while (niedrigste < tot && !(b.Frei(niedrigste) && Anzahl(ersteListen[niedrigste]) >= 2)) ++niedrigste;
    if (niedrigste == tot) return ende;  // fails with the first line standing, typed texts and all

    // Step 3, on the clean board: the givens' values, the first line's digits before each retried cell.
    const Gitter gegebene = GegebeneWerte(b);
    Aufgabe aufgabe = AufgabeBauen(gegebene, frei, false);
    std::optional<Fortgesetzt> fund;
    if ((b.belegt & frei).leer()) {
        // Nothing typed: the plain search in index order, whose first completion is the first overall.
        if (std::optional<Suchstand> anfang = Suchstand::Anfang(aufgabe))
            if (std::optional<Gitter> loesung = ErsteVervollstaendigung(*anfang, budget))
                fund = {*loesung, 0};
    } else {
        Fortsetzung f;
        Gitter linie = gegebene;
        for (int z = 0; z < tot; ++z) {
            if (!b.Frei(z)) continue;
            f.ziffer[z] = werte[z];
            if (Anzahl(ersteListen[z]) >= 2) {
                uint16_t neu = Kandidaten(linie, z);
                f.optionen[z] = neu & static_cast<uint16_t>(neu - 1);  // without its first entry
            }
            linie[z] = werte[z];
        }
        f.ab = tot;  // the dead cell itself offers nothing
        fund = Fortsetzen(aufgabe, f, budget);
    }

    if (fund) {
        // Cells before the retried one keep their first lists; from it on, lists follow the solution.
        Gitter endwerte = gegebene;
        for (int z = 0; z < 81; ++z) {
            if (!b.Frei(z)) continue;
            if (z >= fund->bei) ende.listen[z] = static_cast<int16_t>(Kandidaten(endwerte, z));
            endwerte[z] = fund->loesung[z];
            ende.links[z] = endwerte[z];
        }
        ende.art = LaufEnde::Geloest;
        return ende;
    }

    // Step 4: the lowest retried cell holds the last entry of its new list, then the largest candidates.
    for (int z = niedrigste; z < 81; ++z) ende.listen[z] = ende.links[z] = -1;
    Gitter letzte = gegebene;
    for (int z = 0; z < niedrigste; ++z)
        if (b.Frei(z)) letzte[z] = werte[z];
    uint16_t neu = Kandidaten(letzte, niedrigste);
    ende.listen[niedrigste] = static_cast<int16_t>(neu);
    letzte[niedrigste] = static_cast<int8_t>(GroessteZiffer(neu));
    ende.links[niedrigste] = letzte[niedrigste];
    LetzteLinie(b, letzte, niedrigste + 1, ende);
    return ende;
}

Brett BrettLesen(const frmSudoku& form) {
    Brett b;
    b.gegeben = form.AusBelegt();
    b.belegt = form.EinBelegt();
    for (int z = 0; z < 81; ++z) b.wert[z] = static_cast<int8_t>(form.EinTabellenwert(z));
    return b;
}

void EndeSchreiben(frmSudoku& form, const Ende& ende) {
    for (int z = 0; z < 81; ++z) {
        if (ende.listen[z] >= 0) form.Kandidaten[z] = KandidatenText(static_cast<uint16_t>(ende.listen[z]));
        if (ende.links[z] >= 0) form.EinTextSetzen(z, ZifferText(ende.links[z]));
    }
}

}  // namespace

std::optional<LaufEnde> AusschlussSchnell(frmSudoku& form) {
    form.plattform().EreignisseVerarbeiten();
    if (form.Abbruch == -1) return LaufEnde::Abgebrochen;
    for (;;) {
        if (form.EinUeberlaeufe() > 0)
            return std::nullopt;  // typed meanwhile: the engine fails at its next write
        try {
            LaufPause pause(form, false);
            Suchbudget budget(form.knotenbudget, std::ref(pause));
            Ende ende = EndeBestimmen(BrettLesen(form), budget);
            EndeSchreiben(form, ende);
            return ende.art;
        } catch (const LaufAbgebrochen&) {
            return LaufEnde::Abgebrochen;
        } catch (const BrettGeaendert&) {
            continue;  // as the step engine goes on with the changed board
        } catch (const SuchbudgetErschoepft&) {
            return std::nullopt;
        }
    }
}
