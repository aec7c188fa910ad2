// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: a model with a fake platform, and boards written as 81-character lines.
#pragma once

#include <string>
#include <string_view>

#include "FakePlattform.h"
#include "frmSudoku.h"

// The first complete grid in cell order with ascending digits: what both solvers fill an empty board with.
inline constexpr const char* kErstesGitter =
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
// The board that "Test" sets up.
inline constexpr const char* kTestpuzzle =
    "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9";

struct Fenster {
    FakePlattform plattform;
    frmSudoku form{plattform};
    Fenster() { form.Form_Load(); }
};

// Writes a puzzle line ('.' or '0' empty, digits given) into the given grids.
inline void LinksSchreiben(frmSudoku& form, std::string_view zeile) {
    for (int i = 0; i < 81; ++i) {
        char c = zeile[i];
        form.EinTextSetzen(i, (c >= '1' && c <= '9') ? std::string(1, c) : std::string());
    }
}
inline void RechtsSchreiben(frmSudoku& form, std::string_view zeile) {
    for (int i = 0; i < 81; ++i) {
        char c = zeile[i];
        form.AusTextSetzen(i, (c >= '1' && c <= '9') ? std::string(1, c) : std::string());
    }
}
// The left grid as an 81-character line: the digit of a cell holding one, '.' otherwise.
inline std::string LinksLesen(const frmSudoku& form) {
    std::string zeile;
    for (int i = 0; i < 81; ++i) {
        const std::string& t = form.EinText(i);
        zeile.push_back(t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] : '.');
    }
    return zeile;
}
