// SPDX-License-Identifier: GPL-3.0-or-later
// "-->", "<--", "Leeren", "Drehen" and "Test".
#include <gtest/gtest.h>

#include "Brett.h"
#include "Brettbefehle.h"
#include "Farben.h"

namespace {

// The 81 characters run in reading order, with '.' for an empty cell.
constexpr const char* kTestpuzzle =
    "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9";

// What a right text leaves in the left cell after "<--", and the colour it gets.
TEST(Brettbefehle, RueckkopieFaerbtNachDemRechtenWert) {
    struct {
        const char* text;
        bool gegeben;
    } faelle[] = {{"0", false},  {"0.4", false}, {"abc", false}, {"0.5", false}, {"", false},
                  {"0.6", true}, {"1.5", true},  {"2.5", true},  {"-3", false},  {"99999", false}};
    Fenster f;
    for (auto fall : faelle) {
        f.form.AusTextSetzen(4, fall.text);
        cmdAusEin_Click(f.form);
        // The left cell gets the text as it stands, unless its number exceeds 9; then the cell is
        // left empty, so "99999" ends as "".
        EXPECT_EQ(f.form.EinText(4), ZellwertLesen(fall.text).zahl > 9 ? "" : fall.text) << fall.text;
        EXPECT_EQ(f.form.EinFarbe(4), fall.gegeben ? kGegeben : kFensterHintergrund) << fall.text;
    }
}

TEST(Brettbefehle, KopieNachRechtsUnveraendert) {
    Fenster f;
    f.form.EinTextSetzen(3, " 5");
    f.form.EinFarbeSetzen(7, kGegeben);  // a stale colour is set back
    cmdEinAus_Click(f.form);
    // The copy keeps the text unchanged, leading space included.
    EXPECT_EQ(f.form.AusText(3), " 5");
    // Cell 3 is coloured as given because " 5" reads as 5.
    EXPECT_EQ(f.form.EinFarbe(3), kGegeben);
    EXPECT_EQ(f.form.EinFarbe(7), kFensterHintergrund);
}

TEST(Brettbefehle, TestdatenUndLeeren) {
    Fenster f;
    // Both grids are filled first, so the checks show that Testdaten overwrites every cell,
    // including the ones it leaves empty.
    LinksSchreiben(f.form, std::string(81, '5'));
    RechtsSchreiben(f.form, std::string(81, '7'));
    cmdTestdaten_Click(f.form);
    for (int i = 0; i < 81; ++i) {
        bool gegeben = kTestpuzzle[i] != '.';
        std::string erwartet = gegeben ? std::string(1, kTestpuzzle[i]) : "";
        EXPECT_EQ(f.form.AusText(i), erwartet) << i;
        EXPECT_EQ(f.form.EinText(i), erwartet) << i;
        EXPECT_EQ(f.form.EinFarbe(i), gegeben ? kGegeben : kFensterHintergrund) << i;
    }
    cmdLeer_Click(f.form);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(f.form.AusText(i), "");
        EXPECT_EQ(f.form.EinText(i), "");
        EXPECT_EQ(f.form.EinFarbe(i), kFensterHintergrund);
    }
}

// The right grid becomes the transpose of the left one's values, so left index r*9+c lands at
// c*9+r, written as the normalised value.
TEST(Brettbefehle, DrehenSpiegeltUndNormalisiert) {
    Fenster f;
    f.form.EinTextSetzen(1, "5");    // row 1, column 2
    f.form.EinTextSetzen(30, "4");   // row 4, column 4: on the diagonal
    f.form.EinTextSetzen(2, " 6x");  // row 1, column 3
    f.form.EinTextSetzen(5, "abc");  // value 0
    f.form.AusTextSetzen(45, "9");   // overwritten by the transpose
    Command1_Click(f.form);
    EXPECT_EQ(f.form.AusText(9), "5");
    EXPECT_EQ(f.form.AusText(30), "4");
    EXPECT_EQ(f.form.AusText(18), "6");
    // Cell 45 is row 6, column 1, so it takes left cell 5. That cell holds "abc", which reads as 0
    // and shows as empty.
    EXPECT_EQ(f.form.AusText(45), "");
    std::string erstes;
    for (int i = 0; i < 81; ++i) erstes += f.form.AusText(i) + "|";
    // A second turn works from the same left grid, so it must give the same right grid rather than
    // turn it back.
    Command1_Click(f.form);
    std::string zweites;
    for (int i = 0; i < 81; ++i) zweites += f.form.AusText(i) + "|";
    EXPECT_EQ(erstes, zweites);
    // The left grid keeps its raw text.
    EXPECT_EQ(f.form.EinText(2), " 6x");
}

}  // namespace
