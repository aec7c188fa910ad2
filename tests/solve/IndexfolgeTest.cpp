// SPDX-License-Identifier: GPL-3.0-or-later
// The index-order answers of the fast path, without any window: against the known
// first completions of the puzzle sets, and against the plain searches of
// Messlatte.h on random boards of every kind the solvers build (repeated and empty
// givens, blocked units, boards cut off after a cell, resumed searches).
#include <gtest/gtest.h>

#include <random>

#include "AufgabeAusZeile.h"
#include "Brett.h"
#include "Indexfolge.h"
#include "Messlatte.h"
#include "Puzzlesammlung.h"

namespace {

std::optional<Gitter> Erste(const Aufgabe& aufgabe, Suchbudget& budget) {
    std::optional<Suchstand> anfang = Suchstand::Anfang(aufgabe);
    if (!anfang) return std::nullopt;
    return ErsteVervollstaendigung(*anfang, budget);
}

TEST(Indexfolge, ErsteVervollstaendigungDerPuzzleSaetze) {
    for (const char* name : {"general", "hard", "unsolvable", "extreme"}) {
        for (const Puzzle& p : PuzzlesatzLesen(name)) {
            SCOPED_TRACE(std::string(name) + " line " + std::to_string(p.zeile));
            Suchbudget budget(1'000'000);
            std::optional<Gitter> loesung = Erste(AufgabeAusZeile(p.vorgaben), budget);
            ASSERT_EQ(loesung.has_value(), p.loesung.has_value());
            if (!loesung) continue;
            std::string zeile = p.vorgaben;
            for (int z = 0; z < 81; ++z)
                if (zeile[z] == '.') zeile[z] = static_cast<char>('0' + (*loesung)[z]);
            EXPECT_EQ(zeile, *p.loesung);
        }
    }
}

// Random boards: a relabelled solved grid with some of its digits kept, some of them
// then changed (repeats, boards without completion) or emptied of meaning (a given
// that counts for nothing), and the variables possibly cut off after a cell.
struct Zufallsbrett {
    MesslattenBrett messlatte;
    Aufgabe aufgabe;
};

Zufallsbrett ZufallsbrettBauen(std::mt19937& zufall, const std::vector<Puzzle>& satz) {
    const std::string& gitter = *satz[zufall() % satz.size()].loesung;
    std::string ziffern = "123456789";
    std::shuffle(ziffern.begin(), ziffern.end(), zufall);
    Zufallsbrett b;
    int behalten = 12 + static_cast<int>(zufall() % 30);
    int grenze = zufall() % 3 == 0 ? static_cast<int>(zufall() % 82) : 81;
    for (int z = 0; z < 81; ++z) {
        bool fest = static_cast<int>(zufall() % 81) < behalten;
        b.messlatte.variabel[z] = !fest && z < grenze;
        if (fest) b.messlatte.ziffer[z] = static_cast<int8_t>(ziffern[gitter[z] - '1'] - '0');
    }
    for (int k = static_cast<int>(zufall() % 3); k > 0; --k) {
        int z = static_cast<int>(zufall() % 81);
        if (!b.messlatte.variabel[z]) b.messlatte.ziffer[z] = static_cast<int8_t>(zufall() % 10);
    }
    b.messlatte.wiederholungSperrt = zufall() % 2 == 0;
    Zellmenge variablen;
    for (int z = 0; z < 81; ++z) variablen.setzen(z, b.messlatte.variabel[z]);
    b.aufgabe = AufgabeBauen(b.messlatte.ziffer, variablen, b.messlatte.wiederholungSperrt);
    return b;
}

TEST(Indexfolge, ErsteVervollstaendigungWieDieEinfacheSuche) {
    std::mt19937 zufall(20261213);
    const std::vector<Puzzle> satz = PuzzlesatzLesen("general");
    int verglichen = 0, ohneLoesung = 0;
    for (int n = 0; n < 3000; ++n) {
        Zufallsbrett b = ZufallsbrettBauen(zufall, satz);
        MesslattenAntwort erwartet = MesslatteErste(b.messlatte, 200'000);
        if (!erwartet.fertig) continue;
        Suchbudget budget(1'000'000);
        std::optional<Gitter> loesung = Erste(b.aufgabe, budget);
        ASSERT_EQ(loesung, erwartet.loesung) << "board " << n;
        ++verglichen;
        ohneLoesung += !loesung;
    }
    EXPECT_GT(verglichen, 2000);
    EXPECT_GT(ohneLoesung, 100);  // the boards without completion are well represented
    EXPECT_LT(ohneLoesung, verglichen - 100);
}

TEST(Indexfolge, FortsetzenWieDieEinfacheSuche) {
    std::mt19937 zufall(1312);
    const std::vector<Puzzle> satz = PuzzlesatzLesen("general");
    int verglichen = 0, gefunden = 0;
    for (int n = 0; n < 3000; ++n) {
        Zufallsbrett b = ZufallsbrettBauen(zufall, satz);
        // Where a search may stand: a prefix of distinct digits along the variables, each
        // a candidate at its cell, and for each variable up to there the digits still to try.
        Fortsetzung f;
        MesslattenSuche vorsatz(b.messlatte, 1);
        f.ab = 0;
        for (int z = 0; z < 81; ++z) {
            if (!b.messlatte.variabel[z]) continue;
            f.ab = z;
            f.optionen[z] = static_cast<uint16_t>(zufall() % 512);
            std::vector<int> moeglich;
            for (int d = 1; d <= 9; ++d)
                if (vorsatz.Kandidat(z, d)) moeglich.push_back(d);
            if (moeglich.empty() || zufall() % 12 == 0) break;
            f.ziffer[z] = static_cast<int8_t>(moeglich[zufall() % moeglich.size()]);
            vorsatz.Setzen(z, f.ziffer[z], +1);
        }
        MesslattenAntwort erwartet = MesslatteFortsetzen(b.messlatte, f.ziffer, f.optionen, f.ab, 200'000);
        if (!erwartet.fertig) continue;
        Suchbudget budget(1'000'000);
        std::optional<Fortgesetzt> fund;
        try {
            fund = Fortsetzen(b.aufgabe, f, budget);
        } catch (const SuchbudgetErschoepft&) {
            std::string d;
            for (int z = 0; z < 81; ++z) {
                d += b.messlatte.variabel[z] ? 'v' : char('0' + b.messlatte.ziffer[z]);
            }
            std::string pz;
            for (int z = 0; z < 81; ++z) {
                pz += char('0' + f.ziffer[z]);
            }
            std::string op;
            for (int z = 0; z < 81; ++z) {
                op += std::to_string(f.optionen[z]) + ",";
            }
            FAIL() << "budget board " << n << " messlatte steps " << erwartet.schritte << "\n"
                   << d << "\n"
                   << pz << "\nab " << f.ab << " sperrt " << b.messlatte.wiederholungSperrt << "\n"
                   << op;
        }
        ASSERT_EQ(fund.has_value(), erwartet.loesung.has_value()) << "board " << n;
        if (fund) {
            ASSERT_EQ(fund->loesung, *erwartet.loesung) << "board " << n;
            // It resumed where the solution first leaves the held digits or takes an option.
            EXPECT_TRUE(f.optionen[fund->bei] & (1u << (fund->loesung[fund->bei] - 1)));
            for (int z = 0; z < fund->bei; ++z) EXPECT_EQ(fund->loesung[z], f.ziffer[z]) << "board " << n;
            ++gefunden;
        }
        ++verglichen;
    }
    EXPECT_GT(verglichen, 2000);
    EXPECT_GT(gefunden, 300);
    EXPECT_LT(gefunden, verglichen - 300);
}

TEST(Indexfolge, BudgetEndetDieSuche) {
    Suchbudget budget(3);
    EXPECT_THROW(Erste(AufgabeAusZeile(std::string(81, '.')), budget), SuchbudgetErschoepft);
}

}  // namespace
