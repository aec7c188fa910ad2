// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate search: its three ends, the cancel button, the clock, and
// reactions that run nested inside its event processing.
#include <gtest/gtest.h>

#include "Ausschlussverfahren.h"
#include "Farben.h"
#include "Loesertest.h"
#include "Puzzlesammlung.h"
#include "Schrittweise.h"

namespace {

TEST(Ausschlussverfahren, LeereGitterGebenDasErsteGitter) {
    Fenster f;
    f.form.EinTextSetzen(0, "5");  // lights computed once: yellow and red
    f.form.EinTextSetzen(0, "");
    Command2_Click(f.form);
    EXPECT_EQ(LinksLesen(f.form), kErstesGitter);
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
    EXPECT_FALSE(f.form.cmdAbbruchSichtbar());
    EXPECT_EQ(f.form.chkPruefen(), 1);
    EXPECT_EQ(f.form.Abbruch, 0);
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(f.form.AmpleReihe(j), kGruen);
        EXPECT_EQ(f.form.AmpleZeile(j), kGruen);
        EXPECT_EQ(f.form.AmpleBlock(j), kGruen);
    }
}

TEST(Ausschlussverfahren, TestpuzzleWirdGeloest) {
    Fenster f;
    PuzzleSetzen(f.form, kTestpuzzle);
    Command2_Click(f.form);
    EXPECT_TRUE(AlleEinheitenGeloest(f.form)) << LinksLesen(f.form);
    EXPECT_TRUE(StimmtMitVorgaben(f.form, kTestpuzzle)) << LinksLesen(f.form);
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(f.form.AusText(i),
                  std::string(kTestpuzzle[i] == '.' ? "" : std::string(1, kTestpuzzle[i])));
}

TEST(Ausschlussverfahren, AlleZellenGegeben) {
    Fenster f;
    PuzzleSetzen(f.form, kErstesGitter);
    Schrittweise(f.form, Ausschlussverfahren);  // events at every iteration, givens included
    EXPECT_EQ(LinksLesen(f.form), kErstesGitter);
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
    EXPECT_EQ(f.plattform.ereignisAufrufe, 81);
}

TEST(Ausschlussverfahren, AbbrechenLaesstDieTeilfuellung) {
    Fenster f;
    f.form.EinTextSetzen(0, "5");
    f.form.EinTextSetzen(0, "");
    const uint32_t vorher = f.form.AmpleReihe(0);
    f.plattform.beiEreignissen = [&](long n) {
        if (n == 100) cmdAbbruch_Click(f.form);
    };
    Schrittweise(f.form, Ausschlussverfahren);  // interrupted mid-run
    EXPECT_EQ(f.plattform.ereignisAufrufe, 100);
    EXPECT_EQ(f.form.lblZeit(), "Lösung abgebrochen");
    EXPECT_FALSE(f.form.cmdAbbruchSichtbar());
    EXPECT_EQ(f.form.chkPruefen(), 0);
    EXPECT_EQ(f.form.Abbruch, -1);
    int gefuellt = f.form.EinBelegt().anzahl();
    EXPECT_GT(gefuellt, 0);
    EXPECT_LT(gefuellt, 81);
    EXPECT_EQ(f.form.AmpleReihe(0), vorher);
}

// Boards that end in the failure path: right grid, left grid.
TEST(Ausschlussverfahren, FehlerhafteDaten) {
    struct Fall {
        const char* name;
        std::string rechts, links;
    };
    const std::string leer(81, '.');
    const std::string ohneKandidat = PuzzlesatzLesen("unsolvable").at(0).vorgaben;
    const std::string falscheVorgabe = PuzzlesatzLesen("unsolvable").at(1).vorgaben;
    const Fall faelle[] = {
        {"cell 0 without a candidate", ohneKandidat, ohneKandidat},
        {"no completion", falscheVorgabe, falscheVorgabe},
        {"cell 0 typed but not given", leer, "5" + leer.substr(1)},
    };
    for (const Fall& fall : faelle) {
        Fenster f;
        RechtsSchreiben(f.form, fall.rechts);
        LinksSchreiben(f.form, fall.links);
        Command2_Click(f.form);
        EXPECT_EQ(f.form.lblZeit(), "Fehlerhafte Daten") << fall.name;
        EXPECT_FALSE(f.form.cmdAbbruchSichtbar()) << fall.name;
        EXPECT_EQ(f.form.chkPruefen(), 1) << fall.name;
        EXPECT_TRUE(StimmtMitVorgaben(f.form, fall.rechts)) << fall.name;
    }
}

TEST(Ausschlussverfahren, LinksGetippteZiffernOhneVorgabeWerdenUeberschrieben) {
    Fenster f;
    f.form.EinTextSetzen(40, "1");  // not copied to the right grid: a free cell
    Command2_Click(f.form);
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
    EXPECT_TRUE(AlleEinheitenGeloest(f.form)) << LinksLesen(f.form);
}

TEST(Ausschlussverfahren, UeberlaufLinksIstFehlerhaft) {
    {
        Fenster f;
        f.form.EinTextSetzen(3, "-99999");
        Command2_Click(f.form);
        EXPECT_EQ(f.form.lblZeit(), "Fehlerhafte Daten");
        EXPECT_EQ(f.plattform.ereignisAufrufe, 0);
    }
    {
        Fenster f;  // typed while the search runs: the next write notices it
        f.plattform.beiEreignissen = [&](long n) {
            if (n == 10) f.form.EinTextSetzen(70, "-1e10");
        };
        Schrittweise(f.form, Ausschlussverfahren);  // interrupted mid-run
        EXPECT_EQ(f.form.lblZeit(), "Fehlerhafte Daten");
        EXPECT_EQ(f.plattform.ereignisAufrufe, 10);
    }
}

TEST(Ausschlussverfahren, VorgabeInZelle0BleibtTrotzAlterListe) {
    Fenster f;
    // Cells 0 and 1 given; cell 2 sees 1 and 2 in its row and 3..9 in its column.
    std::string brett(81, '.');
    brett[0] = '1';
    brett[1] = '2';
    const int spalte3[] = {11, 20, 29, 38, 47, 56, 65};
    for (int k = 0; k < 7; ++k) brett[spalte3[k]] = static_cast<char>('3' + k);
    PuzzleSetzen(f.form, brett);
    f.form.Kandidaten[0] = "3456789";  // left over from a run in which cell 0 was free
    Command2_Click(f.form);
    EXPECT_EQ(f.form.EinText(0), "1");
    EXPECT_EQ(LinksLesen(f.form), brett);
    EXPECT_EQ(f.form.lblZeit(), "Fehlerhafte Daten");
}

TEST(Ausschlussverfahren, GetippteZifferImLauf) {
    Fenster f;
    // At the top of the third iteration cells 0 and 1 hold 1 and 2; a 3 typed into
    // cell 0 enters the tables, so cell 2 takes the 1.
    f.plattform.beiEreignissen = [&](long n) {
        if (n == 3) f.form.EinTextSetzen(0, "3");
    };
    Schrittweise(f.form, Ausschlussverfahren);  // interrupted mid-run
    EXPECT_EQ(LinksLesen(f.form).substr(0, 9), "321456789");
    EXPECT_TRUE(AlleEinheitenGeloest(f.form)) << LinksLesen(f.form);
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
}

// A second start inside the run's event processing has counters of its own: it
// meets cell 1, filled by the outer run but not given, with an empty list and
// fails at once without a write; the outer run then goes on undisturbed.
TEST(Ausschlussverfahren, ZweiterStartImLauf) {
    Fenster ohne;
    PuzzleSetzen(ohne.form, kTestpuzzle);
    Command2_Click(ohne.form);

    Fenster f;
    PuzzleSetzen(f.form, kTestpuzzle);
    std::string innenLabel;
    f.plattform.beiEreignissen = [&](long n) {
        if (n == 200) {
            Command2_Click(f.form);
            innenLabel = f.form.lblZeit();
        }
    };
    Schrittweise(f.form, Ausschlussverfahren);  // a run long enough for a second start
    EXPECT_EQ(innenLabel, "Fehlerhafte Daten");
    EXPECT_EQ(LinksLesen(f.form), LinksLesen(ohne.form));
    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
    EXPECT_FALSE(f.form.cmdAbbruchSichtbar());
}

}  // namespace
