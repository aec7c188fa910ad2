// Both solvers against known first completions: puzzles from the general set
// that plain backtracking finishes in few placements. The candidate search must
// also make exactly the recorded number of forward placements.
#include <gtest/gtest.h>

#include <sstream>

#include "Ausschlussverfahren.h"
#include "Loesertest.h"
#include "Probieren.h"

namespace {

struct Fall {
    std::string puzzle, loesung;
    long knoten;  // forward placements of the search, from general.csv
};

// Puzzles with one solution and at most kMaxKnoten placements, in file order.
std::vector<Fall> KleineFaelle() {
    constexpr long kMaxKnoten = 3000;
    constexpr size_t kAnzahl = 36;
    const auto puzzles = DatenZeilen("general.txt");
    const auto loesungen = DatenZeilen("general.solutions.txt");
    const auto tabelle = DatenZeilen("general.csv");
    std::vector<Fall> faelle;
    for (size_t z = 1; z < tabelle.size() && faelle.size() < kAnzahl; ++z) {
        std::stringstream zeile(tabelle[z]);
        std::string idx, quelle, vorgaben, loesungenAnzahl, knoten;
        std::getline(zeile, idx, ',');
        std::getline(zeile, quelle, ',');
        std::getline(zeile, vorgaben, ',');
        std::getline(zeile, loesungenAnzahl, ',');
        std::getline(zeile, knoten, ',');
        size_t n = std::stoul(idx) - 1;
        if (loesungenAnzahl == "1" && std::stol(knoten) <= kMaxKnoten)
            faelle.push_back({puzzles.at(n), loesungen.at(n), std::stol(knoten)});
    }
    return faelle;
}

TEST(LoeserVergleich, BeideLoeserFindenDieErsteVervollstaendigung) {
    const auto faelle = KleineFaelle();
    ASSERT_GE(faelle.size(), 30u);
    for (const Fall& fall : faelle) {
        Fenster a;
        PuzzleSetzen(a.form, fall.puzzle);
        // A forward placement is the only step that fills one more left cell.
        long vorwaerts = 0;
        int belegt = a.form.EinBelegt().anzahl();
        auto zaehlen = [&] {
            int jetzt = a.form.EinBelegt().anzahl();
            vorwaerts += jetzt == belegt + 1;
            belegt = jetzt;
        };
        a.plattform.beiEreignissen = [&](long) { zaehlen(); };
        Ausschlussverfahren(a.form, Suchweg::Schritte);  // the step engine, whose steps are counted
        zaehlen();
        EXPECT_EQ(LinksLesen(a.form), fall.loesung) << fall.puzzle;
        EXPECT_EQ(vorwaerts, fall.knoten) << fall.puzzle;

        Fenster p;
        PuzzleSetzen(p.form, fall.puzzle);
        Probieren(p.form, Suchweg::Schritte);
        EXPECT_EQ(LinksLesen(p.form), fall.loesung) << fall.puzzle;
        EXPECT_EQ(p.form.lblZeit(), "Lösung nach: 00:00:00");
    }
}

}  // namespace
