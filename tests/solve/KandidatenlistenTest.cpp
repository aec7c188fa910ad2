// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate lists of single cells and the dump of all 81.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Brett.h"
#include "Brettbefehle.h"
#include "Kandidatenlisten.h"
#include "TempOrdner.h"

namespace {

// The list worked out from the cell values themselves, not from the unit tables.
std::string ListeAusWerten(const frmSudoku& form, int i) {
    // A cell whose left text is not empty gets the empty list, whatever the text reads as.
    if (!form.EinText(i).empty()) return "";
    bool vorhanden[10] = {};
    for (int j = 0; j < 81; ++j) {
        // Same row, same column or same 3x3 block: j / 27 picks the band of three rows and j % 9 /
        // 3 the stack of three columns. For i = 40, cell 30 counts because 30 / 27 == 40 / 27 == 1
        // and 30 % 9 / 3 == 40 % 9 / 3 == 1.
        bool gleicheEinheit =
            j / 9 == i / 9 || j % 9 == i % 9 || (j / 27 == i / 27 && j % 9 / 3 == i % 9 / 3);
        int v = form.EinWert(j);
        // Only values from 1 to 9 mark a digit as present, so texts reading as 0, negative or
        // larger mark nothing.
        if (gleicheEinheit && v >= 1 && v <= 9) vorhanden[v] = true;
    }
    std::string liste;
    for (int d = 1; d <= 9; ++d)
        if (!vorhanden[d]) liste += static_cast<char>('0' + d);
    return liste;
}

TEST(Ausschluss, JederTextGiltAlsBelegt) {
    // Each of these texts, even a blank or one reading as 0 or below 0, must clear the seeded
    // "stale" list of cell 40.
    for (const char* text : {" ", "0", "abc", "5", "2.5", "-3"}) {
        Fenster f;
        f.form.Kandidaten[40] = "stale";
        f.form.EinTextSetzen(40, text);
        Ausschluss(f.form, 40);
        EXPECT_EQ(f.form.Kandidaten[40], "") << '"' << text << '"';
    }
}

// With the right grid full and the left one empty, every list stays all nine digits.
TEST(Ausschluss, NurDasLinkeGitterZaehlt) {
    Fenster f;
    RechtsSchreiben(f.form, kErstesGitter);
    f.form.EinSudoku_Change(0);
    for (int16_t i = 0; i <= 80; ++i) {
        Ausschluss(f.form, i);
        EXPECT_EQ(f.form.Kandidaten[i], "123456789") << i;
    }
}

TEST(Ausschluss, BeispielMitDoppeltenZiffern) {
    Fenster f;
    // Cell 40: block 5 holds 5 and 9, row 5 holds 1, 5 and 3, column 5 holds 7.
    f.form.EinTextSetzen(30, "5");
    f.form.EinTextSetzen(50, "9");
    f.form.EinTextSetzen(36, "1");
    f.form.EinTextSetzen(38, "5");
    f.form.EinTextSetzen(44, "3");
    f.form.EinTextSetzen(4, "7");
    Ausschluss(f.form, 40);
    EXPECT_EQ(f.form.Kandidaten[40], "2468");
    // Row 1 without cell 0 holds 1..8, column 1 holds 9: nothing is left.
    LinksSchreiben(f.form,
                   ".12345678"
                   "9........" +
                       std::string(63, '.'));
    Ausschluss(f.form, 0);
    EXPECT_EQ(f.form.Kandidaten[0], "");
}

TEST(Ausschluss, StimmtMitDenZellwertenUeberein) {
    // The third board repeats digits within rows, columns and blocks, so the lists are also
    // checked on boards without a valid completion.
    const char* bretter[] = {
        "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9",
        "123456789456789123789123456214365897365897214..........................5.........",
        "5.5......3.3.....7..2.5..1.......8....9...4.........6..2...1......8......7.....99",
    };
    for (const char* brett : bretter) {
        Fenster f;
        LinksSchreiben(f.form, brett);
        f.form.EinTextSetzen(3, "2.5");  // reads as 2
        for (int16_t i = 0; i <= 80; ++i) {
            Ausschluss(f.form, i);
            EXPECT_EQ(f.form.Kandidaten[i], ListeAusWerten(f.form, i)) << brett << " cell " << i;
        }
    }
}

// The dump writes sudoku.txt into the home folder with one line per cell: a space, the index, " :
// ", the list and CRLF. It shows no message.
TEST(AusschlussTesten, DumpEinesLeerenGitters) {
    TempOrdner ordner;
    Fenster f;
    f.plattform.heimordner = ordner.pfad.string();
    Command3_Click(f.form);
    std::string erwartet;
    for (int i = 0; i < 81; ++i) {
        erwartet += ' ';
        erwartet += std::to_string(i);
        erwartet += " : 123456789\r\n";
    }
    // Binary mode keeps the \r\n bytes as written, so they take part in the comparison.
    std::ifstream datei(ordner.pfad / "sudoku.txt", std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    EXPECT_EQ(inhalt.str(), erwartet);
    EXPECT_TRUE(f.plattform.meldungen.empty());
}

TEST(AusschlussTesten, DumpMitGefuelltenZellen) {
    Fenster f;
    f.form.EinTextSetzen(12, "abc");
    f.form.EinTextSetzen(7, "5");
    for (int16_t i = 0; i <= 80; ++i) Ausschluss(f.form, i);
    std::string dump = KandidatenDump(f.form);
    // Cell 7 holds 5, so its line is empty, and cell 8 in the same row lacks the 5.
    EXPECT_NE(dump.find("\r\n 7 : \r\n 8 : 12346789\r\n"), std::string::npos);
    EXPECT_NE(dump.find("\r\n 12 : \r\n"), std::string::npos);
    // The last 17 characters are cell 80's line: 3 for " 80", 3 for " : ", 9 digits and 2 for
    // CRLF.
    EXPECT_EQ(dump.substr(dump.size() - 17), " 80 : 123456789\r\n");
}

// A home folder that does not exist gives exactly one error message naming the path and the
// reason.
TEST(AusschlussTesten, NichtSchreibbarMeldetPfadUndGrund) {
    Fenster f;
    f.plattform.heimordner = "/nonexistent-sudoku-home";
    f.form.EinTextSetzen(0, "9");
    Command3_Click(f.form);
    ASSERT_EQ(f.plattform.meldungen.size(), 1u);
    const auto& meldung = f.plattform.meldungen[0];
    EXPECT_EQ(meldung.titel, "Sudoku");
    EXPECT_EQ(meldung.symbol, MeldungsSymbol::Fehler);
    EXPECT_EQ(meldung.text,
              "Die Datei \"/nonexistent-sudoku-home/sudoku.txt\" kann nicht geschrieben werden.\n"
              "Ordner nicht gefunden");
    // The lists are still worked out. Cell 0 holds 9 and gets none, cell 1 in its row loses the 9,
    // and cell 80 shares no unit with cell 0.
    EXPECT_EQ(f.form.Kandidaten[0], "");
    EXPECT_EQ(f.form.Kandidaten[1], "12345678");
    EXPECT_EQ(f.form.Kandidaten[80], "123456789");
}

}  // namespace
