// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle file: 81 lines, line k + 1 the cell with index k (row by row), each the
// printed value " 5 " / "-3 " ending in CR LF. Pure functions: values in, bytes out;
// bytes in, the 81 right-grid texts or the reason why the bytes hold no puzzle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Zeilenleser.h"

// 405 bytes for values 0..9.
std::string PuzzleSchreiben(const std::array<int16_t, 81>& werte);

struct Puzzletexte {
    bool gelesen = false;
    std::array<std::string, 81> texte;  // UTF-8; empty where the line's number is 0
    std::string grund;                  // why not, when !gelesen
};

// Reads the first 81 lines by the rules of Zeilenleser.h (Windows-1252, or UTF-8
// after its mark). With fewer lines, the common plain-text puzzle forms are
// accepted instead; anything else is refused, with the reason as a German sentence.
Puzzletexte PuzzleLesen(const Bytequelle& quelle);
