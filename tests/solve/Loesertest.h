// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the solver tests: known boards, a puzzle set up in both grids as
// "-->" leaves it, and the question whether every unit of the left grid is solved.
#pragma once

#include <string>

#include "Brett.h"
#include "Einheitentest.h"

inline void PuzzleSetzen(frmSudoku& form, const std::string& zeile) {
    RechtsSchreiben(form, zeile);
    LinksSchreiben(form, zeile);
}

inline bool AlleEinheitenGeloest(const frmSudoku& form) {
    for (int16_t u = 1; u <= 9; ++u)
        for (const char* typ : {"R", "S", "F"})
            if (SudokuTest(form, typ, u) != kGeloest) return false;
    return true;
}

// Does the left grid hold every given of the puzzle line?
inline bool StimmtMitVorgaben(const frmSudoku& form, const std::string& zeile) {
    std::string links = LinksLesen(form);
    for (int i = 0; i < 81; ++i)
        if (zeile[i] != '.' && zeile[i] != links[i]) return false;
    return true;
}
