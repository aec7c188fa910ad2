// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a drawn grid: each line is stripped of blanks, tabs and '|'; what is left
// is a comment, a rule line of '-' and '+', nothing, or one row of cells.
#include "Puzzleraster.h"

#include <algorithm>

namespace {

bool Regelzeile(const std::string& zeile) {
    return std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == '-' || c == '+'; });
}

// The cell characters of each row line, in order.
std::vector<std::string> Reihenzeilen(const std::vector<std::string>& zeilen) {
    std::vector<std::string> reihen;
    for (const std::string& zeile : zeilen) {
        std::string rein;
        for (char c : zeile)
            if (c != ' ' && c != '\t' && c != '|') rein.push_back(c);
        if (rein.empty() || rein[0] == '#' || Regelzeile(rein)) continue;
        reihen.push_back(std::move(rein));
    }
    return reihen;
}

bool NeunMalNeun(const std::vector<std::string>& reihen) {
    return reihen.size() == 9 &&
           std::all_of(reihen.begin(), reihen.end(), [](const std::string& r) { return r.size() == 9; });
}

}  // namespace

std::optional<std::array<std::string, 81>> RasterLesen(const std::vector<std::string>& zeilen) {
    std::vector<std::string> reihen = Reihenzeilen(zeilen);
    bool eineZeile = reihen.size() == 1 && reihen[0].size() == 81;
    if (!eineZeile && !NeunMalNeun(reihen)) return std::nullopt;

    std::array<std::string, 81> texte;
    int i = 0;
    for (const std::string& reihe : reihen) {
        for (char c : reihe) {
            if (c >= '1' && c <= '9')
                texte[i] = std::string(1, c);
            else if (c != '.' && c != '0')
                return std::nullopt;
            ++i;
        }
    }
    return texte;
}
