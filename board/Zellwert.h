// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule by which a cell text is read as a number, shared by every reader.
// Blanks, tabs and line feeds are ignored anywhere; then an optional sign, decimal
// digits with at most one ".", an optional exponent, or an "&H"/"&O" integer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Zellwert {
    double zahl = 0;         // the leading number before rounding (0 when there is none)
    int16_t wert = 0;        // rounded, ties to even; 0 when it does not fit 16 bits
    bool ueberlauf = false;  // the rounded number lies outside -32768..32767
    bool gefunden = false;   // a number stands at the start (a "0" too); false for "abc" or ""
};

// What a cell contributes to the unit tables: its value when it is a digit, else 0.
inline int16_t Tabellenwert(const Zellwert& w) {
    return (!w.ueberlauf && w.wert >= 0 && w.wert <= 9) ? w.wert : 0;
}

// The general reader, for any text.
Zellwert ZellwertAllgemeinLesen(std::string_view text);

// The common case, one digit or nothing (every write of the solvers), skips the call.
inline Zellwert ZellwertLesen(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        const int16_t w = static_cast<int16_t>(text[0] - '0');
        return {static_cast<double>(w), w, false, true};
    }
    return ZellwertAllgemeinLesen(text);
}

// The text of a digit 0..9 as a cell shows it: the empty text for 0.
std::string_view ZifferText(int ziffer);

// A value as a cell shows it: the empty text for 0, otherwise plain decimal digits.
std::string WertText(int16_t wert);

// A number as the program's text files print it: a blank (or "-"), the digits, a blank.
std::string ZahlDrucken(int32_t zahl);
