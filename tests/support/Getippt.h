// SPDX-License-Identifier: GPL-3.0-or-later
// A user's own attempt at a puzzle: digits typed into free cells of the left grid,
// either the solution's digit or any digit. Used by the stress test and the
// benchmarks.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Puzzlesammlung.h"

// `anzahl` free cells of `vorgaben`, each with the digit typed into it.
inline std::vector<std::pair<int, char>> Getippt(const std::string& vorgaben, const std::string& loesung,
                                                 int anzahl, bool richtig, std::mt19937& zufall) {
    std::vector<int> freie;
    for (int i = 0; i < 81; ++i)
        if (vorgaben[i] == '.') freie.push_back(i);
    std::shuffle(freie.begin(), freie.end(), zufall);
    std::vector<std::pair<int, char>> tippen;
    for (int k = 0; k < anzahl && k < static_cast<int>(freie.size()); ++k)
        tippen.emplace_back(freie[k], richtig ? loesung[freie[k]] : static_cast<char>('1' + zufall() % 9));
    return tippen;
}

// A puzzle with the digits a user typed into it after "-->".
struct GetipptesBrett {
    std::string vorgaben;
    std::vector<std::pair<int, char>> getippt;
};

// Every puzzle of hard.txt with `anzahl` digits typed, always drawn the same way.
inline std::vector<GetipptesBrett> HarteGetippt(int anzahl, bool richtig) {
    std::mt19937 zufall(4242);
    std::vector<GetipptesBrett> bretter;
    for (const Puzzle& p : PuzzlesatzLesen("hard"))
        bretter.push_back({p.vorgaben, Getippt(p.vorgaben, *p.loesung, anzahl, richtig, zufall)});
    return bretter;
}
