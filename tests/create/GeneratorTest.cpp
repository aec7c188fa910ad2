// SPDX-License-Identifier: GPL-3.0-or-later
// "Erstellen": levels and given counts, the givens against the completed grid,
// the draws as the button makes them, a fixed first puzzle after start, and a
// search that is cancelled or fails.
#include <gtest/gtest.h>

#include <set>

#include "Brett.h"
#include "Ereignistabelle.h"
#include "Farben.h"
#include "Generator.h"

namespace {

// Rows, columns and blocks of an 81-character line each hold 1..9 once.
bool GueltigeLoesung(const std::string& g) {
    for (int u = 0; u < 9; ++u) {
        std::set<char> reihe, spalte, block;
        for (int k = 0; k < 9; ++k) {
            reihe.insert(g[u * 9 + k]);
            spalte.insert(g[k * 9 + u]);
            block.insert(g[(u / 3 * 3 + k / 3) * 9 + u % 3 * 3 + k % 3]);
        }
        for (const auto* s : {&reihe, &spalte, &block})
            if (s->size() != 9 || s->count('.')) return false;
    }
    return true;
}

bool Permutation(const std::string& reihe) {
    return std::set<char>(reihe.begin(), reihe.end()) ==
           std::set<char>{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
}

// A window whose clock records the left grid at every read: the last read before the
// blanking is the generator's reseed, so that record is the completed grid.
struct Erzeuger : Fenster {
    std::string vollstaendig;
    int uhrLesungen = 0;
    Erzeuger() {
        plattform.uhrFunktion = [this] {
            ++uhrLesungen;
            vollstaendig = LinksLesen(form);
            return plattform.uhr;
        };
    }
};

TEST(Generator, StufenGebenVorgabenAusDerLoesung) {
    struct Fall {
        int16_t listIndex;
        int vorgaben;
    } faelle[] = {{0, 30}, {1, 25}, {2, 20}, {-1, 20}};
    for (const Fall& fall : faelle) {
        Erzeuger e;
        e.form.lstStufeSetzen(fall.listIndex);
        for (int runde = 0; runde < 5; ++runde) {  // later creations go on from the carried-over state
            e.plattform.uhr = 1000 + 7 * runde;
            cmdErstellen_Click(e.form);
            ASSERT_TRUE(GueltigeLoesung(e.vollstaendig)) << e.vollstaendig;
            int gefuellt = 0;
            for (int i = 0; i < 81; ++i) {
                bool gegeben = !e.form.AusText(i).empty();
                gefuellt += gegeben;
                EXPECT_EQ(e.form.EinText(i), e.form.AusText(i)) << i;
                EXPECT_EQ(e.form.EinFarbe(i), gegeben ? kGegeben : kFensterHintergrund) << i;
                if (gegeben) {
                    EXPECT_EQ(e.form.AusText(i), std::string(1, e.vollstaendig[i])) << i;
                }
            }
            EXPECT_EQ(gefuellt, fall.vorgaben) << "Stufe " << fall.listIndex;
            EXPECT_FALSE(e.form.AusText(80).empty());
            EXPECT_EQ(e.form.lblZeit(), "");
            EXPECT_FALSE(e.form.cmdAbbruchSichtbar());
        }
    }
}

// Replays the draws from a copy of the generator: the top row takes each digit
// floor(r*9+1) unless row 1 already holds it; after the reseed from the clock,
// positions floor(r*80) blank n + 1 distinct cells.
TEST(Generator, ZiehungenWieDerKnopfSieMacht) {
    for (uint32_t saat : {1u, 77u, 4242u}) {
        Erzeuger e;
        e.form.zufall.Saeen(saat);
        Zufall kopie = e.form.zufall;
        long ziehungen = 0;
        e.plattform.beiEreignissen = [&](long) { ziehungen += !e.form.cmdAbbruchSichtbar(); };
        e.plattform.uhr = 50000 + saat;
        cmdErstellen_Click(e.form);

        std::string reihe;
        long erwarteteZiehungen = 0;
        while (reihe.size() < 9) {
            char d = static_cast<char>('0' + ZifferAus(kopie.Ziehen()));
            ++erwarteteZiehungen;
            if (reihe.find(d) == std::string::npos) reihe.push_back(d);
        }
        EXPECT_EQ(e.vollstaendig.substr(0, 9), reihe);
        EXPECT_TRUE(Permutation(reihe));
        EXPECT_EQ(ziehungen, erwarteteZiehungen) << "one event processing before every draw";
        EXPECT_GT(ziehungen, 9) << "this seed should make the row draw again";

        kopie.Saeen(50000 + saat);
        std::string leer = e.vollstaendig;
        for (int k = 0; k <= 50;) {
            int p = PositionAus(kopie.Ziehen());
            if (leer[p] != '.') leer[p] = '.', ++k;
        }
        EXPECT_EQ(LinksLesen(e.form), leer) << "Saat " << saat;
    }
}

TEST(Generator, ErsteErstellungNachStartIstFest) {
    Erzeuger a, b;
    a.plattform.uhr = 100;
    b.plattform.uhr = 80000;
    cmdErstellen_Click(a.form);
    cmdErstellen_Click(b.form);
    EXPECT_EQ(a.vollstaendig, b.vollstaendig);
    EXPECT_NE(LinksLesen(a.form), LinksLesen(b.form)) << "the blanking follows the clock";
    std::string erste = a.vollstaendig;
    cmdErstellen_Click(a.form);
    EXPECT_NE(a.vollstaendig.substr(0, 9), erste.substr(0, 9)) << "the second creation draws on";
}

// The search ends early; the creation stops there, clears the label, hides the
// button and touches neither grid any more. A later creation works as usual.
TEST(Generator, AbgebrocheneOderGescheiterteSucheEndet) {
    enum class Ende { Abbruch, Fehler };
    for (Ende ende : {Ende::Abbruch, Ende::Fehler}) {
        Erzeuger e;
        EreignistabelleVerdrahten(e.form);
        std::string rechtsBeimStart, linksBeimEnde;
        long schritte = 0;
        e.plattform.beiEreignissen = [&](long) {
            if (!e.form.cmdAbbruchSichtbar()) return;  // still drawing the top row
            if (++schritte == 1 && ende == Ende::Fehler) {
                // Column 1 gets the six digits missing from block 1's top row: cell 9 has no candidate.
                std::string frei = "123456789";
                for (int i = 0; i < 3; ++i) frei.erase(frei.find(e.form.EinText(i)[0]), 1);
                for (int k = 0; k < 6; ++k) {
                    e.form.AusTextSetzen(27 + 9 * k, std::string(1, frei[k]));
                    e.form.EinTextSetzen(27 + 9 * k, std::string(1, frei[k]));
                }
            }
            if (schritte == 1) {
                for (int i = 0; i < 81; ++i) rechtsBeimStart += e.form.AusText(i) + "|";
            }
            if (schritte == 1 && ende == Ende::Abbruch) e.form.Klick(Knopf::cmdAbbruch);
            linksBeimEnde = LinksLesen(e.form);
        };
        e.form.Klick(Knopf::cmdErstellen);

        std::string rechts;
        for (int i = 0; i < 81; ++i) rechts += e.form.AusText(i) + "|";
        EXPECT_EQ(rechts, rechtsBeimStart);
        EXPECT_NE(LinksLesen(e.form).find('.'), std::string::npos) << "nothing completed";
        EXPECT_EQ(e.form.lblZeit(), "");
        EXPECT_FALSE(e.form.cmdAbbruchSichtbar());
        if (ende == Ende::Abbruch) {
            EXPECT_EQ(LinksLesen(e.form), linksBeimEnde);
        }

        e.plattform.beiEreignissen = nullptr;
        e.form.Klick(Knopf::cmdErstellen);
        int gefuellt = 0;
        for (int i = 0; i < 81; ++i) gefuellt += !e.form.AusText(i).empty();
        EXPECT_EQ(gefuellt, 30);
    }
}

}  // namespace

namespace {

// Typing the same digit into two cells of the top row while it is drawn leaves no
// digit for the cell being drawn: the creation stops instead of drawing for ever.
TEST(Generator, GetippteWiederholungInDerOberenReiheHaeltAn) {
    Fenster f;
    EreignistabelleVerdrahten(f.form);
    f.plattform.beiEreignissen = [&](long n) {
        if (n == 2) {
            f.form.EinTextSetzen(7, "5");
            f.form.EinTextSetzen(8, "5");
        }
        if (n == 10'000) {
            ADD_FAILURE() << "the creation kept drawing";
            f.form.EinTextSetzen(8, "");  // let it finish
        }
    };
    f.form.Klick(Knopf::cmdErstellen);
    EXPECT_LT(f.plattform.ereignisAufrufe, 10);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(f.form.AusText(i), "") << i;  // nothing was copied or searched
}

}  // namespace
