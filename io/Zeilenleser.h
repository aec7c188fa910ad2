// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a text file, one after the other, read by one rule for line ends:
// CR LF, CR and LF each end a line (CR LF counts once), so no line holds either.
// - A mark at the start chooses the encoding: UTF-8 (EF BB BF) or UTF-16 (FF FE, FE FF)
//   is read as such and handed on as UTF-8; without a mark the bytes are Windows-1252
//   and are handed on as they are. UTF-32 is refused.
// - A line is kept exactly up to kZeilenKappung bytes; a longer one has each run of
//   blanks (space, tab) shortened to its first character and is then cut there, so a
//   line is never held whole, and blanks count for nothing however many.
// - A NUL byte, a control character other than tab, or a broken character of the
//   marked encoding ends the reading with the reason: such bytes are no text. Bytes
//   that end inside a character are refused as a file cut short.
// - At most kLesegrenze bytes are looked at, so any file is judged at once.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TextEncoding.h"

// Fills `puffer` with at most `max` bytes: the count, 0 at the end, -1 on a read error.
using Bytequelle = std::function<long(char* puffer, std::size_t max)>;

constexpr std::size_t kZeilenKappung = 4096;
constexpr std::size_t kLesegrenze = std::size_t{4} << 20;

enum class Kodierung { Windows1252, Utf8, Utf16 };

class Zeilenleser {
   public:
    explicit Zeilenleser(Bytequelle quelle);

    // The next line without its end. Nothing at the end of the text, and also when the
    // reading stopped: Fehler() then says why, or GrenzeErreicht() is true.
    std::optional<std::string> Naechste();

    Kodierung kodierung() const { return kodierung_; }
    // Why the bytes are no text or could not be read.
    const std::optional<std::string>& Fehler() const { return fehler_; }
    // The limit came before the end of the bytes, inside the line after the last one handed out.
    bool GrenzeErreicht() const { return grenze_; }

   private:
    bool Anfangen();
    bool Fuellen();
    bool Pruefen(unsigned char c);
    std::optional<std::string> Schluss();
    std::string Nehmen();
    void Ablehnen(std::string grund);
    std::string Zeilenname() const { return "Zeile " + std::to_string(zeilen_ + 1); }

    // One line's text: exact up to the cap; past it, blank runs shortened and the rest cut.
    struct Zeilentext {
        std::string text;
        bool begonnen = false, lang = false, voll = false, letzteLeer = false;
        void Anfuegen(const char* bytes, std::size_t n);
        void Zeichen(char c);
    };

    Bytequelle quelle_;
    Kodierung kodierung_ = Kodierung::Windows1252;
    std::optional<Utf16Dekodierer> utf16_;
    std::vector<char> roh_;
    std::string dekodiert_;                        // the UTF-8 of the last piece of UTF-16
    const char *pos_ = nullptr, *ende_ = nullptr;  // what is left of the last piece
    std::size_t gelesen_ = 0, zeilen_ = 0;
    bool angefangen_ = false, amEnde_ = false, fertig_ = false, grenze_ = false, nachCr_ = false;
    bool abgeschnitten_ = false;  // the UTF-16 bytes end inside a character
    int utf8Fehlend_ = 0;         // continuation bytes the current character still needs
    unsigned char utf8Unten_ = 0x80, utf8Oben_ = 0xBF;  // the range of the next continuation byte
    Zeilentext zeile_;
    std::optional<std::string> fehler_;
};
