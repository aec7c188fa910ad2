// SPDX-License-Identifier: GPL-3.0-or-later
// The trial solver: its six ends, what counts as a given for it, and unreadable texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Ausschlussverfahren.h"
#include "Einheitentest.h"
#include "Geometrie.h"
#include "Loesertest.h"
#include "Probieren.h"
#include "Schrittweise.h"

namespace {

TEST(Probieren, LeereGitterGebenDasErsteGitter) {
    Fenster f;
    Command6_Click(f.form);
    EXPECT_EQ(LinksLesen(f.form), kErstesGitter);
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
    EXPECT_FALSE(f.form.cmdAbbruchSichtbar());
    EXPECT_EQ(f.form.chkPruefen(), 1);
}

TEST(Probieren, TestpuzzleWirdGeloest) {
    Fenster f;
    PuzzleSetzen(f.form, kTestpuzzle);
    Command6_Click(f.form);
    EXPECT_TRUE(AlleEinheitenGeloest(f.form)) << LinksLesen(f.form);
    EXPECT_TRUE(StimmtMitVorgaben(f.form, kTestpuzzle));
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
}

// Run again over a solution, the first free cell finds no digit above its own.
TEST(Probieren, NachDerLoesungAbbruchBeiDerPruefung) {
    {
        Fenster f;  // cell 0 given: the step back from cell 1 finds no free cell
        PuzzleSetzen(f.form, kTestpuzzle);
        Command2_Click(f.form);
        const std::string geloest = LinksLesen(f.form);
        Command6_Click(f.form);
        EXPECT_EQ(f.form.lblZeit(), "Abbruch bei zweiter Prüfung -2");
        EXPECT_EQ(LinksLesen(f.form), geloest.substr(0, 1) + "." + geloest.substr(2));
        EXPECT_TRUE(f.form.cmdAbbruchSichtbar());
        EXPECT_EQ(f.form.chkPruefen(), 1);
    }
    {
        Fenster f;  // nothing given: cell 0 itself runs out of digits
        LinksSchreiben(f.form, kErstesGitter);
        Command6_Click(f.form);
        EXPECT_EQ(f.form.lblZeit(), "Abbruch bei erster Prüfung -2");
        std::string ohneErsteZelle = kErstesGitter;
        ohneErsteZelle[0] = '.';
        EXPECT_EQ(LinksLesen(f.form), ohneErsteZelle);
        EXPECT_TRUE(f.form.cmdAbbruchSichtbar());
        EXPECT_EQ(f.form.chkPruefen(), 1);
    }
}

TEST(Probieren, AngehaktesPruefenHaeltAn) {
    Fenster f;
    PuzzleSetzen(f.form, kTestpuzzle);
    f.plattform.beiEreignissen = [&](long n) {
        if (n == 20) f.form.chkPruefenSetzen(1);
    };
    Schrittweise(f.form, Probieren);  // a run long enough to be interrupted
    EXPECT_EQ(f.plattform.ereignisAufrufe, 20);
    EXPECT_EQ(f.form.lblZeit(), "");
    EXPECT_TRUE(f.form.cmdAbbruchSichtbar());
    EXPECT_EQ(f.form.chkPruefen(), 1);
    EXPECT_FALSE(AlleEinheitenGeloest(f.form));
}

TEST(Probieren, Abbrechen) {
    Fenster f;
    f.plattform.beiEreignissen = [&](long n) {
        if (n == 30) cmdAbbruch_Click(f.form);
    };
    Schrittweise(f.form, Probieren);  // a run long enough to be interrupted
    EXPECT_EQ(f.plattform.ereignisAufrufe, 30);
    EXPECT_EQ(f.form.lblZeit(), "Lösung abgebrochen");
    EXPECT_FALSE(f.form.cmdAbbruchSichtbar());
    EXPECT_EQ(f.form.chkPruefen(), 0);
    EXPECT_EQ(LinksLesen(f.form).substr(0, 9), "123456789");
}

// A right "0" is free for the trial solver and a given for the search.
TEST(Probieren, RechteNullIstFrei) {
    Fenster p, a;
    for (Fenster* f : {&p, &a}) f->form.AusTextSetzen(0, "0");
    Command6_Click(p.form);
    Command2_Click(a.form);
    EXPECT_EQ(LinksLesen(p.form), kErstesGitter);
    EXPECT_EQ(a.form.EinText(0), "");
    EXPECT_EQ(a.form.EinText(1), "1");
    EXPECT_EQ(a.form.lblZeit(), "Lösung nach: 00:00:00");
}

// Only digits are tried: a free cell holding a negative number starts its trials at 1
// (not at 0 or below, which the unit test would let stand as an empty cell).
TEST(Probieren, NegativeWerteProbierenAb1) {
    for (const char* text : {"-1", "-3", "-0.6", "abc"})
        for (int zelle : {0, 40})
            for (bool schrittweise : {true, false}) {
                Fenster f;
                f.form.EinTextSetzen(zelle, text);
                f.form.ungefragteSchritte = schrittweise ? frmSudoku::kNieFragen : 0;
                Probieren(f.form);
                EXPECT_EQ(LinksLesen(f.form), kErstesGitter) << text << " in cell " << zelle;
                EXPECT_EQ(f.form.EinText(zelle), std::string(1, kErstesGitter[zelle])) << text;
                EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00") << text;
            }
}

TEST(Probieren, NichtLesbareTexte) {
    struct Fall {
        const char* name;
        int zelle;
        const char* rechts;
        const char* links;
        const char* label;
        long ereignisse;  // the step engine ends at the visit of the cell (0: runs on)
    };
    const Fall faelle[] = {
        {"right text overflows", 5, "99999", "", "Fehlerhafte Daten", 6},
        {"right text overflows below", 5, "-1e6", "", "Fehlerhafte Daten", 6},
        {"left value of a free cell overflows", 5, "", "-99999", "Fehlerhafte Daten", 6},
        {"a negative right value is a given", 5, "-3", "6", "Lösung nach: 00:00:00", 0},
    };
    for (const Fall& fall : faelle) {
        Fenster f;
        f.form.AusTextSetzen(fall.zelle, fall.rechts);
        f.form.EinTextSetzen(fall.zelle, fall.links);
        Schrittweise(f.form, Probieren);
        EXPECT_EQ(f.form.lblZeit(), fall.label) << fall.name;
        if (fall.ereignisse)
            EXPECT_EQ(f.plattform.ereignisAufrufe, fall.ereignisse) << fall.name;
        else
            EXPECT_EQ(LinksLesen(f.form), kErstesGitter) << fall.name;
        EXPECT_EQ(f.form.chkPruefen(), 1) << fall.name;
        EXPECT_FALSE(f.form.cmdAbbruchSichtbar()) << fall.name;
    }
}

// Cell 0 free, cells 1 and 2 given: the 4s in rows 2 and 3 leave cell 0 as the
// only place for row 1's 4, so the 1 first tried there fails at the end of the
// row and the step back over the givens corrects it.
TEST(Probieren, ZurueckUeberVorgabenZuZelle0) {
    const std::string puzzle = std::string(".23......") + "...4....." + "......4.." + std::string(54, '.');
    Fenster p, a;
    PuzzleSetzen(p.form, puzzle);
    PuzzleSetzen(a.form, puzzle);
    Command6_Click(p.form);
    Command2_Click(a.form);
    EXPECT_TRUE(AlleEinheitenGeloest(p.form)) << LinksLesen(p.form);
    EXPECT_EQ(LinksLesen(p.form), LinksLesen(a.form));
    EXPECT_EQ(p.form.EinText(0), "4");
}

// One step as the step-by-step definition says: each digit above v written in turn and
// the cell's three units asked; a digit that repeats something is written over with "".
void ZiffernEinzelnProbieren(frmSudoku& form, int16_t I, int16_t v) {
    const int16_t Reihe = cIndexReihe(I), Spalte = cIndexSpalte(I);
    const int16_t Block = FeldErmitteln(Reihe, Spalte);
    form.EinTextSetzen(I, "");
    for (int d = std::max<int>(v, 0) + 1; d <= 9; ++d) {
        form.EinTextSetzen(I, std::string(1, static_cast<char>('0' + d)));
        if (SudokuTest(form, "R", Reihe) != kKonflikt && SudokuTest(form, "S", Spalte) != kKonflikt &&
            SudokuTest(form, "F", Block) != kKonflikt)
            return;
        form.EinTextSetzen(I, "");
    }
}

// The step writes the digit it finds at once: on boards with repeats, odd texts and every
// present value of the cell, with the box checked and not, it must leave the window as
// the digit-by-digit trials do: texts, colours, lights and unit tables.
TEST(Probieren, EinSchrittWieZiffernEinzelnProbiert) {
    const char* texte[] = {"",  "",  "",  "",  "1", "2",  "3",   "4",  "5",
                           "6", "7", "8", "9", "0", "-3", "abc", "2.5"};
    std::mt19937 zufall(20261213);
    int verglichen = 0, leer = 0;
    for (int brett = 0; brett < 400; ++brett) {
        Fenster schnell, einzeln;
        const bool pruefen = brett % 2 == 0;
        for (Fenster* f : {&schnell, &einzeln}) f->form.chkPruefenSetzen(pruefen ? 1 : 0);
        std::uniform_int_distribution<int> text(0, std::size(texte) - 1);
        for (int z = 0; z < 81; ++z) {
            const char* t = texte[zufall() % 3 == 0 ? 0 : text(zufall)];
            for (Fenster* f : {&schnell, &einzeln}) f->form.EinTextSetzen(z, t);
        }
        const int16_t I = static_cast<int16_t>(zufall() % 81);
        const int16_t v = schnell.form.EinWert(I);
        ZiffernProbieren(schnell.form, I, v);
        ZiffernEinzelnProbieren(einzeln.form, I, v);
        ++verglichen;
        leer += schnell.form.EinText(I).empty();
        for (int z = 0; z < 81; ++z) {
            ASSERT_EQ(schnell.form.EinText(z), einzeln.form.EinText(z))
                << "board " << brett << ", cell " << z;
            ASSERT_EQ(schnell.form.EinFarbe(z), einzeln.form.EinFarbe(z))
                << "board " << brett << ", cell " << z;
        }
        for (int j = 0; j < 9; ++j) {
            ASSERT_EQ(schnell.form.AmpleReihe(j), einzeln.form.AmpleReihe(j)) << "board " << brett;
            ASSERT_EQ(schnell.form.AmpleZeile(j), einzeln.form.AmpleZeile(j)) << "board " << brett;
            ASSERT_EQ(schnell.form.AmpleBlock(j), einzeln.form.AmpleBlock(j)) << "board " << brett;
        }
        ASSERT_EQ(schnell.form.AmplenAktuell(), einzeln.form.AmplenAktuell()) << "board " << brett;
        ASSERT_EQ(schnell.form.TabReihe(), einzeln.form.TabReihe()) << "board " << brett;
        ASSERT_EQ(schnell.form.TabSpalte(), einzeln.form.TabSpalte()) << "board " << brett;
        ASSERT_EQ(schnell.form.TabFeld(), einzeln.form.TabFeld()) << "board " << brett;
    }
    // Both outcomes occur often: a digit found, and the cell left empty.
    EXPECT_GT(leer, 40);
    EXPECT_LT(leer, verglichen - 40);
}

}  // namespace
