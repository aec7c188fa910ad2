// SPDX-License-Identifier: GPL-3.0-or-later
// The first lines of a text file, read as a puzzle file is read:
// - a UTF-8 byte order mark at the start is skipped, and the text is then UTF-8;
//   without one it is Windows-1252;
// - a line ends at CR or CR LF; a lone LF ends a line only in a file without CR
//   (before the lines are complete), elsewhere it belongs to the line's text;
// - a line is kept exactly up to kZeilenKappung bytes; a longer one has each run of
//   blanks (space, tab, LF) shortened to its first character and is then cut there,
//   so a line is never held whole, and blanks count for nothing however many;
// - a NUL byte, a control character other than tab, CR and LF, or broken UTF-8
//   after the mark ends the reading: such bytes are no text;
// - at most kLesegrenze bytes are looked at, so any file is judged at once.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Fills `puffer` with at most `max` bytes: the count, 0 at the end, -1 on a read error.
using Bytequelle = std::function<long(char* puffer, std::size_t max)>;

constexpr std::size_t kZeilenKappung = 4096;
constexpr std::size_t kLesegrenze = std::size_t{4} << 20;

struct Textzeilen {
    std::vector<std::string> zeilen;    // each line's bytes, without its end
    bool utf8 = false;                  // the text began with the UTF-8 mark
    std::optional<std::string> fehler;  // why the bytes are no text or could not be read
};

// Reads lines until `hoechstens` are complete or the bytes end.
Textzeilen ZeilenLesen(const Bytequelle& quelle, std::size_t hoechstens);
