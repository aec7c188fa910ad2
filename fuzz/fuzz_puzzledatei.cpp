// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the puzzle file reader with any bytes. Reading must not depend on how
// the bytes arrive (whole, or in small pieces); every kept text must read as a
// number other than 0, be valid UTF-8 of bounded length and hold no control
// character but tab (never a line end); the first puzzle of a collection holds
// single digits only; and what it read must survive a save and a second read.
// The first byte of an input chooses the size of the pieces.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Puzzleformat.h"
#include "Zellwert.h"

namespace {

Bytequelle AusSpeicher(std::string_view bytes, size_t stueck) {
    return [bytes, stueck, pos = size_t{0}](char* puffer, size_t max) mutable -> long {
        size_t n = std::min({max, stueck, bytes.size() - pos});
        std::memcpy(puffer, bytes.data() + pos, n);
        pos += n;
        return static_cast<long>(n);
    };
}

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

// UTF-8 that a cell can show: well-formed, and no control character but tab.
bool Zelltext(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
            ++i;
            continue;
        }
        size_t laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (laenge == 0 || c > 0xF4 || i + laenge > text.size()) return false;
        for (size_t k = 1; k < laenge; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += laenge;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse < 1) return 0;
    size_t stueck = daten[0] % 7 + 1;
    std::string_view bytes(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    Puzzletexte ganz = PuzzleLesen(AusSpeicher(bytes, bytes.size() + 1));
    Puzzletexte stueckweise = PuzzleLesen(AusSpeicher(bytes, stueck));
    Pruefen(ganz.gelesen == stueckweise.gelesen && ganz.texte == stueckweise.texte &&
            ganz.grund == stueckweise.grund && ganz.sammlung == stueckweise.sammlung &&
            ganz.sammlungMindestens == stueckweise.sammlungMindestens);
    if (!ganz.gelesen) {
        Pruefen(!ganz.grund.empty());
        return 0;
    }
    std::array<int16_t, 81> werte{};
    for (int i = 0; i < 81; ++i) {
        const std::string& t = ganz.texte[i];
        Pruefen(t.empty() || ZellwertLesen(t).zahl != 0);
        Pruefen(Zelltext(t) && t.size() <= 3 * kZeilenKappung);
        if (ganz.sammlung > 0) Pruefen(t.empty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '9'));
        werte[i] = ZellwertLesen(t).wert;
    }
    std::string gespeichert = PuzzleSchreiben(werte);
    Puzzletexte wieder = PuzzleLesen(AusSpeicher(gespeichert, gespeichert.size() + 1));
    Pruefen(wieder.gelesen);
    for (int i = 0; i < 81; ++i) Pruefen(ZellwertLesen(wieder.texte[i]).wert == werte[i]);
    return 0;
}
