// SPDX-License-Identifier: GPL-3.0-or-later
// The trial solver: its six ends, what counts as a given for it, and unreadable texts.
#include <gtest/gtest.h>

#include "Ausschlussverfahren.h"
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
        EXPECT_EQ(LinksLesen(f.form), "." + std::string(kErstesGitter).substr(1));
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

}  // namespace
