// SPDX-License-Identifier: GPL-3.0-or-later
// The cell value rule, as a table of texts and what they read as.
#include <gtest/gtest.h>

#include <string>

#include "Zellwert.h"

namespace {

struct Fall {
    std::string text;
    int16_t wert;
    bool ueberlauf = false;
};

class ZellwertTabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(ZellwertTabelle, LiestDenText) {
    const Fall& f = GetParam();
    Zellwert w = ZellwertLesen(f.text);
    EXPECT_EQ(w.wert, f.wert) << "text: \"" << f.text << "\"";
    EXPECT_EQ(w.ueberlauf, f.ueberlauf) << "text: \"" << f.text << "\"";
}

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
                      Fall{"0." + std::string(400, '0') + "1e500", 0, true}));

TEST(Zellwert, ZahlVorDemRundenBleibtFuerDenEntfernungstest) {
    EXPECT_DOUBLE_EQ(ZellwertLesen("9.2").zahl, 9.2);
    EXPECT_DOUBLE_EQ(ZellwertLesen("9.").zahl, 9.0);
    EXPECT_DOUBLE_EQ(ZellwertLesen("0.5").zahl, 0.5);
}

TEST(Zellwert, TextEinesWerts) {
    EXPECT_EQ(WertText(0), "");
    EXPECT_EQ(WertText(7), "7");
    EXPECT_EQ(WertText(-3), "-3");
}

TEST(Zellwert, GedruckteZahl) {
    EXPECT_EQ(ZahlDrucken(0), " 0 ");
    EXPECT_EQ(ZahlDrucken(12), " 12 ");
    EXPECT_EQ(ZahlDrucken(-3), "-3 ");
}

}  // namespace
