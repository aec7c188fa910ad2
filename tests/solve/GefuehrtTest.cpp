// SPDX-License-Identifier: GPL-3.0-or-later
// Proof by difference: a guided run (one that asks its guide which subtrees to skip)
// must leave every observable thing exactly as the step engine alone does, on every
// board a user can make. Both run on twin windows; their whole visible state (texts,
// colours, lights, label, buttons, box, tables, Abbruch) is compared, and the
// candidate lists too, up to the one difference the guide's skipping makes. Each
// board is run guided twice: asking from the first step, and from a later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

#include "Ausschlussverfahren.h"
#include "Brettbefehle.h"
#include "Einheiten.h"
#include "Loesertest.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"
#include "Schrittweise.h"
#include "Wegweiser.h"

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
// behind its dead end (the first free cell whose list the step engine left empty):
// there a list holds what the cell's last visit computed, and a guided run visits
// fewer cells. The dump recomputes every list before it writes, so no user sees them.
void KandidatenVergleichen(const frmSudoku& schritte, const frmSudoku& gefuehrt) {
    bool hinterSackgasse = false;
    for (int i = 0; i < 81; ++i) {
        if (!hinterSackgasse) {
            EXPECT_EQ(schritte.Kandidaten[i], gefuehrt.Kandidaten[i]) << "cell " << i;
        }
        bool frei = schritte.AusText(i).empty();
        if (frei && schritte.Kandidaten[i].empty() && schritte.lblZeit() == "Fehlerhafte Daten")
            hinterSackgasse = true;
    }
}

using Aufbau = std::function<void(frmSudoku&)>;

void Loesen(Loeser loeser, frmSudoku& form) {
    if (loeser == Loeser::Ausschluss)
        Ausschlussverfahren(form);
    else
        Probieren(form);
}

void SchrittweiseLoesen(Loeser loeser, frmSudoku& form) {
    Schrittweise(form, [loeser](frmSudoku& f) { Loesen(loeser, f); });
}

// Runs one solver on twin boards, whose candidate lists start out stale alike: the
// step engine alone, then guided, asking from the first step and from the 51st.
// False when the step engine needed more than `budget` event processings (then nothing
// is compared).
bool Vergleichen(Loeser loeser, const Aufbau& aufbau, long budget) {
    Fenster schritte;
    for (int i = 0; i < 81; ++i) schritte.form.Kandidaten[i] = i % 3 ? "alt" : "";
    aufbau(schritte.form);
    bool zuLang = false;
    schritte.plattform.beiEreignissen = [&](long n) {
        if (n > budget) {
            zuLang = true;
            schritte.form.Abbruch = -1;
        }
    };
    SchrittweiseLoesen(loeser, schritte.form);
    if (zuLang) return false;
    for (long ungefragt : {0L, 50L}) {
        SCOPED_TRACE("guided after " + std::to_string(ungefragt) + " steps");
        Fenster gefuehrt;
        for (int i = 0; i < 81; ++i) gefuehrt.form.Kandidaten[i] = i % 3 ? "alt" : "";
        aufbau(gefuehrt.form);
        gefuehrt.form.ungefragteSchritte = ungefragt;
        Loesen(loeser, gefuehrt.form);
        EXPECT_EQ(Zustand(schritte.form), Zustand(gefuehrt.form));
        KandidatenVergleichen(schritte.form, gefuehrt.form);
    }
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
TEST(Gefuehrt, PuzzleSaetzeWieDieSchrittmaschine) {
    for (const char* name : {"general", "unsolvable", "hard", "extreme"}) {
        for (const Puzzle& p : PuzzlesatzLesen(name)) {
            SCOPED_TRACE(std::string(name) + " line " + std::to_string(p.zeile));
            for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
                Fenster f;
                PuzzleAufbau(p.vorgaben)(f.form);
                Loesen(loeser, f.form);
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
    if (zufall() % 3 == 0) {  // a given whose left cell is empty (a hole) or holds something else
        int i = static_cast<int>(zufall() % 81);
        if (p.vorgaben[i] != '.')
            b.links.emplace_back(i, zufall() % 2 ? "" : kFremdeTexte[zufall() % std::size(kFremdeTexte)]);
    }
    if (zufall() % 5 == 0)  // a right cell holding a text that reads as 0, or as a number below 0
        b.rechts.emplace_back(freie.back(), zufall() % 2 ? "0" : "-3");
    if (zufall() % 5 == 0) {  // a given changed to another digit: often a repeat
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

// Hard puzzles made affordable for the step engine: `dazu` more of the solution's
// digits become givens, so most of their boards end within its step cap.
std::vector<Puzzle> AusgeduennteHarte(int dazu, std::mt19937& zufall) {
    std::vector<Puzzle> puzzles;
    for (Puzzle p : PuzzlesatzLesen("hard")) {
        std::vector<int> freie;
        for (int i = 0; i < 81; ++i)
            if (p.vorgaben[i] == '.') freie.push_back(i);
        std::shuffle(freie.begin(), freie.end(), zufall);
        for (int k = 0; k < dazu; ++k) p.vorgaben[freie[k]] = (*p.loesung)[freie[k]];
        puzzles.push_back(p);
    }
    return puzzles;
}

// The heart of the proof: random boards that are not clean, from easy puzzles and from
// hard ones, both solvers.
TEST(Gefuehrt, GetippteUndFremdeTexteWieDieSchrittmaschine) {
    std::mt19937 zufall(4711);
    std::vector<Puzzle> leichte;
    for (const Puzzle& p : PuzzlesatzLesen("general"))
        if (p.loesung && p.schritte >= 0 && p.schritte <= 2000) leichte.push_back(p);
    ASSERT_GT(leichte.size(), 50u);
    const std::vector<Puzzle> harte = AusgeduennteHarte(20, zufall);
    struct Quelle {
        const char* name;
        const std::vector<Puzzle>& puzzles;
        int bretter;
    };
    for (const Quelle& quelle : {Quelle{"easy", leichte, 400}, Quelle{"hard", harte, 200}}) {
        int verglichen = 0, geloest = 0, laeufe = 0;
        for (int n = 0; n < quelle.bretter; ++n) {
            Zufallsbrett b = ZufallsbrettBauen(zufall, quelle.puzzles);
            SCOPED_TRACE(b.Beschreibung());
            for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
                ++laeufe;
                if (!Vergleichen(loeser, b.aufbau(), 300'000)) continue;
                ++verglichen;
                Fenster f;
                b.aufbau()(f.form);
                Loesen(loeser, f.form);
                geloest += f.form.lblZeit().rfind("Lösung nach", 0) == 0;
            }
        }
        SCOPED_TRACE(quelle.name);
        EXPECT_GT(verglichen, laeufe * 3 / 4);
        EXPECT_GT(geloest, verglichen / 5);
        EXPECT_LT(geloest, verglichen * 4 / 5);
    }
}

// Hand-picked boards for the steps the random ones meet only now and then.
TEST(Gefuehrt, BesondereBretterWieDieSchrittmaschine) {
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

// Boards on which the free search decides some question only past its budget, so that
// the clause solver's thread races it: from the hunt for slow boards
// (bench/gejagte_bretter.txt), where the step engine ends soon, and one that a
// hunt for such boards made from them. Both grids as the user left them ('.' empty):
// givens deleted or changed on the left, and digits typed.
TEST(Gefuehrt, MitKlauselfadenWieDieSchrittmaschine) {
    struct Fall {
        const char* rechts;
        const char* links;
        Loeser loeser;
    };
    const Fall faelle[] = {
        {"25..25..8.........75.248816.49..5.3............27......2..7..9....3...9...8.2...1",
         "25.8.5...3.8...8.355.5.8.66..9..5......9..9..2....3....2....29.7...5..9..4.35..81",
         Loeser::Ausschluss},
        {".8........6.5..7.....4...8.94..3..3..9...9....1.69.6..17........2.3872231...78...",
         ".861..64...7.....43..4.11..64..31...3...57...28..9.6..1....2..24513.7.2.1....8336",
         Loeser::Ausschluss},
        {"..6.5..16.........5...7..8......4...9417..5....52....9....4.......866...7....9.94",
         "..6..3..........7...5.2........94.....17.8.4.3..2...69..9.........81....74.9..29.",
         Loeser::Ausschluss},
        {"......9......38...9...3.7...7...2........41.7335.....5...2.2..4........9....6..6.",
         ".4....9...7.5.8..2.....57.2....7...5.....41.4.5..1..55.3.2.2..........69494.3.76.",
         Loeser::Ausschluss},
        {"9....8......1..5.4...3..5......5...9..58..6....97....8.....37...9.42..42...1.97..",
         ".....81.......9.74...3.........5.2.9...8..6...89......2.....3..19.42..4.6...397..",
         Loeser::Ausschluss},
        {"29....6.1..796..35..4.....5..9...1......6....9..5.9..88..114.4.423....6...98.67.4",
         "29....671..7..1.35..1.5.7...7.98.1....9.6.2.7.3.5.9..88..614.4.423.7..6.96.8.7..4",
         Loeser::Probieren},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string("right ") + fall.rechts + " left " + fall.links);
        const long vorher = Wegweiser::FaedenGestartet();
        EXPECT_TRUE(Vergleichen(
            fall.loeser,
            [&](frmSudoku& form) {
                RechtsSchreiben(form, fall.rechts);
                LinksSchreiben(form, fall.links);
            },
            50'000'000));
        EXPECT_GT(Wegweiser::FaedenGestartet(), vorher);
    }
}

// "Abbrechen" pressed at the first event processing ends the run as the step
// engine's: nothing written, the cancel texts.
TEST(Gefuehrt, AbbrechenBeimErstenEreignis) {
    for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
        Fenster f;
        PuzzleAufbau(kTestpuzzle)(f.form);
        f.form.ungefragteSchritte = 0;
        f.plattform.beiEreignissen = [&](long) { cmdAbbruch_Click(f.form); };
        Loesen(loeser, f.form);
        EXPECT_EQ(f.form.lblZeit(), "Lösung abgebrochen");
        EXPECT_EQ(LinksLesen(f.form), kTestpuzzle);
        EXPECT_EQ(f.form.chkPruefen(), 0);
        EXPECT_EQ(f.plattform.ereignisAufrufe, 1);
    }
}

// A "no" that the guide gave for every candidate below holds for the board it was given
// on only. The second board of extreme.txt has no completion (cell 80 can take only the
// 9 that cell 8 holds in its column), and "Ausschluß" walks its last line along row 0,
// asking the guide once per cell. When the 9 is deleted on the left during that walk,
// before it has passed cell 7 (which can then take the 9 of its row), the rest can be
// completed below the cells held, and the run must do so.
TEST(Gefuehrt, GeloeschteVorgabeImLaufHebtDasNeinAuf) {
    const std::string brett = PuzzlesatzLesen("extreme")[1].vorgaben;
    ASSERT_EQ(brett[8], '9');
    for (int zelle : {2, 4, 7}) {
        SCOPED_TRACE("deleted as the last line reaches cell " + std::to_string(zelle));
        Fenster f;
        PuzzleAufbau(brett)(f.form);
        bool geloescht = false;
        f.plattform.beiEreignissen = [&](long) {
            if (geloescht || f.form.EinText(zelle - 1).empty() || !f.form.EinText(zelle).empty()) return;
            f.form.EinTextSetzen(8, "");
            geloescht = true;
        };
        Ausschlussverfahren(f.form);
        ASSERT_TRUE(geloescht);
        EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
        // Every other cell holds a digit, and no unit repeats one.
        const std::string links = LinksLesen(f.form);
        EXPECT_EQ(std::count(links.begin(), links.end(), '.'), 1) << links;
        for (const auto& einheit : kZellenDerEinheit) {
            std::string ziffern;
            for (uint8_t z : einheit)
                if (links[z] != '.') ziffern.push_back(links[z]);
            std::sort(ziffern.begin(), ziffern.end());
            EXPECT_EQ(std::adjacent_find(ziffern.begin(), ziffern.end()), ziffern.end()) << links;
        }
    }
}

// What the walk back has found on the last line holds only while no other write comes.
// Cell 5 can take no digit, so "Ausschluß" walks its last line over cells 0, 1, 3 and 4
// and then back past the given at cell 2. When that given is deleted on the right just
// before, the cell is free, with a counter of 1 and a list left from an earlier run, so
// the walk back stops there. Both runs must do so alike.
TEST(Gefuehrt, GeloeschteVorgabeUnterDerLetztenZeile) {
    const std::string brett =
        "..3......"
        "...89...."
        "........."
        ".....1..."
        ".....2..."
        ".....4..."
        ".....5..."
        ".....6..."
        ".....7...";
    // Where the last line leaves cells 0, 1 and 3, from a run without the deletion.
    std::string letzteZeile;
    {
        Fenster f;
        PuzzleAufbau(brett)(f.form);
        SchrittweiseLoesen(Loeser::Ausschluss, f.form);
        ASSERT_EQ(f.form.lblZeit(), "Fehlerhafte Daten");
        letzteZeile = f.form.EinText(0) + f.form.EinText(1) + f.form.EinText(3);
    }
    auto laufen = [&](Fenster& f, bool schrittweise) {
        PuzzleAufbau(brett)(f.form);
        f.form.Kandidaten[2] = "12";
        bool geloescht = false;
        f.plattform.beiEreignissen = [&](long) {
            const frmSudoku& form = f.form;
            if (!geloescht && form.EinText(0) + form.EinText(1) + form.EinText(3) == letzteZeile &&
                !form.EinText(4).empty()) {
                f.form.AusTextSetzen(2, "");
                geloescht = true;
            }
        };
        if (schrittweise)
            SchrittweiseLoesen(Loeser::Ausschluss, f.form);
        else
            Loesen(Loeser::Ausschluss, f.form);
        EXPECT_TRUE(geloescht);
    };
    Fenster schritte, gefuehrt;
    laufen(schritte, true);
    laufen(gefuehrt, false);
    EXPECT_EQ(Zustand(schritte.form), Zustand(gefuehrt.form));
    KandidatenVergleichen(schritte.form, gefuehrt.form);
}

}  // namespace
