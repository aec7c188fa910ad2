// Proof by difference: on clean boards the fast path must leave every observable
// thing exactly as the step engine does. Both run on twin windows; their whole
// visible state (texts, colours, lights, label, buttons, box, tables) is compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "Ausschlussverfahren.h"
#include "Brettbefehle.h"
#include "Loesertest.h"
#include "Probieren.h"
#include "Sauberkeit.h"
#include "Schnellweg.h"

namespace {

// Boards whose plain search needs more forward steps than this are compared
// with the solutions file only. SUDOKU_VERGLEICH_KNOTEN lowers it (sanitizer builds).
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
      << form.lblZeit() << "|" << form.cmdAbbruchSichtbar() << "|" << form.chkPruefen() << "|"
      << form.Abbruch;
    for (int e = 0; e < 100; ++e) s << "," << form.TabReihe()[e] << form.TabSpalte()[e] << form.TabFeld()[e];
    return s.str();
}

using Aufbau = std::function<void(frmSudoku&)>;

// Runs one solver both ways on twin boards. False when the step engine needed more
// than `budget` event processings (then nothing is compared).
bool Vergleichen(Loeser loeser, const Aufbau& aufbau, long budget, bool mitKandidaten, bool sauber = true) {
    Fenster schritte, schnell;
    aufbau(schritte.form);
    aufbau(schnell.form);
    bool zuLang = false;
    schritte.plattform.beiEreignissen = [&](long n) {
        if (n > budget) {
            zuLang = true;
            schritte.form.Abbruch = -1;
        }
    };
    if (loeser == Loeser::Ausschluss) {
        Ausschlussverfahren(schritte.form, Suchweg::Schritte);
        Ausschlussverfahren(schnell.form, Suchweg::Schnell);
    } else {
        Probieren(schritte.form, Suchweg::Schritte);
        Probieren(schnell.form, Suchweg::Schnell);
    }
    if (zuLang) return false;
    if (sauber) {
        EXPECT_LE(schnell.plattform.ereignisAufrufe, 1);  // the fast path really ran
    }
    EXPECT_EQ(Zustand(schritte.form), Zustand(schnell.form));
    if (mitKandidaten) {
        for (int i = 0; i < 81; ++i) EXPECT_EQ(schritte.form.Kandidaten[i], schnell.form.Kandidaten[i]) << i;
    }
    return true;
}

Aufbau Puzzle(const std::string& zeile) {
    return [zeile](frmSudoku& form) {
        RechtsSchreiben(form, zeile);
        cmdAusEin_Click(form);
    };
}

// The "naive_nodes" column of a set's table; a board without a count counts as endless.
std::vector<long> Knoten(const std::string& name) {
    std::vector<std::string> zeilen = DatenZeilen(name);
    auto felder = [](const std::string& zeile) {
        std::vector<std::string> teile;
        std::stringstream s(zeile);
        for (std::string feld; std::getline(s, feld, ',');) teile.push_back(feld);
        return teile;
    };
    std::vector<std::string> kopf = felder(zeilen.at(0));
    size_t spalte = std::find(kopf.begin(), kopf.end(), "naive_nodes") - kopf.begin();
    std::vector<long> knoten;
    for (size_t k = 1; k < zeilen.size(); ++k) {
        std::vector<std::string> teile = felder(zeilen[k]);
        bool gezaehlt = spalte < teile.size() && !teile[spalte].empty() &&
                        teile[spalte].find_first_not_of("0123456789") == std::string::npos;
        knoten.push_back(gezaehlt ? std::atol(teile[spalte].c_str()) : std::numeric_limits<long>::max());
    }
    return knoten;
}

// Every puzzle set: side by side where the plain search is affordable, and
// always against the known first completion (or "none").
TEST(Schnellweg, PuzzleSaetzeWieDieSchrittmaschine) {
    for (const char* satz : {"general", "unsolvable", "hard", "extreme"}) {
        std::vector<std::string> puzzles = DatenZeilen(std::string(satz) + ".txt");
        std::vector<std::string> loesungen = DatenZeilen(std::string(satz) + ".solutions.txt");
        std::vector<long> knoten = Knoten(std::string(satz) + ".csv");
        for (size_t k = 0; k < puzzles.size(); ++k) {
            SCOPED_TRACE(std::string(satz) + " line " + std::to_string(k + 1));
            Fenster f;
            Puzzle(puzzles[k])(f.form);
            Ausschlussverfahren(f.form, Suchweg::Schnell);
            if (loesungen[k] == "none") {
                EXPECT_EQ(f.form.lblZeit(), "Fehlerhafte Daten");
            } else {
                EXPECT_EQ(LinksLesen(f.form), loesungen[k]);
                EXPECT_EQ(f.form.lblZeit(), "Lösung nach: 00:00:00");
            }
            if (knoten[k] > Knotengrenze()) continue;
            for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren})
                EXPECT_TRUE(Vergleichen(loeser, Puzzle(puzzles[k]), 2'000'000'000L, loesungen[k] != "none"));
        }
    }
}

// Random clean boards: givens drawn at random (often contradicting each other), or
// kept from a solved grid; givens whose left cell holds other texts ("0", " 7 ",
// letters, a negative number), and right cells holding "0" (a given for the search,
// free for the trial solver).
TEST(Schnellweg, ZufaelligeSaubereBretter) {
    std::mt19937 zufall(1212);
    const char* fremdeTexte[] = {"0", " 7 ", "abc", "-3", "2.5", ""};
    int verglichen = 0;
    for (int n = 0; n < 400; ++n) {
        std::string zeile(81, '.');
        bool ausLoesung = n % 2 == 0;
        std::string ziffern = "123456789";  // relabels the solved grid
        std::shuffle(ziffern.begin(), ziffern.end(), zufall);
        int anzahl = 8 + static_cast<int>(zufall() % 30);
        for (int k = 0; k < anzahl; ++k) {
            int i = static_cast<int>(zufall() % 81);
            zeile[i] = ausLoesung ? ziffern[kErstesGitter[i] - '1'] : static_cast<char>('1' + zufall() % 9);
        }
        int fremd = static_cast<int>(zufall() % 81), null = static_cast<int>(zufall() % 81);
        const char* fremdText = fremdeTexte[zufall() % std::size(fremdeTexte)];
        bool rechteNull = zufall() % 3 == 0;
        Aufbau aufbau = [=](frmSudoku& form) {
            Puzzle(zeile)(form);
            if (zeile[fremd] != '.') form.EinTextSetzen(fremd, fremdText);
            if (rechteNull && zeile[null] == '.') form.AusTextSetzen(null, "0");
        };
        for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren})
            verglichen += Vergleichen(loeser, aufbau, 200'000, false);
    }
    std::printf("%d of 800 runs compared\n", verglichen);
    EXPECT_GT(verglichen, 400);
}

// Boards that are not clean take the step engine, whichever way is asked for.
TEST(Schnellweg, UnsaubereBretterNehmenDieSchrittmaschine) {
    struct Fall {
        const char* name;
        Aufbau aufbau;
    } faelle[] = {
        {"right text overflows",
         [](frmSudoku& f) {
             Puzzle(kTestpuzzle)(f);
             f.AusTextSetzen(1, "99999");
         }},
        {"free left cell filled",
         [](frmSudoku& f) {
             Puzzle(kTestpuzzle)(f);
             f.EinTextSetzen(1, "x");
         }},
        {"left text overflows",
         [](frmSudoku& f) {
             Puzzle(kTestpuzzle)(f);
             f.EinTextSetzen(0, "-99999");
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (Loeser loeser : {Loeser::Ausschluss, Loeser::Probieren}) {
            Fenster f;
            fall.aufbau(f.form);
            EXPECT_FALSE(SaubereAufgabe(f.form, loeser));
            EXPECT_TRUE(Vergleichen(loeser, fall.aufbau, 2'000'000, false, false));
        }
    }
}

}  // namespace
