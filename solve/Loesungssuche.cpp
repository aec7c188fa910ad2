// SPDX-License-Identifier: GPL-3.0-or-later
// The free search: propagate (Folgerung.cpp), then branch on the open variable with
// the fewest candidates, the lowest index among equals, digits in ascending order.
#include "Loesungssuche.h"

#include <algorithm>
#include <cstring>

#include "Einheiten.h"
#include "Folgerung.h"
#include "Ziffernmasken.h"

namespace {

// The first attempt branches plainly; later attempts each break ties among the cells
// with the fewest candidates and order the digits by a small generator of their own,
// with twice the nodes of the attempt before. A search for a completion that a poor
// early choice has led into a huge dead subtree is thus left and begun anew, while a
// search that must see everything (no completion, or no second one) costs at most
// about twice what it would cost in one go.
constexpr long kErsterVersuch = 256;

struct Fund {
    int hoechstens;
    int anzahl = 0;
    Gitter& erste;
    Gitter* zweite;
    long grenze = 0, knoten = 0;  // nodes this attempt may use, and has used
    long rest = 0;                // nodes all attempts together may still use
    bool unentschieden = false;   // `rest` ran out
    uint32_t zufall = 0;          // 0: plain order
    bool abgebrochen = false;

    uint32_t Ziehen() {  // xorshift32
        zufall ^= zufall << 13;
        zufall ^= zufall >> 17;
        zufall ^= zufall << 5;
        return zufall;
    }
};

int Verzweigungszelle(const Suchstand& s, Fund& fund) {
    int beste = -1, bestAnzahl = 10, gleiche = 0;
    for (int z = 0; z < kZellen; ++z) {
        if (!s.maske[z]) continue;
        int anzahl = Anzahl(s.maske[z]);
        if (anzahl > bestAnzahl) continue;
        if (anzahl < bestAnzahl) {
            beste = z;
            bestAnzahl = anzahl;
            gleiche = 1;
            if (anzahl == 2 && !fund.zufall) break;
        } else if (fund.zufall && fund.Ziehen() % ++gleiche == 0) {
            beste = z;
        }
    }
    return beste;
}

void Tiefer(const Suchstand& s, Fund& fund, Knotenzaehler& zaehler) {
    zaehler.Zaehlen();
    if (--fund.rest < 0) fund.unentschieden = true;
    if (++fund.knoten > fund.grenze || fund.unentschieden) {
        fund.abgebrochen = true;
        return;
    }
    if (s.offen == 0) {
        if (fund.anzahl == 1 && s.ziffer == fund.erste) return;  // found by an earlier attempt
        (fund.anzahl == 0 ? fund.erste : *fund.zweite) = s.ziffer;
        ++fund.anzahl;
        return;
    }
    const int zelle = Verzweigungszelle(s, fund);
    const uint16_t kandidaten = s.maske[zelle];
    // Digits ascending, or in a later attempt ascending from a drawn one, wrapping round.
    const int start = fund.zufall ? static_cast<int>(fund.Ziehen() % 9) : 0;
    const uint16_t ab = static_cast<uint16_t>(kandidaten & ~((1u << start) - 1));
    for (uint16_t m : {ab, static_cast<uint16_t>(kandidaten & ~ab)})
        for (; m; m &= static_cast<uint16_t>(m - 1)) {
            Suchstand kind = s;
            if (Festlegen(kind, zelle, ZifferVon(NiedrigstesBit(m)))) Tiefer(kind, fund, zaehler);
            if (fund.anzahl >= fund.hoechstens || fund.abgebrochen) return;
        }
}

// The search in index order: every subtree holds only completions that come after
// those of its left siblings, so the first one reached is the first of all.
struct Reihenfund {
    Gitter& erste;
    long rest;
    bool gefunden = false;
    bool offen = false;
};

void InReihenfolge(const Suchstand& s, Reihenfund& fund, Knotenzaehler& zaehler) {
    zaehler.Zaehlen();
    if (--fund.rest < 0) {
        fund.offen = true;
        return;
    }
    if (s.offen == 0) {
        fund.erste = s.ziffer;
        fund.gefunden = true;
        return;
    }
    int zelle = 0;
    while (!s.maske[zelle]) ++zelle;
    for (uint16_t m = s.maske[zelle]; m; m &= static_cast<uint16_t>(m - 1)) {
        Suchstand kind = s;
        if (Festlegen(kind, zelle, ZifferVon(NiedrigstesBit(m)), Regeln::NurEinzelne))
            InReihenfolge(kind, fund, zaehler);
        if (fund.gefunden || fund.offen) return;
    }
}

// The digit masks of eight cells side by side, one lane each (a vector type of the
// compiler's, worked on as one register where the processor has vector instructions).
using Achtfach = uint16_t __attribute__((vector_size(16)));

// The units of row r (0..8) that hold one of the row's cells in `zellen` (bit c: column c).
uint32_t EinheitenDerReihe(int r, unsigned zellen) {
    const int band = r / 3;
    return (zellen != 0 ? 1u << r : 0u) | zellen << 9 | ((zellen & 0007) != 0 ? 1u << (18 + 3 * band) : 0u) |
           ((zellen & 0070) != 0 ? 1u << (19 + 3 * band) : 0u) |
           ((zellen & 0700) != 0 ? 1u << (20 + 3 * band) : 0u);
}

}  // namespace

int ErsteInReihenfolgeSuchen(const Suchstand& stand, Gitter& erste, Knotenzaehler& zaehler,
                             long hoechstKnoten, bool* offen) {
    Reihenfund fund{erste, hoechstKnoten};
    InReihenfolge(stand, fund, zaehler);
    *offen = fund.offen;
    return fund.gefunden ? 1 : 0;
}

Aufgabe AufgabeBauen(const Gitter& ziffern, Zellmenge variablen, bool wiederholungSperrt) {
    Aufgabe a;
    a.variablen = variablen;
    uint32_t mitLoch = 0;  // bit u: unit u has a cell that is neither a variable nor holds a digit
    (~variablen).fuerJede([&](int z) {
        const int d = ziffern[z];
        if (d < 1 || d > 9) {
            mitLoch |= kEinheitenMaske[z];
            return;
        }
        for (uint8_t e : kEinheitenDerZelle[z]) {
            if (a.umfeld.gehalten[e] & ZiffernBit(d)) a.umfeld.wiederholt |= 1u << e;
            a.umfeld.gehalten[e] |= ZiffernBit(d);
        }
    });
    // What each unit denies its variables: its held digits, or every digit where it is
    // blocked. Padded, so that eight entries can be read from any box on.
    std::array<uint16_t, 32> verwehrt{};
    for (int e = 0; e < kEinheiten; ++e)
        verwehrt[e] =
            wiederholungSperrt && (a.umfeld.wiederholt >> e & 1) ? kAlleZiffern : a.umfeld.gehalten[e];
    // Row by row: a cell's candidates are what its row, column and box leave, and the
    // row's first eight cells are worked out at once (lane c: column c), its ninth alone.
    // The guide builds a board for every question it searches; cell by cell, the
    // variables' masks took most of that time.
    Achtfach spalten;
    std::memcpy(&spalten, &verwehrt[9], sizeof spalten);
    constexpr Achtfach kSpaltenbit = {1, 2, 4, 8, 16, 32, 64, 128};
    uint32_t mitVariable = 0;
    for (int band = 0; band < 3; ++band) {
        Achtfach bloecke;
        std::memcpy(&bloecke, &verwehrt[18 + 3 * band], sizeof bloecke);
        const Achtfach spaltenUndBloecke =
            spalten | __builtin_shufflevector(bloecke, bloecke, 0, 0, 0, 1, 1, 1, 2, 2);
        const uint16_t neunteSpalte = verwehrt[17] | verwehrt[20 + 3 * band];
        for (int r = 3 * band; r < 3 * band + 3; ++r) {
            const unsigned variable = variablen.Reihe(r);  // bit c: column c
            mitVariable |= EinheitenDerReihe(r, variable);
            const auto istVariable = reinterpret_cast<Achtfach>(
                ((Achtfach{} + static_cast<uint16_t>(variable)) & kSpaltenbit) != 0);
            const Achtfach masken = ~(verwehrt[r] | spaltenUndBloecke) & kAlleZiffern & istVariable;
            std::memcpy(&a.maske[9 * r], &masken, sizeof masken);
            a.maske[9 * r + 8] =
                variable >> 8 ? kAlleZiffern & static_cast<uint16_t>(~(verwehrt[r] | neunteSpalte)) : 0;
        }
    }
    // A unit has as many variables as digits left free exactly when every other cell of it
    // holds a digit and none holds one twice.
    a.schlupf = mitVariable & (mitLoch | a.umfeld.wiederholt);
    const uint32_t mitPflicht = mitVariable & ~a.schlupf;
    for (int e = 0; e < kEinheiten; ++e)
        a.pflicht[e] = mitPflicht >> e & 1 ? kAlleZiffern & static_cast<uint16_t>(~a.umfeld.gehalten[e]) : 0;
    return a;
}

std::optional<Suchstand> Suchstand::Anfang(const Aufgabe& aufgabe, Regeln regeln) {
    Suchstand s;
    s.maske = aufgabe.maske;
    s.ziffer.fill(0);
    s.pflicht = aufgabe.pflicht;
    s.gesetzt.fill(0);
    s.offen = aufgabe.variablen.anzahl();
    s.schlupf = aufgabe.schlupf;
    s.unruhig = (1u << kEinheiten) - 1;
    Einzelne einzelne;
    bool ohneKandidaten = false;
    aufgabe.variablen.fuerJede([&](int z) {
        const uint16_t m = s.maske[z];
        ohneKandidaten |= m == 0;
        if (Einzeln(m)) einzelne.Dazu(z);
    });
    if (ohneKandidaten || !Fixpunkt(s, einzelne, regeln)) return std::nullopt;
    return s;
}

bool AlleRegelnAnwenden(Suchstand& s) {
    s.unruhig = (1u << kEinheiten) - 1;
    Einzelne einzelne;
    return Fixpunkt(s, einzelne);
}

bool Festlegen(Suchstand& s, int zelle, int d, Regeln regeln) {
    Einzelne einzelne;
    return Eintragen(s, zelle, d, einzelne) && Fixpunkt(s, einzelne, regeln);
}

int LoesungenSuchen(const Suchstand& stand, int hoechstens, Gitter& erste, Gitter* zweite,
                    Knotenzaehler& zaehler, long hoechstKnoten, bool* offen) {
    Fund fund{hoechstens, 0, erste, zweite};
    fund.rest = hoechstKnoten;
    if (offen) *offen = false;
    for (int versuch = 0;; ++versuch) {
        fund.grenze = kErsterVersuch << std::min(versuch, 40);
        fund.knoten = 0;
        fund.zufall = versuch == 0 ? 0 : 0x9E3779B9u * static_cast<uint32_t>(versuch);
        fund.abgebrochen = false;
        Tiefer(stand, fund, zaehler);
        if (!fund.abgebrochen || fund.anzahl >= hoechstens) return fund.anzahl;
        if (fund.unentschieden) {
            if (offen) *offen = true;
            return fund.anzahl;
        }
    }
}
