// SPDX-License-Identifier: GPL-3.0-or-later
// The unit tables, the unit test and the input check that drives the lights.
#include <gtest/gtest.h>

#include <random>

#include "Brett.h"
#include "Einheiten.h"
#include "Einheitentest.h"
#include "Farben.h"
#include "Zelloperationen.h"
#include "Zellwert.h"

namespace {

// Checks all 27 lights for row j, for the unit read by AmpleZeile(j) and for block j, and names
// the failing one.
void AlleAmplenSind(const frmSudoku& form, uint32_t farbe) {
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(form.AmpleReihe(j), farbe) << "Reihe " << j;
        EXPECT_EQ(form.AmpleZeile(j), farbe) << "Zeile " << j;
        EXPECT_EQ(form.AmpleBlock(j), farbe) << "Block " << j;
    }
}

TEST(Start, ZustandNachDemLaden) {
    Fenster f;
    AlleAmplenSind(f.form, kGruen);
    EXPECT_EQ(f.form.chkPruefen(), 1);
    EXPECT_EQ(f.form.lstStufe(), 0);
    EXPECT_FALSE(f.form.cmdAbbruchSichtbar());
    EXPECT_EQ(f.form.lblZeit(), "");
    EXPECT_EQ(f.form.Abbruch, 0);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(f.form.EinText(i), "");
        EXPECT_EQ(f.form.EinFarbe(i), kFensterHintergrund);
        EXPECT_EQ(f.form.Kandidaten[i], "");
    }
    // The row table has 100 entries, indexed as k*10 + u, and all of them start at zero.
    for (int e = 0; e < 100; ++e) EXPECT_EQ(f.form.TabReihe()[e], 0);
}

TEST(Zelloperationen, SchreibenUndLesen) {
    Fenster f;
    ZelleSetzenEin(f.form, 1, 1, 7);
    EXPECT_EQ(f.form.EinText(0), "7");
    ZelleSetzenEin(f.form, 1, 1, 0);
    EXPECT_EQ(f.form.EinText(0), "");
    ZelleSetzenAus(f.form, 9, 9, -3);
    EXPECT_EQ(f.form.AusText(80), "-3");
    EXPECT_EQ(ZelleLesenAus(f.form, 9, 9), -3);
    struct {
        const char* text;
        int16_t wert;
    } faelle[] = {{"", 0}, {"2.5", 2}, {"3.5", 4}, {"7x", 7}, {"x7", 0}};
    for (auto fall : faelle) {
        f.form.EinTextSetzen(40, fall.text);
        EXPECT_EQ(ZelleLesenEin(f.form, 5, 5), fall.wert) << fall.text;
    }
}

// A unit written into row 1 (cells 0..8), read back through SudokuTest and SudokuFarbe.
TEST(SudokuTest, EinheitenTabelle) {
    // Every row that has a repeated digit is a conflict even when gaps remain, and only nine
    // distinct digits count as solved.
    struct {
        const char* reihe;
        int16_t ergebnis;
    } faelle[] = {{".........", kUnvollstaendig}, {"5.......5", kKonflikt}, {"987654321", kGeloest},
                  {"12345678.", kUnvollstaendig}, {"123456788", kKonflikt}, {"123...456", kUnvollstaendig},
                  {"1.1......", kKonflikt}};
    for (auto fall : faelle) {
        Fenster f;
        for (int k = 0; k < 9; ++k)
            f.form.EinTextSetzen(k, fall.reihe[k] == '.' ? "" : std::string(1, fall.reihe[k]));
        EXPECT_EQ(SudokuTest(f.form, "R", 1), fall.ergebnis) << fall.reihe;
    }
    Fenster f;
    LinksSchreiben(f.form, kErstesGitter);
    // On the full grid, a lower-case or two-letter kind, an unknown kind, or position 0 still
    // reads as incomplete or yellow, and only a proper kind and position gives solved.
    EXPECT_EQ(SudokuTest(f.form, "r", 1), kUnvollstaendig);
    EXPECT_EQ(SudokuTest(f.form, "RS", 1), kUnvollstaendig);
    EXPECT_EQ(SudokuFarbe(f.form, "x", 1), kGelb);
    EXPECT_EQ(SudokuTest(f.form, "F", 0), kUnvollstaendig);
    EXPECT_EQ(SudokuFarbe(f.form, "S", 9), kGruen);
}

// Cell 22 is 22 / 9 = 2 and 22 % 9 = 4 counted from zero, so TabIndex(3, 5) = 5*10 + 3 = 53, the
// same entry that the last check reads directly.
TEST(Einheitentabellen, FlachesLayout) {
    Fenster f;
    f.form.EinTextSetzen(22, "7");  // row 3, column 5, block 2, slot 8
    EXPECT_EQ(f.form.TabReihe()[TabIndex(3, 5)], 7);
    EXPECT_EQ(f.form.TabSpalte()[TabIndex(5, 3)], 7);
    EXPECT_EQ(f.form.TabFeld()[TabIndex(2, 8)], 7);
    EXPECT_EQ(f.form.TabReihe()[53], 7);  // k*10 + u
}

// What typing leaves in a cell, and what the tables see of it.
TEST(Eingabetest, EntferntZahlenUeberNeun) {
    // Texts whose number is above 9 are emptied. The others stay as typed, and zero, negative or
    // unreadable ones leave 0 in the tables, while 8.6 rounds to 9.
    struct {
        const char* text;
        const char* bleibt;
        int16_t tabelle;
    } faelle[] = {{"12", "", 0},     {"9.2", "", 0},      {"9", "9", 9},           {"9.", "9.", 9},
                  {"9.0", "9.0", 9}, {"2.5", "2.5", 2},   {"3.5", "3.5", 4},       {"8.6", "8.6", 9},
                  {"0", "0", 0},     {"abc", "abc", 0},   {"1e999", "", 0},        {"&HFFFFFFFF", "", 0},
                  {"-3", "-3", 0},   {"-0.6", "-0.6", 0}, {"-1e999", "-1e999", 0}, {"ä", "ä", 0},
                  {"1 2", "", 0}};
    for (auto fall : faelle) {
        Fenster f;
        f.form.EinTextSetzen(0, fall.text);
        EXPECT_EQ(f.form.EinText(0), fall.bleibt) << fall.text;
        EXPECT_EQ(f.form.TabReihe()[TabIndex(1, 1)], fall.tabelle) << fall.text;
        EXPECT_EQ(f.form.TabFeld()[TabIndex(1, 1)], fall.tabelle) << fall.text;
    }
}

// Typing a second digit makes the cell read 12, so the text is removed, the table entry falls back
// to 0 and row 2 is no longer complete.
TEST(Eingabetest, EinsDannZweiLeertDieZelle) {
    Fenster f;
    f.form.EinTextSetzen(10, "1");
    EXPECT_EQ(f.form.TabReihe()[TabIndex(2, 2)], 1);
    f.form.EinTextSetzen(10, "12");
    EXPECT_EQ(f.form.EinText(10), "");
    EXPECT_EQ(f.form.TabReihe()[TabIndex(2, 2)], 0);
    EXPECT_EQ(f.form.AmpleReihe(1), kGelb);
}

// Cells 0 and 1 share row 1 and block 1 but lie in different columns, so only those two lights
// turn red.
TEST(Eingabetest, FuenfInZweiZellenDerErstenReihe) {
    Fenster f;
    f.form.EinTextSetzen(0, "5");
    f.form.EinTextSetzen(1, "5");
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(f.form.AmpleReihe(j), j == 0 ? kRot : kGelb);
        EXPECT_EQ(f.form.AmpleZeile(j), kGelb);
        EXPECT_EQ(f.form.AmpleBlock(j), j == 0 ? kRot : kGelb);
    }
}

TEST(Eingabetest, VollesGitterGruenLeeresGelb) {
    Fenster f;
    LinksSchreiben(f.form, kErstesGitter);
    AlleAmplenSind(f.form, kGruen);
    LinksSchreiben(f.form, std::string(81, '.'));
    AlleAmplenSind(f.form, kGelb);
}

// With the box unchecked the lights stay green, but the tables still record the conflict. Checking
// the box again recomputes the lights from the tables.
TEST(Eingabetest, OhneHakenBleibenDieAmplenDochDieTabellenFolgen) {
    Fenster f;
    f.form.chkPruefenSetzen(0);
    AlleAmplenSind(f.form, kGruen);  // the click reaction ran, but with the box unchecked
    f.form.EinTextSetzen(0, "5");
    f.form.EinTextSetzen(1, "5");
    AlleAmplenSind(f.form, kGruen);
    EXPECT_EQ(SudokuTest(f.form, "R", 1), kKonflikt);
    f.form.chkPruefenSetzen(1);
    EXPECT_EQ(f.form.AmpleReihe(0), kRot);
    EXPECT_EQ(f.form.AmpleZeile(8), kGelb);
}

// A program write of chkPruefen runs the click reaction only when it changes the value.
TEST(Eingabetest, HakenSchreibenLoestNurBeiAenderungAus) {
    // Stand() does not change when the same value is written again. Only the switch from 1 to 0
    // runs the click reaction.
    Fenster f;
    f.form.EinTextSetzen(0, "5");  // first check: all lights computed
    uint64_t vorher = f.form.Stand();
    f.form.chkPruefenSetzen(1);
    EXPECT_EQ(f.form.Stand(), vorher);
    f.form.chkPruefenSetzen(0);
    EXPECT_EQ(f.form.chkPruefen(), 0);
    uint64_t nachAbschalten = f.form.Stand();
    f.form.chkPruefenSetzen(0);
    EXPECT_EQ(f.form.Stand(), nachAbschalten);
}

// What the window model keeps of unit u (0..26) must be what a scan of its table finds,
// and a light that shows the tables must be SudokuFarbe's colour.
void InhaltWieTabelle(const frmSudoku& form, int u) {
    // u counts rows 0..8, then columns 9..17, then blocks 18..26, and u % 9 + 1 is the unit's
    // number within its kind. Bit v marks digit v as seen, and a second sighting sets it in
    // doppelt.
    const Einheitentabelle& tabelle = u < 9 ? form.TabReihe() : u < 18 ? form.TabSpalte() : form.TabFeld();
    const int spalte = u % 9 + 1;
    unsigned ziffern = 0, doppelt = 0;
    for (int k = 1; k <= 9; ++k) {
        const int v = tabelle[TabIndex(spalte, k)];
        if (v == 0) continue;
        if (ziffern & (1u << v)) doppelt |= 1u << v;
        ziffern |= 1u << v;
    }
    ASSERT_EQ(form.Inhalt(u).ziffern, ziffern) << "unit " << u;
    ASSERT_EQ(form.Inhalt(u).doppelt, doppelt) << "unit " << u;
    // When the lights are not current, as while the box is unchecked, only the contents are
    // compared.
    if (!form.AmplenAktuell()) return;
    const char* art = u < 9 ? "R" : u < 18 ? "S" : "F";
    const int16_t position = static_cast<int16_t>(spalte);
    const uint32_t ample = u < 9    ? form.AmpleReihe(u)
                           : u < 18 ? form.AmpleZeile(u - 9)
                                    : form.AmpleBlock(u - 18);
    ASSERT_EQ(ample, SudokuFarbe(form, art, position)) << "unit " << u;
}

// The incremental check must leave texts, tables and lights exactly as a full run does:
// every cell's value in the tables, and the lights as the unit test colours them.
TEST(Eingabetest, SchrittweiseGleichVollemDurchlauf) {
    const char* texte[] = {"", "1", "5", "9", "9.2", "12", "0", "abc", "-3", "2.5", "&H3", "1e999", " 7 "};
    // A fixed seed makes every run repeat the same 5000 edits, so a failure can be reproduced.
    std::mt19937 zufall(20261212);
    Fenster schrittweise, voll;
    for (int n = 0; n < 5000; ++n) {
        int i = static_cast<int>(zufall() % 81);
        const char* text = texte[zufall() % std::size(texte)];
        // About once in fifty edits, both windows get the same random box state, so the edits also
        // run with the lights switched off and on again.
        if (zufall() % 50 == 0) {
            int16_t haken = static_cast<int16_t>(zufall() % 2);
            schrittweise.form.chkPruefenSetzen(haken);
            voll.form.chkPruefenSetzen(haken);
        }
        schrittweise.form.EinTextSetzen(i, text);
        voll.form.EinTextSetzen(i, text);
        // Only voll gets the full run. schrittweise must reach the same texts, tables and lights
        // through its own incremental update.
        voll.form.EinSudoku_Change(0);  // a full run on top must change nothing
        for (int z = 0; z < 81; ++z) ASSERT_EQ(schrittweise.form.EinText(z), voll.form.EinText(z));
        ASSERT_EQ(schrittweise.form.TabReihe(), voll.form.TabReihe());
        ASSERT_EQ(schrittweise.form.TabSpalte(), voll.form.TabSpalte());
        ASSERT_EQ(schrittweise.form.TabFeld(), voll.form.TabFeld());
        // A cell's value is checked at three places: its row at (row, column), its column at
        // (column, row), and its block at (block, slot).
        for (int z = 0; z < 81; ++z) {  // each cell's value at its place in all three tables
            const int16_t wert = Tabellenwert(ZellwertLesen(schrittweise.form.EinText(z)));
            const int reihe = ReiheDerZelle(z) + 1, spalte = SpalteDerZelle(z) + 1;
            ASSERT_EQ(schrittweise.form.TabReihe()[TabIndex(reihe, spalte)], wert) << z;
            ASSERT_EQ(schrittweise.form.TabSpalte()[TabIndex(spalte, reihe)], wert) << z;
            ASSERT_EQ(schrittweise.form.TabFeld()[TabIndex(BlockDerZelle(z) + 1, SlotDerZelle(z, 2) + 1)],
                      wert)
                << z;
        }
        for (int j = 0; j < 9; ++j) {
            ASSERT_EQ(schrittweise.form.AmpleReihe(j), voll.form.AmpleReihe(j)) << n;
            ASSERT_EQ(schrittweise.form.AmpleZeile(j), voll.form.AmpleZeile(j)) << n;
            ASSERT_EQ(schrittweise.form.AmpleBlock(j), voll.form.AmpleBlock(j)) << n;
        }
        // Whatever was typed, the block table holds only 0 or a digit from 1 to 9.
        for (int e = 0; e < 100; ++e) ASSERT_TRUE(voll.form.TabFeld()[e] >= 0 && voll.form.TabFeld()[e] <= 9);
        for (int u = 0; u < 27; ++u) {
            SCOPED_TRACE(n);
            InhaltWieTabelle(schrittweise.form, u);
        }
    }
}

// Ten thousand sevens form a number above 9, so the text is emptied. Ten thousand letters are no
// number, so they stay and the table keeps 0.
TEST(Eingabetest, LangerUndSeltsamerText) {
    Fenster f;
    f.form.EinTextSetzen(3, std::string(10000, '7'));
    EXPECT_EQ(f.form.EinText(3), "");
    f.form.EinTextSetzen(3, std::string(10000, 'x'));
    EXPECT_EQ(f.form.EinText(3).size(), 10000u);
    EXPECT_EQ(f.form.TabReihe()[TabIndex(1, 4)], 0);
}

}  // namespace
