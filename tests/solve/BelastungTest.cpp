// SPDX-License-Identifier: GPL-3.0-or-later
// The fast path under stress: boards whose dead ends a search in index order would
// enumerate for ever, and hard puzzles with the user's own digits typed in. Nothing
// here may fall back to the step engine, and every answer must come well inside the
// node budget. The slowest search of each kind is printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "AufgabeAusZeile.h"
#include "Ausschlussverfahren.h"
#include "Belastungsbretter.h"
#include "Brettbefehle.h"
#include "Getippt.h"
#include "Indexfolge.h"
#include "Loesertest.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"

namespace {

// Search nodes the pure search spends on the first completion of a clean board.
long Knoten(const std::string& zeile, bool wiederholungSperrt, bool& hatLoesung) {
    Suchbudget budget(Fenster().form.knotenbudget);
    std::optional<Suchstand> anfang = Suchstand::Anfang(AufgabeAusZeile(zeile, wiederholungSperrt));
    hatLoesung = anfang && ErsteVervollstaendigung(*anfang, budget);
    return budget.Verbraucht();
}

// One run of a solver on a board set up by `aufbau`; true when the fast path answered.
// Should the step engine take over, it is cancelled at once.
template <typename Aufbau>
bool SchnellBeantwortet(bool ausschluss, Aufbau aufbau, std::string& label) {
    Fenster f;
    aufbau(f.form);
    const long hoechstens = SchnelleEreignisse(f.form);
    f.plattform.beiEreignissen = [&](long n) {
        if (n > hoechstens) cmdAbbruch_Click(f.form);
    };
    if (ausschluss)
        Ausschlussverfahren(f.form);
    else
        Probieren(f.form);
    label = f.form.lblZeit();
    return f.plattform.ereignisAufrufe <= hoechstens;
}

TEST(Belastung, FallenInSpaetenEinheiten) {
    const std::vector<std::string> bretter = Belastungsbretter(3000);
    long langsamste = 0;
    for (const std::string& brett : bretter) {
        SCOPED_TRACE(brett);
        bool hatLoesung = true;
        long knoten = Knoten(brett, false, hatLoesung);
        EXPECT_FALSE(hatLoesung);
        langsamste = std::max(langsamste, knoten);
    }
    std::printf("%zu trap boards: the slowest search took %ld nodes\n", bretter.size(), langsamste);
    EXPECT_LT(langsamste, Fenster().form.knotenbudget / 20);

    for (size_t k = 0; k < 40; ++k)
        for (bool ausschluss : {true, false}) {
            std::string label;
            EXPECT_TRUE(SchnellBeantwortet(
                ausschluss,
                [&](frmSudoku& form) {
                    RechtsSchreiben(form, bretter[k]);
                    cmdAusEin_Click(form);
                },
                label))
                << bretter[k];
            EXPECT_NE(label.rfind("Lösung nach", 0), 0u) << bretter[k];
        }
}

// The hard puzzles with 1, 5 or 20 of the user's digits typed into free cells, right
// ones or any digit, in the window as a user leaves them.
TEST(Belastung, HarteMitGetipptenZiffern) {
    std::mt19937 zufall(77);
    int laeufe = 0;
    for (const Puzzle& p : PuzzlesatzLesen("hard"))
        for (int getippt : {1, 5, 20})
            for (bool richtig : {true, false})
                for (bool ausschluss : {true, false}) {
                    const auto tippen = Getippt(p.vorgaben, *p.loesung, getippt, richtig, zufall);
                    std::string label;
                    EXPECT_TRUE(SchnellBeantwortet(
                        ausschluss,
                        [&](frmSudoku& form) {
                            RechtsSchreiben(form, p.vorgaben);
                            cmdAusEin_Click(form);
                            for (auto [i, d] : tippen) form.EinTextSetzen(i, std::string(1, d));
                        },
                        label))
                        << "hard line " << p.zeile << ", " << getippt << " typed";
                    ++laeufe;
                }
    EXPECT_EQ(laeufe, 25 * 12);
}

}  // namespace
