// Shared by the solver tests: known boards, a puzzle set up in both grids as
// "-->" leaves it, and the question whether every unit of the left grid is solved.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Brett.h"
#include "Einheitentest.h"

// The first complete grid in cell order with ascending digits.
inline constexpr const char* kErstesGitter =
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
// The board that "Test" sets up.
inline constexpr const char* kTestpuzzle =
    "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9";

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

// The lines of a file of the puzzle sets.
inline std::vector<std::string> DatenZeilen(const std::string& name) {
    std::ifstream datei(std::string(SUDOKU_PUZZLE_DATA) + "/" + name);
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}
