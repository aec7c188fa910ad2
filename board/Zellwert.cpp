// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a cell text as a number. The text is first stripped of the ignored
// characters, then read as far as it forms a number; the rest is ignored.
#include "Zellwert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool Ignoriert(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Ziffer(char c) { return c >= '0' && c <= '9'; }

std::string OhneLeerraum(std::string_view text) {
    std::string rein;
    rein.reserve(text.size());
    for (char c : text)
        if (!Ignoriert(c)) rein.push_back(c);
    return rein;
}

// "&H1F" or "&O17": the digits that follow, as an integer; grows to infinity rather than wrapping.
double PraefixZahl(std::string_view s, int basis, bool& gefunden) {
    double zahl = 0;
    for (char c : s) {
        int ziffer;
        if (Ziffer(c))
            ziffer = c - '0';
        else if (basis == 16 && c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        else if (basis == 16 && c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        else
            break;
        if (ziffer >= basis) break;
        zahl = zahl * basis + ziffer;
        gefunden = true;
    }
    return zahl;
}

// Sign, digits with one ".", optional exponent; returns 0 when no digit stands there.
double DezimalZahl(std::string_view s, bool& gefunden) {
    size_t pos = 0;
    bool negativ = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negativ = s[pos++] == '-';
    std::string mantisse;
    bool punkt = false, ziffern = false;
    for (; pos < s.size(); ++pos) {
        if (Ziffer(s[pos])) {
            mantisse.push_back(s[pos]);
            ziffern = true;
        } else if (s[pos] == '.' && !punkt) {
            mantisse.push_back('.');
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern) return 0;
    gefunden = true;
    // The exponent counts only when at least one digit follows the letter (and its sign).
    long exponent = 0;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        size_t p = pos + 1;
        bool expNegativ = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) expNegativ = s[p++] == '-';
        if (p < s.size() && Ziffer(s[p])) {
            for (; p < s.size() && Ziffer(s[p]); ++p)
                exponent = std::min(exponent * 10 + (s[p] - '0'), 1'000'000L);
            if (expNegativ) exponent = -exponent;
        }
    }
    std::string text = mantisse + "e" + std::to_string(exponent);
    double zahl = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler == std::errc::result_out_of_range) {
        // from_chars leaves the value alone then: too large is infinite, too small is 0.
        // Its decimal magnitude: where the first significant digit stands relative to
        // the point (positive left of it), shifted by the exponent.
        size_t punktPos = std::min(mantisse.find('.'), mantisse.size());
        size_t erste = mantisse.find_first_of("123456789");
        long stellen = erste == std::string::npos ? 0
                       : erste < punktPos         ? static_cast<long>(punktPos - erste)
                                                  : -static_cast<long>(erste - punktPos - 1);
        zahl = stellen + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negativ ? -zahl : zahl;
}

}  // namespace

Zellwert ZellwertAllgemeinLesen(std::string_view text) {
    std::string s = OhneLeerraum(text);
    Zellwert ergebnis;
    double zahl;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h'))
        zahl = PraefixZahl(std::string_view(s).substr(2), 16, ergebnis.gefunden);
    else if (s.size() >= 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o'))
        zahl = PraefixZahl(std::string_view(s).substr(2), 8, ergebnis.gefunden);
    else
        zahl = DezimalZahl(s, ergebnis.gefunden);
    ergebnis.zahl = zahl;
    double gerundet = std::nearbyint(zahl);  // the default rounding mode sends halves to even
    if (!(gerundet >= -32768.0 && gerundet <= 32767.0)) {
        ergebnis.ueberlauf = true;
        ergebnis.wert = 0;
    } else {
        ergebnis.wert = static_cast<int16_t>(gerundet);
    }
    return ergebnis;
}

std::string_view ZifferText(int ziffer) {
    static constexpr std::string_view kTexte[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return kTexte[ziffer];
}

std::string WertText(int16_t wert) { return wert == 0 ? std::string() : std::to_string(wert); }

std::string ZahlDrucken(int32_t zahl) {
    std::string ziffern = std::to_string(zahl < 0 ? -static_cast<int64_t>(zahl) : zahl);
    return (zahl < 0 ? "-" : " ") + ziffern + " ";
}
