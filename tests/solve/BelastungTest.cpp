// SPDX-License-Identifier: GPL-3.0-or-later
// The guided solvers under stress, on boards whose questions reach the guide's search:
// givens deleted on the left (holes), a typo that repeats a given, hard puzzles with
// the user's digits typed in, and traps for a search in index order. Every answer is
// checked, against the step engine wherever it ends within its cap, and the search
// nodes of the slowest run are asserted below a bound (and printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Ausschlussverfahren.h"
#include "Belastungsbretter.h"
#include "Brettbefehle.h"
#include "Einheiten.h"
#include "Getippt.h"
#include "Jagdbrett.h"
#include "Loesertest.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"
#include "Schrittweise.h"
#include "Wegweiser.h"

namespace {

// Far above what the slowest board found by the benchmark's hunt needs. It bounds the
// free search's own nodes only: those beside the clause solver's thread depend on its
// timing (Wegweiser::Knoten).
constexpr long kKnotenGrenze = 20'000;

// Event processings the step engine may take on a board before it is stopped and the
// guided run is checked against what any solution end must satisfy instead.
// SUDOKU_VERGLEICH_KNOTEN lowers it (the sanitizer build).
long Schrittgrenze() {
    const char* wert = std::getenv("SUDOKU_VERGLEICH_KNOTEN");
    return std::min(200'000L, wert ? std::atol(wert) : 200'000L);
}

struct Lauf {
    std::string label, links;
    long knoten = 0;
    bool zuLang = false;       // the step engine reached its cap and was stopped
    std::string endeVerletzt;  // for a solution: what a solution end must not show, if it does
};

// What every solution end of both solvers satisfies, however the board looked: the
// left texts of the givens are as before the run, and every free cell holds a digit
// that no cell of its units holds on the left.
std::string LoesungsendeVerletzt(const frmSudoku& form, const std::vector<std::string>& vorher) {
    for (int z = 0; z < 81; ++z) {
        if (form.AusBelegt().enthaelt(z)) {
            if (form.EinText(z) != vorher[z]) return "given " + std::to_string(z) + " changed";
            continue;
        }
        const int d = form.EinTabellenwert(z);
        if (d < 1 || d > 9 || form.EinText(z).size() != 1)
            return "cell " + std::to_string(z) + " holds no digit";
        for (uint8_t n : kNachbarnDerZelle[z])
            if (form.EinTabellenwert(n) == d) return "cell " + std::to_string(z) + " repeats its digit";
    }
    return {};
}

template <typename Aufbau>
Lauf Loesen(bool ausschluss, Aufbau aufbau, bool schrittweise = false, long schrittBudget = 0) {
    Fenster f;
    aufbau(f.form);
    std::vector<std::string> vorher;
    for (int z = 0; z < 81; ++z) vorher.push_back(f.form.EinText(z));
    bool zuLang = false;
    if (schrittweise) {
        f.plattform.beiEreignissen = [&](long n) {
            if (n > schrittBudget) {
                zuLang = true;
                f.form.Abbruch = -1;
            }
        };
        Schrittweise(f.form, ausschluss ? Ausschlussverfahren : Probieren);
    } else {
        ausschluss ? Ausschlussverfahren(f.form) : Probieren(f.form);
    }
    Lauf lauf{f.form.lblZeit(), LinksLesen(f.form), f.form.suchknoten, zuLang, {}};
    if (lauf.label.rfind("Lösung nach", 0) == 0) lauf.endeVerletzt = LoesungsendeVerletzt(f.form, vorher);
    return lauf;
}

// Checks a guided run against the step engine where that ends within `schritte` event
// processings; otherwise against what any solution end must satisfy. Returns its nodes.
template <typename Aufbau>
long Pruefen(bool ausschluss, Aufbau aufbau, long schritte, int& verglichen) {
    const Lauf gefuehrt = Loesen(ausschluss, aufbau);
    EXPECT_EQ(gefuehrt.endeVerletzt, "") << gefuehrt.links;
    const Lauf schrittweise = Loesen(ausschluss, aufbau, true, schritte);
    if (!schrittweise.zuLang) {
        ++verglichen;
        EXPECT_EQ(gefuehrt.label, schrittweise.label);
        EXPECT_EQ(gefuehrt.links, schrittweise.links);
    }
    return gefuehrt.knoten;
}

TEST(Belastung, FallenInSpaetenEinheiten) {
    const std::vector<std::string> bretter = Belastungsbretter(300);
    long langsamste = 0;
    int verglichen = 0;
    for (const std::string& brett : bretter)
        for (bool ausschluss : {true, false}) {
            SCOPED_TRACE(brett);
            auto aufbau = [&](frmSudoku& form) {
                RechtsSchreiben(form, brett);
                cmdAusEin_Click(form);
            };
            langsamste = std::max(langsamste, Pruefen(ausschluss, aufbau, 5'000, verglichen));
            EXPECT_NE(Loesen(ausschluss, aufbau).label.rfind("Lösung nach", 0), 0u);
        }
    std::printf(
        "%zu trap boards, %d runs compared with the step engine: the slowest run's search took %ld nodes\n",
        bretter.size(), verglichen, langsamste);
    EXPECT_GT(verglichen, 60);  // the traps the step engine meets early
    EXPECT_LT(langsamste, kKnotenGrenze);
}

// A given deleted on the left, or a given changed on both sides into a repeat of
// another: units that cannot hold every digit, where reasoning is weakest.
TEST(Belastung, LoecherUndWiederholteVorgaben) {
    for (bool ausschluss : {true, false}) {
        const Lauf lauf = Loesen(ausschluss, [&](frmSudoku& form) {
            LinksSchreiben(form, kLochBrett);
            cmdEinAus_Click(form);
            form.EinTextSetzen(kLochZelle, "");
        });
        EXPECT_EQ(lauf.label, ausschluss ? "Fehlerhafte Daten" : "Abbruch bei erster Prüfung -2");
        EXPECT_LT(lauf.knoten, kKnotenGrenze);
    }

    std::mt19937 zufall(1312);
    long langsamste = 0;
    int verglichen = 0, laeufe = 0;
    for (const Puzzle& p : PuzzlesatzLesen("hard"))
        for (int art = 0; art < 4; ++art)
            for (bool ausschluss : {true, false}) {
                std::vector<int> gegebene;
                for (int i = 0; i < 81; ++i)
                    if (p.vorgaben[i] != '.') gegebene.push_back(i);
                const int i = gegebene[zufall() % gegebene.size()];
                const std::string d(1, static_cast<char>('1' + zufall() % 9));
                SCOPED_TRACE("hard line " + std::to_string(p.zeile) + ", cell " + std::to_string(i) +
                             ", kind " + std::to_string(art) + ", digit " + d);
                auto aufbau = [&](frmSudoku& form) {
                    RechtsSchreiben(form, p.vorgaben);
                    cmdAusEin_Click(form);
                    if (art % 2 == 0) {
                        form.EinTextSetzen(i, "");  // a hole
                    } else {
                        form.AusTextSetzen(i, d);  // a typo on both sides
                        form.EinTextSetzen(i, d);
                    }
                    if (art >= 2) form.EinTextSetzen(gegebene[(i * 7) % gegebene.size()], "");  // and a hole
                };
                langsamste = std::max(langsamste, Pruefen(ausschluss, aufbau, Schrittgrenze(), verglichen));
                ++laeufe;
            }
    std::printf(
        "%d runs with holes and repeats, %d compared with the step engine: the slowest took %ld nodes\n",
        laeufe, verglichen, langsamste);
    EXPECT_LT(langsamste, kKnotenGrenze);
    EXPECT_GT(verglichen, laeufe / 10);  // most of these boards are beyond the step engine's cap
}

// The hard puzzles with 1, 5 or 20 of the user's digits typed into free cells, right
// ones or any digit, in the window as a user leaves them; and the trap with two typed
// digits that only together make the trial solver's search long.
TEST(Belastung, HarteMitGetipptenZiffern) {
    const Lauf falle = Loesen(false, [](frmSudoku& form) {
        RechtsSchreiben(form, kFalleInDerLetztenReihe);
        cmdAusEin_Click(form);
        form.EinTextSetzen(39, "1");
        form.EinTextSetzen(71, "9");
    });
    EXPECT_EQ(falle.label, "Abbruch bei erster Prüfung -2");
    EXPECT_LT(falle.knoten, kKnotenGrenze);

    std::mt19937 zufall(77);
    long langsamste = 0;
    int verglichen = 0, laeufe = 0;
    for (const Puzzle& p : PuzzlesatzLesen("hard"))
        for (int getippt : {1, 5, 20})
            for (bool richtig : {true, false})
                for (bool ausschluss : {true, false}) {
                    const auto tippen = Getippt(p.vorgaben, *p.loesung, getippt, richtig, zufall);
                    SCOPED_TRACE("hard line " + std::to_string(p.zeile) + ", " + std::to_string(getippt) +
                                 " typed");
                    auto aufbau = [&](frmSudoku& form) {
                        RechtsSchreiben(form, p.vorgaben);
                        cmdAusEin_Click(form);
                        for (auto [i, d] : tippen) form.EinTextSetzen(i, std::string(1, d));
                    };
                    langsamste =
                        std::max(langsamste, Pruefen(ausschluss, aufbau, Schrittgrenze(), verglichen));
                    // Every typed digit is gone once the search steps back, so "Ausschluß" finds the
                    // puzzle's one completion, unless its first line never had a choice to go back to.
                    if (ausschluss) {
                        const Lauf lauf = Loesen(true, aufbau);
                        if (lauf.label != "Fehlerhafte Daten") {
                            EXPECT_EQ(lauf.links, *p.loesung);
                        }
                    }
                    ++laeufe;
                }
    std::printf("%d runs with typed digits, %d compared with the step engine: the slowest took %ld nodes\n",
                laeufe, verglichen, langsamste);
    EXPECT_EQ(laeufe, 25 * 12);
    EXPECT_LT(langsamste, kKnotenGrenze);
}

// The boards kept from the hunts for slow boards (bench/gejagte_bretter.txt), both
// grids as the user left them. On many of them the free search exceeds its budget and
// races the clause solver's thread, so their runs take another number of nodes each
// time; the bound holds all the same, since it counts the free search's own nodes only.
TEST(Belastung, GejagteBretterMitKlauselfaden) {
    const std::vector<Jagdbrett> bretter =
        JagdbretterLesen(std::string(SUDOKU_PUZZLE_DATA) + "/../gejagte_bretter.txt");
    ASSERT_GT(bretter.size(), 200u);
    long langsamste = 0;
    int verglichen = 0, mitFaden = 0;
    for (const Jagdbrett& brett : bretter)
        for (bool ausschluss : {true, false}) {
            SCOPED_TRACE("right " + brett.rechts + " left " + brett.links);
            auto aufbau = [&](frmSudoku& form) {
                RechtsSchreiben(form, brett.rechts);
                LinksSchreiben(form, brett.links);
            };
            const long vorher = Wegweiser::FaedenGestartet();
            langsamste = std::max(langsamste, Pruefen(ausschluss, aufbau, Schrittgrenze(), verglichen));
            mitFaden += Wegweiser::FaedenGestartet() > vorher;
        }
    std::printf(
        "%zu hunted boards, %d runs started the clause solver's thread, %d compared with the step engine: "
        "the slowest took %ld nodes of its own\n",
        bretter.size(), mitFaden, verglichen, langsamste);
    EXPECT_GT(mitFaden, static_cast<int>(bretter.size()) / 2);
    EXPECT_LT(langsamste, kKnotenGrenze);
}

}  // namespace
