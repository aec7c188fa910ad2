// SPDX-License-Identifier: GPL-3.0-or-later
// Boards built to be hard for a search in index order: sparse boards without a
// completion whose contradiction sits in a late unit, where k cells of one unit are
// confined to k-1 digits by givens in their other units (a hidden pigeonhole). No
// given repeats a digit, and the confined unit's candidates together still cover its
// cells. The set is moved around by the symmetries of the board (relabelled digits,
// rows within bands, bands, columns within stacks, stacks, the transpose), so the
// trap also appears early, in columns and in blocks. One fixed seed makes the set.
#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "Einheiten.h"

// Two boards of this kind, typed as a user would. In the first, three free cells of
// row 9 can each hold only 1 or 2; the second is the milder one.
inline const char* const kFalleInDerLetztenReihe =
    "......3........4........5.............................3.54.....4...35....67.89...";
inline const char* const kMildeFalle =
    "......................................................345....................6789";

// A board with a given deleted on the left: typed into the left grid, "-->", then the
// left text of cell kLochZelle (row 7, column 2) deleted. No completion, and hard to
// refute: units with a hole have slack.
inline const char* const kLochBrett =
    ".5......8.9..7.....6.39........41....8........3........33714..2....8.............";
inline constexpr int kLochZelle = 55;

// Applies one random symmetry of the board to a line of 81 characters.
inline std::string Verwandeln(const std::string& brett, std::mt19937& zufall) {
    auto vertauschung = [&](int n) {
        std::vector<int> p(n);
        for (int i = 0; i < n; ++i) p[i] = i;
        std::shuffle(p.begin(), p.end(), zufall);
        return p;
    };
    auto ordnung = [&] {  // a permutation of 0..8 that keeps bands (or stacks) together
        std::vector<int> baender = vertauschung(3), o;
        for (int b : baender)
            for (int i : vertauschung(3)) o.push_back(3 * b + i);
        return o;
    };
    std::vector<int> reihen = ordnung(), spalten = ordnung(), ziffern = vertauschung(9);
    bool transponiert = zufall() % 2 == 0;
    std::string neu(81, '.');
    for (int r = 0; r < 9; ++r)
        for (int s = 0; s < 9; ++s) {
            char c = brett[9 * reihen[r] + spalten[s]];
            int ziel = transponiert ? 9 * s + r : 9 * r + s;
            neu[ziel] = c >= '1' && c <= '9' ? static_cast<char>('1' + ziffern[c - '1']) : '.';
        }
    return neu;
}

// Can digit d stand at cell z of `brett` without repeating a digit in its units?
inline bool Passt(const std::string& brett, int z, char d) {
    for (uint8_t n : kNachbarnDerZelle[z])
        if (brett[n] == d) return false;
    return brett[z] == '.';
}

// A new trap: k cells of the last row, each kept from every digit outside a set of
// k-1 digits by givens in its column or block (never in the last row itself).
inline std::string FalleBauen(std::mt19937& zufall) {
    for (;;) {
        std::string brett(81, '.');
        const int k = 3 + static_cast<int>(zufall() % 2);
        std::vector<int> spalten = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::shuffle(spalten.begin(), spalten.end(), zufall);
        std::string ziffern = "123456789";
        std::shuffle(ziffern.begin(), ziffern.end(), zufall);
        const std::string erlaubt = ziffern.substr(0, k - 1), fern = ziffern.substr(k - 1);
        bool gelungen = true;
        for (int i = 0; i < k && gelungen; ++i) {
            const int zelle = 72 + spalten[i];
            for (char d : fern) {
                bool schonFern = false;
                for (uint8_t n : kNachbarnDerZelle[zelle]) schonFern = schonFern || brett[n] == d;
                if (schonFern) continue;
                std::vector<int> plaetze;
                for (uint8_t n : kNachbarnDerZelle[zelle])
                    if (n < 72 && Passt(brett, n, d)) plaetze.push_back(n);
                if (plaetze.empty()) {
                    gelungen = false;
                    break;
                }
                brett[plaetze[zufall() % plaetze.size()]] = d;
            }
        }
        if (!gelungen) continue;
        // A few more givens anywhere before the last row, as long as they repeat nothing.
        for (int extra = static_cast<int>(zufall() % 6); extra > 0; --extra) {
            int z = static_cast<int>(zufall() % 72);
            char d = static_cast<char>('1' + zufall() % 9);
            if (Passt(brett, z, d)) brett[z] = d;
        }
        return brett;
    }
}

// The whole stress set: the two typed boards, new traps, and each moved around.
inline std::vector<std::string> Belastungsbretter(int anzahl, uint32_t saat = 20261213) {
    std::mt19937 zufall(saat);
    std::vector<std::string> bretter = {kFalleInDerLetztenReihe, kMildeFalle};
    while (static_cast<int>(bretter.size()) < anzahl) {
        std::string grund = zufall() % 3 == 0 ? bretter[zufall() % 2] : FalleBauen(zufall);
        bretter.push_back(zufall() % 4 == 0 ? grund : Verwandeln(grund, zufall));
    }
    return bretter;
}
