// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks: plain searches in index order without any pruning, the way the
// step engines search. MesslatteSuchen is a bare bit-mask backtracker making the
// candidate search's search on a clean board, so its forward placements are the
// search's, one for one; ProbierenNachzaehlen replays the trial solver's iterations.
// MesslatteErste answers the questions of the solvers' guide (Wegweiser.h) the slow
// and obvious way, on any board of Loesungssuche.h.
// Digit masks use bit d for digit d; cells and units as in Einheiten.h.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "Einheiten.h"

struct MesslattenErgebnis {
    long schritte = 0;  // forward placements made
    bool geloest = false;
    std::string gitter;  // 81 characters, '.' empty
};

// Searches the puzzle line ('.' empty) until it is solved, exhausted or `budget`
// placements have been made.
inline MesslattenErgebnis MesslatteSuchen(const std::string& puzzle, long budget) {
    // masken[0..8] rows, [9..17] columns, [18..26] blocks
    uint16_t masken[27] = {};
    uint8_t gitter[81] = {}, n = 0;
    struct Freie {
        uint8_t zelle, reihe, spalte, block;
    } frei[81];
    auto einheiten = [](int c) {
        const auto& e = kEinheitenDerZelle[c];
        return Freie{uint8_t(c), e[0], e[1], e[2]};
    };
    auto umschalten = [&](const Freie& f, int d) {  // digit d in or out of the three units
        uint16_t bit = uint16_t(1u << d);
        masken[f.reihe] ^= bit, masken[f.spalte] ^= bit, masken[f.block] ^= bit;
    };
    for (int c = 0; c < 81; ++c) {
        if (puzzle[c] >= '1' && puzzle[c] <= '9')
            umschalten(einheiten(c), gitter[c] = uint8_t(puzzle[c] - '0'));
        else
            frei[n++] = einheiten(c);
    }
    auto kandidaten = [&](const Freie& f) {
        return uint16_t(~(masken[f.reihe] | masken[f.spalte] | masken[f.block]) & 0x3FE);
    };
    MesslattenErgebnis e;
    uint16_t rest[81];
    int k = 0;
    if (n == 0)
        e.geloest = true;
    else
        rest[0] = kandidaten(frei[0]);
    while (!e.geloest && e.schritte < budget) {
        const Freie& f = frei[k];
        if (gitter[f.zelle]) umschalten(f, gitter[f.zelle]);  // take back the digit of the last try here
        gitter[f.zelle] = 0;
        if (!rest[k]) {
            if (--k < 0) break;
            continue;
        }
        int d = std::countr_zero(rest[k]);
        rest[k] &= uint16_t(rest[k] - 1);
        umschalten(f, gitter[f.zelle] = uint8_t(d));
        ++e.schritte;
        if (++k == n)
            e.geloest = true;
        else
            rest[k] = kandidaten(frei[k]);
    }
    for (int c = 0; c < 81; ++c) e.gitter.push_back(gitter[c] ? char('0' + gitter[c]) : '.');
    return e;
}

// The trial solver's iterations replayed on bit masks, to count its digit trials:
// after `iterationen` iterations the grid equals the solver's after as many.
// Trials at a free cell with present digit v: d - v when digit d fits, else 9 - v.
inline MesslattenErgebnis ProbierenNachzaehlen(const std::string& puzzle, long iterationen) {
    uint16_t reihe[9] = {}, spalte[9] = {}, block[9] = {};
    uint8_t gitter[81] = {};
    bool gegeben[81];
    auto umschalten = [&](int c, int d) {
        uint16_t bit = uint16_t(1u << d);
        const auto& e = kEinheitenDerZelle[c];
        reihe[e[0]] ^= bit, spalte[e[1] - 9] ^= bit, block[e[2] - 18] ^= bit;
    };
    for (int c = 0; c < 81; ++c) {
        gegeben[c] = puzzle[c] >= '1' && puzzle[c] <= '9';
        if (gegeben[c]) umschalten(c, gitter[c] = uint8_t(puzzle[c] - '0'));
    }
    MesslattenErgebnis e;
    int I = 0;
    for (long it = 0; it < iterationen && I <= 80; ++it) {
        if (gegeben[I]) {
            ++I;
            continue;
        }
        int v = gitter[I];
        if (v) umschalten(I, v);
        gitter[I] = 0;
        const auto& einheiten = kEinheitenDerZelle[I];
        uint16_t frei =
            uint16_t(~(reihe[einheiten[0]] | spalte[einheiten[1] - 9] | block[einheiten[2] - 18]) & 0x3FE &
                     ~((2u << v) - 1));
        if (frei) {
            int d = std::countr_zero(frei);
            e.schritte += d - v;
            umschalten(I, gitter[I] = uint8_t(d));
            ++I;
            continue;
        }
        e.schritte += 9 - v;
        int p = I - 1;
        while (p >= 0 && gegeben[p]) --p;
        if (I == 0 || p < 0) break;
        I = p;
    }
    e.geloest = I > 80;
    for (int c = 0; c < 81; ++c) e.gitter.push_back(gitter[c] ? char('0' + gitter[c]) : '.');
    return e;
}

// A board for MesslatteErste: the digit each cell holds (0..9), which cells the search
// fills, and whether a repeated digit among the others blocks a unit.
struct MesslattenBrett {
    std::array<int8_t, 81> ziffer{};
    std::array<bool, 81> variabel{};
    bool wiederholungSperrt = false;
};

struct MesslattenAntwort {
    bool fertig = true;                             // false: the budget ran out first
    std::optional<std::array<int8_t, 81>> loesung;  // the variables' digits (0 elsewhere)
    long schritte = 0;                              // forward placements
};

// Plain depth-first search over the variables from `ab` on, in index order, digits
// ascending from `von[z]` at each variable (1 when not given), with the digits in
// `gitter` standing for everything before. Counts per unit and digit stand in for
// any cleverness.
class MesslattenSuche {
   public:
    MesslattenSuche(const MesslattenBrett& b, long budget) : brett_(b), budget_(budget) {
        for (int z = 0; z < 81; ++z)
            if (!b.variabel[z] && b.ziffer[z] > 0)
                for (uint8_t e : kEinheitenDerZelle[z]) gesperrt_[e] |= ++anzahl_[e][b.ziffer[z]] > 1;
        if (!b.wiederholungSperrt) gesperrt_.fill(false);
    }
    bool Kandidat(int z, int d) const {
        for (uint8_t e : kEinheitenDerZelle[z])
            if (gesperrt_[e] || anzahl_[e][d] > 0) return false;
        return true;
    }
    void Setzen(int z, int d, int um) {
        for (uint8_t e : kEinheitenDerZelle[z]) anzahl_[e][d] += um;
    }
    // The first completion of the variables from `ab` on, or nothing; false when out of budget.
    bool Vervollstaendigen(std::array<int8_t, 81>& gitter, int ab,
                           std::optional<std::array<int8_t, 81>>& loesung) {
        while (ab < 81 && !brett_.variabel[ab]) ++ab;
        if (ab == 81) {
            loesung = gitter;
            return true;
        }
        for (int d = 1; d <= 9; ++d) {
            if (!Kandidat(ab, d)) continue;
            if (++schritte > budget_) return false;
            gitter[ab] = static_cast<int8_t>(d);
            Setzen(ab, d, +1);
            bool weiter = Vervollstaendigen(gitter, ab + 1, loesung);
            Setzen(ab, d, -1);
            gitter[ab] = 0;
            if (!weiter || loesung) return weiter;
        }
        return true;
    }
    long schritte = 0;

   private:
    const MesslattenBrett& brett_;
    long budget_;
    std::array<std::array<int, 10>, 27> anzahl_{};
    std::array<bool, 27> gesperrt_{};
};

inline MesslattenAntwort MesslatteErste(const MesslattenBrett& brett, long budget) {
    MesslattenSuche suche(brett, budget);
    std::array<int8_t, 81> gitter{};
    MesslattenAntwort antwort;
    antwort.fertig = suche.Vervollstaendigen(gitter, 0, antwort.loesung);
    antwort.schritte = suche.schritte;
    return antwort;
}
