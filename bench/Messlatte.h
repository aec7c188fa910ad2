// The yardstick for the candidate search: a bare bit-mask backtracker making the
// same search (free cells in index order, candidates ascending, chronological
// backtracking), so its forward placements are the search's, one for one.
// Digit masks use bit d for digit d; cells are 0..80 row by row.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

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
        return Freie{uint8_t(c), uint8_t(c / 9), uint8_t(9 + c % 9), uint8_t(18 + c / 27 * 3 + c % 9 / 3)};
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
        reihe[c / 9] ^= bit, spalte[c % 9] ^= bit, block[c / 27 * 3 + c % 9 / 3] ^= bit;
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
        uint16_t frei = uint16_t(~(reihe[I / 9] | spalte[I % 9] | block[I / 27 * 3 + I % 9 / 3]) & 0x3FE &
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
