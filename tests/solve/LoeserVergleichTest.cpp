// SPDX-License-Identifier: GPL-3.0-or-later
// Both solvers against known first completions: puzzles from the general set
// that plain backtracking finishes in few placements. The candidate search must
// also make exactly the recorded number of forward placements.
#include <gtest/gtest.h>

#include "Ausschlussverfahren.h"
#include "Loesertest.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"
#include "Schrittweise.h"

namespace {

// Puzzles with one solution and at most a few thousand placements, in file order.
std::vector<Puzzle> KleineFaelle() {
    std::vector<Puzzle> faelle;
    for (const Puzzle& p : PuzzlesatzLesen("general"))
        if (p.loesungen == "1" && p.schritte >= 0 && p.schritte <= 3000 && faelle.size() < 36)
            faelle.push_back(p);
    return faelle;
}

TEST(LoeserVergleich, BeideLoeserFindenDieErsteVervollstaendigung) {
    const auto faelle = KleineFaelle();
    ASSERT_GE(faelle.size(), 30u);
    for (const Puzzle& fall : faelle) {
        Fenster a;
        PuzzleSetzen(a.form, fall.vorgaben);
        // A forward placement is the only step that fills one more left cell.
        long vorwaerts = 0;
        int belegt = a.form.EinBelegt().anzahl();
        auto zaehlen = [&] {
            int jetzt = a.form.EinBelegt().anzahl();
            vorwaerts += jetzt == belegt + 1;
            belegt = jetzt;
        };
        a.plattform.beiEreignissen = [&](long) { zaehlen(); };
        Schrittweise(a.form, Ausschlussverfahren);  // the step engine, whose steps are counted
        zaehlen();
        EXPECT_EQ(LinksLesen(a.form), *fall.loesung) << fall.vorgaben;
        EXPECT_EQ(vorwaerts, fall.schritte) << fall.vorgaben;

        Fenster p;
        PuzzleSetzen(p.form, fall.vorgaben);
        Schrittweise(p.form, Probieren);
        EXPECT_EQ(LinksLesen(p.form), *fall.loesung) << fall.vorgaben;
        EXPECT_EQ(p.form.lblZeit(), "Lösung nach: 00:00:00");
    }
}

}  // namespace
