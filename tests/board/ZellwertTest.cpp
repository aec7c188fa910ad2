// SPDX-License-Identifier: GPL-3.0-or-later
// The cell value rule, as a table of texts and what they read as.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Zellwert.h"

namespace {

// One table row gives the input text, the int16_t it should read as and whether the reading
// overflows. ueberlauf defaults to false, so most cases give only two fields.
struct Fall {
    std::string text;
    int16_t wert;
    bool ueberlauf = false;
};

// How a case shows in a listing or a failure: its text, quoted and escaped.
void PrintTo(const Fall& f, std::ostream* aus) { *aus << ::testing::PrintToString(f.text); }

class ZellwertTabelle : public ::testing::TestWithParam<Fall> {};

// A case's name spells its text: letters and digits as they are, every other
// character by a word, a run of more than three equal characters as "9mal10000".
std::string Zeichenwort(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return std::string(1, c);
    switch (c) {
        case ' ':
            return "Leer";
        case '\t':
            return "Tab";
        case '\n':
            return "LF";
        case '\r':
            return "CR";
        case '.':
            return "Punkt";
        case ',':
            return "Komma";
        case '+':
            return "Plus";
        case '-':
            return "Minus";
        case '&':
            return "Und";
        default:
            return "Byte" + std::to_string(static_cast<unsigned char>(c));
    }
}

// gtest accepts only letters, digits and underscores in parameter names, hence the words. "&H1F"
// gives "Und_H1F", "1 2" gives "1_Leer_2", and the 10000 nines give "9mal10000".
std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
    const std::string& text = info.param.text;
    // Without this, the empty text would give an empty name, which gtest rejects.
    if (text.empty()) return "LeererText";
    std::string name;
    bool zuletztZeichen = false;  // the name ends in a letter or digit taken as it is
    for (size_t i = 0; i < text.size();) {
        size_t lauf = 1;
        while (i + lauf < text.size() && text[i + lauf] == text[i]) ++lauf;
        // Runs of two or three stay spelled out, so "00" becomes "00". Resetting lauf to 1 makes
        // the loop move on by just that one character.
        if (lauf <= 3) lauf = 1;
        std::string wort = Zeichenwort(text[i]);
        if (lauf > 1) wort += "mal" + std::to_string(lauf);
        // Only an alphanumeric character yields a one-character word, because every word from the
        // switch is longer.
        const bool zeichen = wort.size() == 1;
        // An underscore goes between items, except between two plain characters, so "32767" stays
        // whole.
        if (!name.empty() && !(zeichen && zuletztZeichen)) name += '_';
        name += wort;
        zuletztZeichen = zeichen;
        i += lauf;
    }
    return name;
}

TEST_P(ZellwertTabelle, LiestDenText) {
    const Fall& f = GetParam();
    Zellwert w = ZellwertLesen(f.text);
    EXPECT_EQ(w.wert, f.wert) << "text: \"" << f.text << "\"";
    EXPECT_EQ(w.ueberlauf, f.ueberlauf) << "text: \"" << f.text << "\"";
}

// The cases show several rules. Blanks inside a number are skipped ("1\t2\n3" gives 123), but
// "\r5" gives 0. Halves round to even: "2.5" gives 2, "3.5" gives 4 and "-2.5" gives -2. A comma
// ends the number, and "&H" and "&O" read hex and octal. Overflow is judged after rounding:
// "32767.5" rounds to 32768 and overflows, while "-32768.5" rounds to -32768 and fits.
INSTANTIATE_TEST_SUITE_P(
    Regel, ZellwertTabelle,
    ::testing::Values(Fall{"", 0}, Fall{"7", 7}, Fall{" 7", 7}, Fall{"7x", 7}, Fall{"x7", 0}, Fall{"1 2", 12},
                      Fall{"1\t2\n3", 123}, Fall{"0.6", 1}, Fall{".6", 1}, Fall{"2.5", 2}, Fall{"3.5", 4},
                      Fall{"-0.5", 0}, Fall{"-2.5", -2}, Fall{"2,5", 2}, Fall{"1E1", 10}, Fall{"1e1", 10},
                      Fall{"1E", 1}, Fall{"1E+", 1}, Fall{"2.5E-1", 0}, Fall{"-3", -3}, Fall{"+4", 4},
                      Fall{"1.2.3", 1}, Fall{".", 0}, Fall{"-", 0}, Fall{"&H1F", 31}, Fall{"&h1f", 31},
                      Fall{"&O17", 15}, Fall{"&O9", 0}, Fall{"&H", 0}, Fall{"abc", 0}, Fall{" 5 ", 5},
                      Fall{"8.6", 9}, Fall{"-0.6", -1}, Fall{"32767", 32767}, Fall{"-32768", -32768},
                      Fall{"32767.4", 32767}, Fall{"32767.5", 0, true}, Fall{"-32768.5", -32768},
                      Fall{"-32769", 0, true}, Fall{"1e999", 0, true}, Fall{"-1e999", 0, true},
                      Fall{"1e-999", 0}, Fall{"&HFFFFFFFF", 0, true}, Fall{"\r5", 0}, Fall{"ä", 0},
                      Fall{std::string(10000, '9'), 0, true}, Fall{"0." + std::string(5000, '0') + "1", 0},
                      Fall{"0." + std::string(400, '0') + "1e500", 0, true}),
    FallName);

// zahl keeps the unrounded double, so "9.2" keeps 9.2 while wert is 9.
TEST(Zellwert, ZahlVorDemRundenBleibtFuerDenEntfernungstest) {
    EXPECT_DOUBLE_EQ(ZellwertLesen("9.2").zahl, 9.2);
    EXPECT_DOUBLE_EQ(ZellwertLesen("9.").zahl, 9.0);
    EXPECT_DOUBLE_EQ(ZellwertLesen("0.5").zahl, 0.5);
}

TEST(Zellwert, TextEinesWerts) {
    // Zero gives an empty text, so a value of 0 shows as a blank cell.
    EXPECT_EQ(WertText(0), "");
    EXPECT_EQ(WertText(7), "7");
    EXPECT_EQ(WertText(-3), "-3");
}

TEST(Zellwert, GedruckteZahl) {
    // A non-negative number gets a leading space, and every number gets a trailing space.
    EXPECT_EQ(ZahlDrucken(0), " 0 ");
    EXPECT_EQ(ZahlDrucken(12), " 12 ");
    EXPECT_EQ(ZahlDrucken(-3), "-3 ");
}

}  // namespace
