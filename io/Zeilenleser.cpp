// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader: one buffer refilled from the source (through the UTF-16 decoder
// when the file is marked so). Runs of ordinary bytes go to the line at once; line
// ends and every byte that needs a look of its own (controls, and in UTF-8 every
// byte beyond ASCII) go one at a time.
#include "Zeilenleser.h"

#include <array>
#include <cstdio>
#include <cstring>

using namespace std::string_view_literals;

namespace {

constexpr std::size_t kPuffergroesse = 64 * 1024;

constexpr bool Leerzeichen(char c) { return c == ' ' || c == '\t'; }

// [0]: Windows-1252, [1]: UTF-8 (also decoded UTF-16).
constexpr std::array<std::array<bool, 256>, 2> BesondereBauen() {
    std::array<std::array<bool, 256>, 2> b{};
    for (int c = 0; c < 256; ++c) {
        b[0][c] = (c < 0x20 && c != '\t') || c == 0x7F;
        b[1][c] = b[0][c] || c >= 0x80;
    }
    return b;
}
constexpr auto kBesondere = BesondereBauen();

}  // namespace

void Zeilenleser::Zeilentext::Anfuegen(const char* bytes, std::size_t n) {
    if (n == 0) return;
    begonnen = true;
    if (!lang && text.size() + n <= kZeilenKappung) {
        text.append(bytes, n);
        return;
    }
    for (std::size_t i = 0; i < n && !voll; ++i) Zeichen(bytes[i]);
}

void Zeilenleser::Zeilentext::Zeichen(char c) {
    if (!lang) {
        if (text.size() < kZeilenKappung) {
            text.push_back(c);
            return;
        }
        lang = true;  // from now on every run of blanks is one blank
        std::string kurz;
        for (char x : text) {
            if (!(Leerzeichen(x) && letzteLeer)) kurz.push_back(x);
            letzteLeer = Leerzeichen(x);
        }
        text = std::move(kurz);
    }
    if (Leerzeichen(c) && letzteLeer) return;
    letzteLeer = Leerzeichen(c);
    if (text.size() < kZeilenKappung)
        text.push_back(c);
    else
        voll = true;  // nothing more of this line is kept
}

Zeilenleser::Zeilenleser(Bytequelle quelle) : quelle_(std::move(quelle)), roh_(kPuffergroesse) {}

void Zeilenleser::Ablehnen(std::string grund) {
    fehler_ = std::move(grund);
    fertig_ = true;
}

// Reads up to the four bytes that may be a mark and chooses the encoding by them.
bool Zeilenleser::Anfangen() {
    angefangen_ = true;
    std::size_t n = 0;
    while (n < 4) {
        long k = quelle_(roh_.data() + n, roh_.size() - n);
        if (k < 0) Ablehnen("Die Datei kann nicht gelesen werden.");
        if (k <= 0) break;
        n += static_cast<std::size_t>(k);
    }
    if (fehler_) return false;
    amEnde_ = n < 4;
    gelesen_ = n;
    std::string_view anfang(roh_.data(), n);
    std::size_t marke = 0;
    if (anfang.starts_with("\xFF\xFE\0\0"sv) || anfang.starts_with("\0\0\xFE\xFF"sv)) {
        Ablehnen("Die Datei ist in UTF-32 geschrieben; lesbar sind Windows-1252, UTF-8 und UTF-16.");
        return false;
    }
    if (anfang.starts_with("\xEF\xBB\xBF")) {
        kodierung_ = Kodierung::Utf8, marke = 3;
    } else if (anfang.starts_with("\xFF\xFE") || anfang.starts_with("\xFE\xFF")) {
        kodierung_ = Kodierung::Utf16, marke = 2;
        utf16_.emplace(anfang[0] == '\xFE');
    }
    pos_ = roh_.data() + marke;
    ende_ = roh_.data() + n;
    if (utf16_) {
        dekodiert_.clear();
        utf16_->Dekodieren(std::string_view(pos_, n - marke), dekodiert_);
        if (amEnde_) abgeschnitten_ = utf16_->Ende();
        pos_ = dekodiert_.data();
        ende_ = pos_ + dekodiert_.size();
    }
    return true;
}

// The next piece of text; false at the end of the bytes, on a read error or at the limit.
bool Zeilenleser::Fuellen() {
    if (amEnde_ || fertig_) return false;
    std::size_t max = std::min(roh_.size(), kLesegrenze - gelesen_);
    if (max == 0) {
        grenze_ = true;
        return false;
    }
    long n = quelle_(roh_.data(), max);
    if (n < 0) {
        Ablehnen("Die Datei kann nicht gelesen werden.");
        return false;
    }
    amEnde_ = n == 0;
    gelesen_ += static_cast<std::size_t>(n);
    if (!utf16_) {
        pos_ = roh_.data();
        ende_ = pos_ + n;
        return n > 0;
    }
    dekodiert_.clear();
    if (amEnde_)
        abgeschnitten_ = utf16_->Ende();
    else
        utf16_->Dekodieren(std::string_view(roh_.data(), static_cast<std::size_t>(n)), dekodiert_);
    pos_ = dekodiert_.data();
    ende_ = pos_ + dekodiert_.size();
    return !amEnde_ || pos_ != ende_;
}

// Refuses what is no text: NUL, controls other than tab and the line ends, and broken
// characters of the marked encoding (no overlong forms, no surrogates, nothing above U+10FFFF).
bool Zeilenleser::Pruefen(unsigned char c) {
    if (c == 0) {
        Ablehnen(Zeilenname() + " enthält ein Nullbyte; das ist keine Textdatei.");
        return false;
    }
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", c);
        Ablehnen(Zeilenname() + " enthält das Steuerzeichen " + code + "; das ist keine Textdatei.");
        return false;
    }
    if (kodierung_ == Kodierung::Windows1252) return true;
    bool gut;
    if (utf8Fehlend_ > 0) {
        gut = c >= utf8Unten_ && c <= utf8Oben_;
        --utf8Fehlend_;
        utf8Unten_ = 0x80, utf8Oben_ = 0xBF;
    } else {
        gut = c < 0x80 || (c >= 0xC2 && c <= 0xF4);
        utf8Fehlend_ = c < 0xC2 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        if (c == 0xE0) utf8Unten_ = 0xA0;
        if (c == 0xED) utf8Oben_ = 0x9F;
        if (c == 0xF0) utf8Unten_ = 0x90;
        if (c == 0xF4) utf8Oben_ = 0x8F;
    }
    if (!gut) {
        const char* name = kodierung_ == Kodierung::Utf8 ? "UTF-8" : "UTF-16";
        Ablehnen(Zeilenname() + " ist kein gültiger " + name + "-Text, obwohl die Datei mit der " + name +
                 "-Marke beginnt.");
    }
    return gut;
}

std::optional<std::string> Zeilenleser::Naechste() {
    if (!angefangen_ && !Anfangen()) return std::nullopt;
    const auto& besonders = kBesondere[kodierung_ != Kodierung::Windows1252];
    while (!fertig_) {
        if (pos_ == ende_) {
            if (!Fuellen()) return Schluss();
            continue;  // a piece may be empty: half a UTF-16 unit
        }
        if (nachCr_) {  // the LF of a CR LF
            nachCr_ = false;
            if (*pos_ == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* lauf = pos_;
        if (utf8Fehlend_ == 0)
            while (lauf != ende_ && !besonders[static_cast<unsigned char>(*lauf)]) ++lauf;
        zeile_.Anfuegen(pos_, static_cast<std::size_t>(lauf - pos_));
        pos_ = lauf;
        if (pos_ == ende_) continue;
        char c = *pos_++;
        if (!Pruefen(static_cast<unsigned char>(c))) return std::nullopt;
        if (c != '\r' && c != '\n') {
            zeile_.Anfuegen(&c, 1);
            continue;
        }
        nachCr_ = c == '\r';
        ++zeilen_;
        return Nehmen();
    }
    return std::nullopt;
}

// The end of the bytes: the last line may end there.
std::optional<std::string> Zeilenleser::Schluss() {
    if (fertig_ || grenze_) {  // refused, or the limit
        fertig_ = true;
        return std::nullopt;
    }
    if (utf8Fehlend_ > 0 || abgeschnitten_) {
        const char* name = kodierung_ == Kodierung::Utf8 ? "UTF-8" : "UTF-16";
        Ablehnen("Die Datei endet in " + Zeilenname() + " mitten in einem " + name +
                 "-Zeichen; sie ist unvollständig.");
        return std::nullopt;
    }
    fertig_ = true;
    if (!zeile_.begonnen) return std::nullopt;
    return Nehmen();
}

// The line's text, and the builder empty again. A UTF-8 character cut at the cap goes whole.
std::string Zeilenleser::Nehmen() {
    std::string& text = zeile_.text;
    if (kodierung_ != Kodierung::Windows1252 && zeile_.lang) {
        std::size_t anfang = text.size();
        while (anfang > 0 && (static_cast<unsigned char>(text[anfang - 1]) & 0xC0) == 0x80) --anfang;
        if (anfang > 0) {
            unsigned char kopf = static_cast<unsigned char>(text[anfang - 1]);
            std::size_t noetig = kopf < 0x80 ? 1 : kopf >= 0xF0 ? 4 : kopf >= 0xE0 ? 3 : 2;
            if (text.size() - (anfang - 1) < noetig) text.resize(anfang - 1);
        }
    }
    std::string zeile = std::move(text);
    zeile_ = Zeilentext();
    return zeile;
}
