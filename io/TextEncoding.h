// SPDX-License-Identifier: GPL-3.0-or-later
// The one converter between the program's UTF-8 texts and the bytes of its files:
// Windows-1252 both ways (the files and the page are written in it), and UTF-16 to
// UTF-8 for reading files that begin with its mark.
#pragma once

#include <string>
#include <string_view>

// Characters Windows-1252 cannot hold become "?".
std::string Utf8ToWindows1252(std::string_view utf8);
// Every byte has a character; the five unassigned bytes map to the C1 controls.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-16 to UTF-8, piece by piece: a character may be split between two pieces. A
// lone surrogate becomes the byte 0xFF, which never stands in UTF-8, so a reader that
// checks its UTF-8 refuses it where it stands.
class Utf16Dekodierer {
   public:
    explicit Utf16Dekodierer(bool grossesEnde) : grossesEnde_(grossesEnde) {}
    // Appends the characters of `bytes` (and of what the last piece left) to `aus`.
    void Dekodieren(std::string_view bytes, std::string& aus);
    // The end of the bytes: true when they end inside a character (an odd last byte, or
    // a high surrogate whose low one never came), which is then dropped.
    bool Ende();

   private:
    void Einheit(char16_t einheit, std::string& aus);
    bool grossesEnde_;       // big-endian: the first byte of a unit is its high byte
    int ersteHaelfte_ = -1;  // the first byte of a unit whose second byte is still to come
    char16_t hoch_ = 0;      // a high surrogate that waits for its low one
};
