// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 is Latin-1 except for 0x80..0x9F, which hold typographic
// characters; the table gives their code points. UTF-16 pairs two surrogate units
// (D800..DBFF, then DC00..DFFF) for a character above U+FFFF.
#include "TextEncoding.h"

#include <cstdint>

namespace {

// Indexed by byte minus 0x80. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) hold their
// own values, so they decode to C1 controls and encode back to the same byte.
constexpr char32_t kObereHaelfte[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Chooses 1 to 4 bytes by the range of c. For example, U+20AC is below 0x10000, so it gives E2 82
// AC: 0xE0|2, 0x80|0x02, 0x80|0x2C.
void Utf8Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (c >> 6)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        aus.push_back(static_cast<char>(0xE0 | (c >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        aus.push_back(static_cast<char>(0xF0 | (c >> 18)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

constexpr char kKeinZeichen = static_cast<char>(0xFF);

// ASCII and A0..FF are the same code in both sets. Code points in 80..9F only survive when they
// appear in the table, so U+0080 becomes '?'.
char ZuWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (kObereHaelfte[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string aus;
    aus.reserve(bytes.size());
    // The reserve is only a lower bound, because each byte from 0x80 up grows to two or three
    // UTF-8 bytes.
    for (unsigned char b : bytes) Utf8Anhaengen(aus, b >= 0x80 && b < 0xA0 ? kObereHaelfte[b - 0x80] : b);
    return aus;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        // The length is read from the lead byte's top bits: 110 gives 2, 1110 gives 3, 11110 gives
        // 4. A continuation byte or F8..FF gives 0.
        int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (laenge == 0 || i + laenge > utf8.size()) {  // not UTF-8: one unknown character
            aus.push_back('?');
            ++i;
            continue;
        }
        // 0x7F >> laenge keeps the lead byte's payload bits. For example, C3 A9 gives (0x03 << 6)
        // | 0x29 = 0xE9, which becomes the byte 0xE9.
        char32_t c = laenge == 1 ? b : b & (0x7F >> laenge);
        for (int k = 1; k < laenge; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        aus.push_back(ZuWindows1252(c));
        i += laenge;
    }
    return aus;
}

// A byte left over at the end of a piece waits in ersteHaelfte_ and pairs with the first byte of
// the next call.
void Utf16Dekodierer::Dekodieren(std::string_view bytes, std::string& aus) {
    for (char b : bytes) {
        unsigned char byte = static_cast<unsigned char>(b);
        if (ersteHaelfte_ < 0) {
            ersteHaelfte_ = byte;
            continue;
        }
        char16_t einheit = grossesEnde_ ? static_cast<char16_t>(ersteHaelfte_ << 8 | byte)
                                        : static_cast<char16_t>(byte << 8 | ersteHaelfte_);
        ersteHaelfte_ = -1;
        Einheit(einheit, aus);
    }
}

void Utf16Dekodierer::Einheit(char16_t einheit, std::string& aus) {
    bool hoch = einheit >= 0xD800 && einheit <= 0xDBFF, tief = einheit >= 0xDC00 && einheit <= 0xDFFF;
    if (hoch_ != 0 && tief) {
        // For example, D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        Utf8Anhaengen(aus, 0x10000 + ((static_cast<char32_t>(hoch_) - 0xD800) << 10) + (einheit - 0xDC00));
        hoch_ = 0;
        return;
    }
    // A waiting high surrogate followed by another high one writes 0xFF for the old one and then
    // waits on the new one.
    if (hoch_ != 0 || tief) aus.push_back(kKeinZeichen);  // a surrogate without its partner
    hoch_ = hoch ? einheit : 0;
    if (!hoch && !tief) Utf8Anhaengen(aus, einheit);
}

// Resets both halves of the state, so the decoder can start on new bytes. A high surrogate still
// waiting here is dropped without writing 0xFF.
bool Utf16Dekodierer::Ende() {
    bool abgeschnitten = ersteHaelfte_ >= 0 || hoch_ != 0;
    ersteHaelfte_ = -1;
    hoch_ = 0;
    return abgeschnitten;
}
