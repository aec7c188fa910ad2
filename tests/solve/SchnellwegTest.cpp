// SPDX-License-Identifier: GPL-3.0-or-later
// Proof by difference: the fast path must leave every observable thing exactly as
// the step engine does, on every board a user can make. Both run on twin windows;
// their whole visible state (texts, colours, lights, label, buttons, box, tables,
// Abbruch) is compared, and the candidate lists too, up to the one difference the
// contract in Schnellweg.h names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

#include "Ausschlussverfahren.h"
#include "Brettbefehle.h"
#include "Loesertest.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"

namespace {

enum class Loeser { Ausschluss, Probieren };

// Boards whose plain search needs more forward steps than this are compared with
// the solutions file only. SUDOKU_VERGLEICH_KNOTEN changes it (lower in sanitizer builds).
long Knotengrenze() {
    const char* wert = std::getenv("SUDOKU_VERGLEICH_KNOTEN");
    return wert ? std::atol(wert) : 300'000;
}

std::string Zustand(const frmSudoku& form) {
    std::ostringstream s;
    for (int i = 0; i < 81; ++i)
        s << i << ":" << form.EinText(i) << "|" << form.AusText(i) << "|" << form.EinFarbe(i) << "\n";
    for (int j = 0; j < 9; ++j)
        s << form.AmpleReihe(j) << "," << form.AmpleZeile(j) << "," << form.AmpleBlock(j) << ";";
    s << "\n"
      << form.lblZeit() << "|" << form.cmdAbbruchSichtbar() << "|" << form.chkPruefen() << "|" << form.Abbruch
      << "|" << form.lstStufe() << "\n";
    for (int e = 0; e < 100; ++e) s << form.TabReihe()[e] << form.TabSpalte()[e] << form.TabFeld()[e] << ",";
    return s.str();
}

// The candidate lists must agree everywhere, except after a failed candidate search
// behind its dead end: the first free cell whose list the step engine left empty.
void KandidatenVergleichen(const frmSudoku& schritte, const frmSudoku& schnell) {
    bool hinterSackgasse = false;
    for (int i = 0; i < 81; ++i) {
        if (!hinterSackgasse) {
            EXPECT_EQ(schritte.Kandidaten[i], schnell.Kandidaten[i]) << "cell " << i;
        }
        bool frei = schritte.AusText(i).empty();
        if (frei && schritte.Kandidaten[i].empty() && schritte.lblZeit() == "Fehlerhafte Daten")
            hinterSackgasse = true;
    }
}

using Aufbau = std::function<void(frmSudoku&)>;

void Loesen(Loeser loeser, frmSudoku& form, Suchweg weg) {
    if (loeser == Loeser::Ausschluss)
        Ausschlussverfahren(form, weg);
    else
        Probieren(form, weg);
}

// Runs one solver both ways on twin boards, whose candidate lists start out stale
// alike. False when the step engine needed more than `budget` event processings
// (then nothing is compared).
bool Vergleichen(Loeser loeser, const Aufbau& aufbau, long budget) {
    Fenster schritte, schnell;
    for (Fenster* f : {&schritte, &schnell}) {
        for (int i = 0; i < 81; ++i) f->form.Kandidaten[i] = i % 3 ? "alt" : "";
        aufbau(f->form);
    }
    bool zuLang = false;
    schritte.plattform.beiEreignissen = [&](long n) {
        if (n > budget) {
            zuLang = true;
            schritte.form.Abbruch = -1;
        }
    };
    Loesen(loeser, schritte.form, Suchweg::Schritte);
    Loesen(loeser, schnell.form, Suchweg::Schnell);
    if (zuLang) return false;
    EXPECT_LE(schnell.plattform.ereignisAufrufe, SchnelleEreignisse(schnell.form));  // no step engine
    EXPECT_EQ(Zustand(schritte.form), Zustand(schnell.form));
    KandidatenVergleichen(schritte.form, schnell.form);
    return true;
}

Aufbau PuzzleAufbau(const std::string& zeile) {
    return [zeile](frmSudoku& form) {
        RechtsSchreiben(form, zeile);
        cmdAusEin_Click(form);
    };
}

// Every puzzle set: against the known first completion (or "none"), and side by side
// with the step engine where the plain search is affordable.
TEST(Schnellweg, PuzzleSaetzeWieDieSchrittmaschine) {
    for (const char* name : {"general", "unsolvable", "hard", "extreme"}) {
        for (const Puzzle& p : PuzzlesatzLesen(name)) {
            SCOPED_TRACE(std::string(name) + " line " + std::to_string(p.zeile));
            for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
                Fenster f;
                PuzzleAufbau(p.vorgaben)(f.form);
                Loesen(loeser, f.form, Suchweg::Schnell);
                if (p.loesung) {
                    EXPECT_EQ(LinksLesen(f.form), *p.loesung);
                    EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
                } else {
                    const char* pruefung = p.vorgaben[0] == '.' ? "Abbruch bei erster Prüfung -2"
                                                                : "Abbruch bei zweiter Prüfung -2";
                    EXPECT_EQ(f.form.lblZeit(),
                              loeser == Loeser::Ausschluss ? "Fehlerhafte Daten" : pruefung);
                }
                if (p.schritte >= 0 && p.schritte <= Knotengrenze()) {
                    EXPECT_TRUE(Vergleichen(loeser, PuzzleAufbau(p.vorgaben), 2'000'000'000L));
                }
            }
        }
    }
}

// Texts a user may leave in a cell: digits, and everything that is not one.
const char* const kFremdeTexte[] = {"0", "-1",  "-3",  "abc",  "2.5", " 7 ",
                                    "9", "&H3", "1e1", "-0.4", "x7",  "99999"};

// A board a user can make from a puzzle: digits typed into free cells (right or
// wrong), odd texts in free cells, givens whose left cell says something else, right
// cells holding "0" or other texts, a repeated given.
struct Zufallsbrett {
    std::string puzzle, loesung;
    std::vector<std::pair<int, std::string>> links, rechts;
    std::string Beschreibung() const {
        std::ostringstream s;
        s << puzzle;
        for (const auto& [i, t] : links) s << " L" << i << "='" << t << "'";
        for (const auto& [i, t] : rechts) s << " R" << i << "='" << t << "'";
        return s.str();
    }
    Aufbau aufbau() const {
        return [*this](frmSudoku& form) {
            PuzzleAufbau(puzzle)(form);
            for (const auto& [i, t] : rechts) form.AusTextSetzen(i, t);
            for (const auto& [i, t] : links) form.EinTextSetzen(i, t);
        };
    }
};

Zufallsbrett ZufallsbrettBauen(std::mt19937& zufall, const std::vector<Puzzle>& leichte) {
    const Puzzle& p = leichte[zufall() % leichte.size()];
    Zufallsbrett b{p.vorgaben, *p.loesung, {}, {}};
    std::vector<int> freie;
    for (int i = 0; i < 81; ++i)
        if (p.vorgaben[i] == '.') freie.push_back(i);
    std::shuffle(freie.begin(), freie.end(), zufall);
    const int getippt = std::vector<int>{0, 1, 1, 2, 5, 20}[zufall() % 6];
    for (int k = 0; k < getippt && k < static_cast<int>(freie.size()); ++k) {
        int i = freie[k];
        int art = static_cast<int>(zufall() % 10);
        std::string text = art < 6   ? std::string(1, b.loesung[i])                           // right
                           : art < 8 ? std::string(1, static_cast<char>('1' + zufall() % 9))  // maybe wrong
                                     : kFremdeTexte[zufall() % std::size(kFremdeTexte)];
        b.links.emplace_back(i, text);
    }
    if (zufall() % 4 == 0) {  // a given whose left cell holds something else
        int i = static_cast<int>(zufall() % 81);
        if (p.vorgaben[i] != '.') b.links.emplace_back(i, kFremdeTexte[zufall() % std::size(kFremdeTexte)]);
    }
    if (zufall() % 5 == 0)  // a right cell holding a text that reads as 0, or as a number below 0
        b.rechts.emplace_back(freie.back(), zufall() % 2 ? "0" : "-3");
    if (zufall() % 8 == 0) {  // a given changed to another digit: often a repeat
        int i = static_cast<int>(zufall() % 81);
        if (p.vorgaben[i] != '.') {
            std::string d(1, static_cast<char>('1' + zufall() % 9));
            b.rechts.emplace_back(i, d);
            b.links.emplace_back(i, d);
        }
    }
    if (zufall() % 25 == 0) b.rechts.emplace_back(freie[freie.size() / 2], "99999");  // cannot be read
    return b;
}

// The heart of the proof: random boards that are not clean, both solvers.
TEST(Schnellweg, GetippteUndFremdeTexteWieDieSchrittmaschine) {
    std::vector<Puzzle> leichte;
    for (const Puzzle& p : PuzzlesatzLesen("general"))
        if (p.loesung && p.schritte >= 0 && p.schritte <= 2000) leichte.push_back(p);
    ASSERT_GT(leichte.size(), 50u);
    std::mt19937 zufall(4711);
    int verglichen = 0, geloest = 0, laeufe = 0;
    for (int n = 0; n < 600; ++n) {
        Zufallsbrett b = ZufallsbrettBauen(zufall, leichte);
        SCOPED_TRACE(b.Beschreibung());
        for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
            ++laeufe;
            if (!Vergleichen(loeser, b.aufbau(), 300'000)) continue;
            ++verglichen;
            Fenster f;
            b.aufbau()(f.form);
            Loesen(loeser, f.form, Suchweg::Schnell);
            geloest += f.form.lblZeit().rfind("Lösung nach", 0) == 0;
        }
    }
    std::printf("%d of %d runs compared, %d of them solved\n", verglichen, laeufe, geloest);
    EXPECT_GT(verglichen, laeufe * 3 / 4);
    EXPECT_GT(geloest, verglichen / 5);
    EXPECT_LT(geloest, verglichen * 4 / 5);
}

// Hand-picked boards for the steps the random ones meet only now and then.
TEST(Schnellweg, BesondereBretterWieDieSchrittmaschine) {
    struct Fall {
        const char* name;
        Aufbau aufbau;
    };
    const std::string test = kTestpuzzle;
    auto mit = [&](std::vector<std::pair<int, std::string>> links,
                   std::vector<std::pair<int, std::string>> rechts) {
        return [=](frmSudoku& form) {
            PuzzleAufbau(test)(form);
            for (const auto& [i, t] : rechts) form.AusTextSetzen(i, t);
            for (const auto& [i, t] : links) form.EinTextSetzen(i, t);
        };
    };
    const Fall faelle[] = {
        {"empty grids", [](frmSudoku&) {}},
        {"free cell 0 typed", mit({{1, "5"}}, {})},
        {"typed text in the last free cell", mit({{79, "3"}}, {})},
        {"negative texts in free cells", mit({{1, "-1"}, {2, "-3"}}, {})},
        {"a typed 9 cannot go higher", mit({{1, "9"}}, {})},
        {"given without its left digit", mit({{0, ""}}, {})},
        {"given whose left cell reads 0", mit({{8, "abc"}}, {})},
        {"right 0 is a given for one solver, free for the other", mit({}, {{3, "0"}})},
        {"right text that overflows", mit({}, {{40, "99999"}})},
        {"free left text that overflows", mit({{41, "99999"}}, {})},
        {"repeated given", mit({{1, "1"}}, {{1, "1"}})},
        {"every cell given",
         [](frmSudoku& form) {
             RechtsSchreiben(form, kErstesGitter);
             cmdAusEin_Click(form);
         }},
        {"solved grid pressed again", [](frmSudoku& form) { LinksSchreiben(form, kErstesGitter); }},
    };
    for (const Fall& fall : faelle)
        for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
            SCOPED_TRACE(fall.name);
            EXPECT_TRUE(Vergleichen(loeser, fall.aufbau, 50'000'000));
        }
}

// A fast path that runs out of budget leaves the run to the step engine, from the
// start, with events at every step.
TEST(Schnellweg, OhneBudgetRechnetDieSchrittmaschine) {
    for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
        Fenster schritte, ohneBudget;
        ohneBudget.form.knotenbudget = 0;
        for (Fenster* f : {&schritte, &ohneBudget}) PuzzleAufbau(kTestpuzzle)(f->form);
        Loesen(loeser, schritte.form, Suchweg::Schritte);
        Loesen(loeser, ohneBudget.form, Suchweg::Schnell);
        EXPECT_EQ(Zustand(schritte.form), Zustand(ohneBudget.form));
        EXPECT_GT(ohneBudget.plattform.ereignisAufrufe, 81);
        EXPECT_EQ(ohneBudget.plattform.ereignisAufrufe, schritte.plattform.ereignisAufrufe + 1);
    }
}

// "Abbrechen" pressed while the fast path processes its events ends the run as it
// ends the step engine's: nothing written, the cancel texts.
TEST(Schnellweg, AbbrechenBeimErstenEreignis) {
    for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
        Fenster f;
        PuzzleAufbau(kTestpuzzle)(f.form);
        f.plattform.beiEreignissen = [&](long) { cmdAbbruch_Click(f.form); };
        Loesen(loeser, f.form, Suchweg::Schnell);
        EXPECT_EQ(f.form.lblZeit(), "Lösung abgebrochen");
        EXPECT_EQ(LinksLesen(f.form), kTestpuzzle);
        EXPECT_EQ(f.form.chkPruefen(), 0);
    }
}

// A search of many nodes processes events between its stretches, as the step engine
// does at every step: a cancel ends the run with nothing written, a checked box stops
// the trial solver, and a cell typed meanwhile makes the search start over on the new
// board. The board is the one with several completions, whose search takes a while.
TEST(Schnellweg, EreignisseWaehrendDerSuche) {
    const std::string mehrdeutig = PuzzlesatzLesen("extreme").at(0).vorgaben;
    for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
        Fenster f;
        PuzzleAufbau(mehrdeutig)(f.form);
        f.plattform.beiEreignissen = [&](long n) {
            if (n == 2) cmdAbbruch_Click(f.form);
        };
        Loesen(loeser, f.form, Suchweg::Schnell);
        EXPECT_EQ(f.plattform.ereignisAufrufe, 2);
        EXPECT_EQ(f.form.lblZeit(), "Lösung abgebrochen");
        EXPECT_EQ(LinksLesen(f.form), mehrdeutig);

        Fenster p;
        PuzzleAufbau(mehrdeutig)(p.form);
        p.plattform.beiEreignissen = [&](long n) {
            if (n == 2) p.form.chkPruefenSetzen(1);
        };
        Loesen(loeser, p.form, Suchweg::Schnell);
        if (loeser == Loeser::Probieren) {
            EXPECT_EQ(p.form.lblZeit(), "");
            EXPECT_TRUE(p.form.cmdAbbruchSichtbar());
            EXPECT_EQ(LinksLesen(p.form), mehrdeutig);
        } else {
            EXPECT_EQ(p.form.lblZeit().rfind("Lösung nach", 0), 0u);  // the box means nothing to this one
        }

        const int frei = static_cast<int>(mehrdeutig.find('.'));
        Fenster getippt, vorher;
        PuzzleAufbau(mehrdeutig)(getippt.form);
        getippt.plattform.beiEreignissen = [&](long n) {
            if (n == 2) getippt.form.EinTextSetzen(frei, "9");
        };
        PuzzleAufbau(mehrdeutig)(vorher.form);
        vorher.form.EinTextSetzen(frei, "9");
        Loesen(loeser, getippt.form, Suchweg::Schnell);
        Loesen(loeser, vorher.form, Suchweg::Schnell);
        EXPECT_GE(getippt.plattform.ereignisAufrufe, 2);  // the typing came mid-search
        EXPECT_EQ(Zustand(getippt.form), Zustand(vorher.form));
    }
}

}  // namespace
