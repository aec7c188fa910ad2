// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader: one fixed buffer, refilled from the source. Runs of ordinary
// bytes go to the line at once; line ends and bytes to be checked go one at a time
// through a small state machine. Until the first CR the line ends are not known (a
// lone LF ends a line only in a file without CR), so the reader keeps both
// readings: the lines split at LF, and the first line as it reads should a CR come.
#include "Zeilenleser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kPuffergroesse = 64 * 1024;

constexpr bool Leerzeichen(unsigned char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool Steuerzeichen(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// Bytes that need a look of their own: line ends and what is no text, and in UTF-8
// every byte of a character beyond ASCII. All others go to the line in runs.
struct Besondere {
    bool byte[2][256];
};
constexpr Besondere BesondereBauen() {
    Besondere b{};
    for (int c = 0; c < 256; ++c) {
        bool besonders = c == '\r' || c == '\n' || Steuerzeichen(static_cast<unsigned char>(c));
        b.byte[0][c] = besonders;
        b.byte[1][c] = besonders || c >= 0x80;
    }
    return b;
}
constexpr Besondere kBesondere = BesondereBauen();

// One line's text: exact up to the cap; past it, blank runs shortened and the rest cut.
class Zeilentext {
   public:
    void Anfuegen(char c) {
        begonnen_ = true;
        if (!lang_) {
            if (text_.size() < kZeilenKappung) {
                text_.push_back(c);
                return;
            }
            lang_ = true;
            Verdichten();
        }
        bool leer = Leerzeichen(static_cast<unsigned char>(c));
        if (leer && letzteLeer_) return;
        letzteLeer_ = leer;
        if (text_.size() < kZeilenKappung) text_.push_back(c);
    }
    // A run of bytes at once; past the cap only the last one's blankness matters.
    void Anfuegen(const char* bytes, std::size_t n) {
        begonnen_ = true;
        if (!lang_) {
            std::size_t platz = kZeilenKappung - text_.size();
            if (n <= platz) {
                text_.append(bytes, n);
                return;
            }
            text_.append(bytes, platz);
            bytes += platz, n -= platz;
        }
        while (n > 0 && (!lang_ || text_.size() < kZeilenKappung)) {
            if (lang_ && letzteLeer_) {  // the rest of a run of blanks adds nothing
                const char* ende = std::find_if_not(
                    bytes, bytes + n, [](char c) { return Leerzeichen(static_cast<unsigned char>(c)); });
                n -= static_cast<std::size_t>(ende - bytes);
                bytes = ende;
                if (n == 0) break;
            }
            Anfuegen(*bytes++);
            --n;
        }
        if (n > 0) letzteLeer_ = Leerzeichen(static_cast<unsigned char>(bytes[n - 1]));
    }
    bool Begonnen() const { return begonnen_; }
    // The text, and the builder empty again. A cut UTF-8 character is dropped whole.
    std::string Nehmen(bool utf8) {
        if (utf8 && lang_) UnvollstaendigesZeichenEntfernen();
        std::string text = std::move(text_);
        *this = Zeilentext();
        return text;
    }

   private:
    void Verdichten() {
        std::string kurz;
        bool vorher = false;
        for (char c : text_) {
            bool leer = Leerzeichen(static_cast<unsigned char>(c));
            if (!(leer && vorher)) kurz.push_back(c);
            vorher = leer;
        }
        text_ = std::move(kurz);
        letzteLeer_ = vorher;
    }
    void UnvollstaendigesZeichenEntfernen() {
        size_t anfang = text_.size();
        while (anfang > 0 && (static_cast<unsigned char>(text_[anfang - 1]) & 0xC0) == 0x80) --anfang;
        if (anfang == 0) return;
        unsigned char kopf = static_cast<unsigned char>(text_[anfang - 1]);
        size_t noetig = kopf < 0x80 ? 1 : kopf >= 0xF0 ? 4 : kopf >= 0xE0 ? 3 : 2;
        if (text_.size() - (anfang - 1) < noetig) text_.resize(anfang - 1);
    }

    std::string text_;
    bool begonnen_ = false, lang_ = false, letzteLeer_ = false;
};

// Checks UTF-8 byte by byte: no overlong forms, no surrogates, nothing above U+10FFFF.
class Utf8Pruefung {
   public:
    bool Byte(unsigned char c) {
        if (fehlend_ == 0) {
            unten_ = 0x80, oben_ = 0xBF;
            if (c < 0x80) return true;
            if (c >= 0xC2 && c <= 0xDF) return Folge(1);
            if (c == 0xE0) unten_ = 0xA0;
            if (c == 0xED) oben_ = 0x9F;
            if (c >= 0xE0 && c <= 0xEF) return Folge(2);
            if (c == 0xF0) unten_ = 0x90;
            if (c == 0xF4) oben_ = 0x8F;
            if (c >= 0xF0 && c <= 0xF4) return Folge(3);
            return false;
        }
        if (c < unten_ || c > oben_) return false;
        --fehlend_;
        unten_ = 0x80, oben_ = 0xBF;
        return true;
    }
    bool Vollstaendig() const { return fehlend_ == 0; }

   private:
    bool Folge(int n) {
        fehlend_ = n;
        return true;
    }
    int fehlend_ = 0;
    unsigned char unten_ = 0x80, oben_ = 0xBF;
};

class Zeilenleser {
   public:
    Zeilenleser(const Bytequelle& quelle, std::size_t hoechstens)
        : quelle_(quelle), hoechstens_(hoechstens) {}

    Textzeilen Lesen() {
        while (ende_ - pos_ < 3 && Fuellen()) {
        }
        if (ende_ - pos_ >= 3 && std::memcmp(puffer_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) {
            pos_ += 3;
            ergebnis_.utf8 = true;
        }
        while (!fertig_) {
            if (pos_ == ende_ && !Fuellen()) {
                Schluss();
                break;
            }
            const bool* besonders = kBesondere.byte[ergebnis_.utf8];
            while (pos_ < ende_ && !fertig_) {
                if (gelesen_ == kLesegrenze) {
                    Ablehnen("Ihre ersten " + std::to_string(hoechstens_) +
                             " Zeilen sind zusammen länger als " + std::to_string(kLesegrenze >> 20) +
                             " MB; so lang ist keine Puzzledatei.");
                    break;
                }
                std::size_t grenze = std::min(ende_, pos_ + (kLesegrenze - gelesen_));
                std::size_t lauf = pos_;
                while (lauf < grenze && !besonders[static_cast<unsigned char>(puffer_[lauf])]) ++lauf;
                if (lauf == pos_) {
                    Byte(static_cast<unsigned char>(puffer_[pos_++]));
                    ++gelesen_;
                } else {
                    Gewoehnlich(puffer_.data() + pos_, lauf - pos_);
                    gelesen_ += lauf - pos_;
                    pos_ = lauf;
                }
            }
        }
        if (lesefehler_) ergebnis_.fehler = "Die Datei kann nicht gelesen werden.";
        if (ergebnis_.fehler) ergebnis_.zeilen.clear();
        return std::move(ergebnis_);
    }

   private:
    enum class Modus { Offen, Cr };

    // More bytes behind those not yet taken; false at the end or on a read error.
    bool Fuellen() {
        if (amEnde_) return false;
        if (pos_ == ende_) pos_ = ende_ = 0;
        long n = quelle_(puffer_.data() + ende_, puffer_.size() - ende_);
        if (n <= 0) {
            amEnde_ = true;
            lesefehler_ = n < 0;
            return false;
        }
        ende_ += static_cast<std::size_t>(n);
        return true;
    }

    void Ablehnen(std::string grund) {
        ergebnis_.fehler = std::move(grund);
        fertig_ = true;
    }
    std::string Zeilennummer() const { return "Zeile " + std::to_string(anzeigeZeile_); }

    // Refuses what is no text; then counts the line as an editor numbers it.
    bool Pruefen(unsigned char c) {
        if (c == 0) {
            Ablehnen(Zeilennummer() + " enthält ein Nullbyte; das ist keine Textdatei.");
            return false;
        }
        if (Steuerzeichen(c)) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", c);
            Ablehnen(Zeilennummer() + " enthält das Steuerzeichen " + code + "; das ist keine Textdatei.");
            return false;
        }
        if (ergebnis_.utf8 && !utf8_.Byte(c)) {
            Ablehnen(Zeilennummer() +
                     " ist kein gültiger UTF-8-Text, obwohl die Datei mit der UTF-8-Marke beginnt.");
            return false;
        }
        if (c == '\r' || (c == '\n' && !vorherCr_)) ++anzeigeZeile_;
        vorherCr_ = c == '\r';
        return true;
    }

    void Byte(unsigned char c) {
        if (!Pruefen(c)) return;
        if (modus_ == Modus::Offen) {
            if (c == '\r') {
                modus_ = Modus::Cr;
                ergebnis_.zeilen.clear();
                zeile_ = std::move(ersteCrZeile_);
                ZeileBeenden();
                nachCr_ = true;
            } else if (c == '\n') {
                ersteCrZeile_.Anfuegen('\n');
                ZeileBeenden();
            } else {
                zeile_.Anfuegen(static_cast<char>(c));
                ersteCrZeile_.Anfuegen(static_cast<char>(c));
            }
            return;
        }
        bool lfNachCr = nachCr_ && c == '\n';
        nachCr_ = c == '\r';
        if (lfNachCr) return;
        if (c == '\r')
            ZeileBeenden();
        else
            zeile_.Anfuegen(static_cast<char>(c));
    }

    // A run of bytes that are neither line ends nor anything else to look at.
    void Gewoehnlich(const char* bytes, std::size_t n) {
        vorherCr_ = nachCr_ = false;
        zeile_.Anfuegen(bytes, n);
        if (modus_ == Modus::Offen) ersteCrZeile_.Anfuegen(bytes, n);
    }

    void ZeileBeenden() {
        ergebnis_.zeilen.push_back(zeile_.Nehmen(ergebnis_.utf8));
        if (ergebnis_.zeilen.size() >= hoechstens_) fertig_ = true;
    }

    // The end of the bytes: the last line may end there.
    void Schluss() {
        if (lesefehler_) return;
        if (ergebnis_.utf8 && !utf8_.Vollstaendig()) {
            Ablehnen(Zeilennummer() +
                     " ist kein gültiger UTF-8-Text, obwohl die Datei mit der UTF-8-Marke beginnt.");
            return;
        }
        if (zeile_.Begonnen()) ZeileBeenden();
        fertig_ = true;
    }

    const Bytequelle& quelle_;
    std::size_t hoechstens_;
    std::vector<char> puffer_ = std::vector<char>(kPuffergroesse);
    std::size_t pos_ = 0, ende_ = 0, gelesen_ = 0;
    bool amEnde_ = false, lesefehler_ = false, fertig_ = false;

    Modus modus_ = Modus::Offen;
    Zeilentext zeile_;         // the line being read (split at LF while the mode is open)
    Zeilentext ersteCrZeile_;  // while open: the first line as it reads should a CR come
    bool nachCr_ = false;      // the last byte was the CR that may start a CR LF
    std::size_t anzeigeZeile_ = 1;
    bool vorherCr_ = false;
    Utf8Pruefung utf8_;
    Textzeilen ergebnis_;
};

}  // namespace

Textzeilen ZeilenLesen(const Bytequelle& quelle, std::size_t hoechstens) {
    return Zeilenleser(quelle, hoechstens).Lesen();
}
