// SPDX-License-Identifier: GPL-3.0-or-later
// A board of the hunt for slow boards (langsame_bretter), and its file form: a line
// "right " and a line "left  ", each followed by the grid's 81 characters ('.' or a digit).
#pragma once

#include <fstream>
#include <string>
#include <vector>

struct Jagdbrett {
    std::string rechts = std::string(81, '.');  // the right grid: '.' or a digit
    std::string links = std::string(81, '.');   // the left grid
};

// The boards of such a file, in its order; nothing when it cannot be read.
inline std::vector<Jagdbrett> JagdbretterLesen(const std::string& pfad) {
    std::ifstream datei(pfad);
    std::vector<Jagdbrett> bretter;
    std::string zeile, rechts;
    while (std::getline(datei, zeile)) {
        if (zeile.size() < 87) continue;
        if (zeile.rfind("right ", 0) == 0) rechts = zeile.substr(6, 81);
        if (zeile.rfind("left  ", 0) == 0 && rechts.size() == 81)
            bretter.push_back({rechts, zeile.substr(6, 81)});
    }
    return bretter;
}
