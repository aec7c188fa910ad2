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
    // A collection, one puzzle of 81 characters a line, of which the first was read:
    // how many puzzle lines it holds (0 for any other form), and whether the count
    // stopped before the end (at the reading limit, or at bytes that are no text).
    std::size_t sammlung = 0;
    bool sammlungMindestens = false;
};

// Reads a file by the rules of Zeilenleser.h, in the first form that fits:
// - a collection: its first line that is neither blank nor a '#' comment is a puzzle
//   of 81 characters (digits, '.' or '0' for empty, then the line's end or anything
//   but a cell character); that puzzle is read, whatever follows;
// - the 81-line file, whatever its lines hold, unless no line of the 81 begins with a
//   number while some hold text: such a file is no puzzle file (~/.bashrc);
// - with fewer lines, a drawn grid (Puzzleraster.h).
// Anything else is refused, with the reason as a German sentence.
Puzzletexte PuzzleLesen(const Bytequelle& quelle);
