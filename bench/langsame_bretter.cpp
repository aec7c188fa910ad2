// SPDX-License-Identifier: GPL-3.0-or-later
// A hunt for slow boards: hill climbing over every kind of board a user can make
// (givens, the user's digits, givens deleted on the left, givens changed on the left
// or on both sides), scored by the wall-clock time of the slower solver's run,
// headless, through the window model. Wall clock, since on a hard question the clause
// solver searches in a second thread while the window's thread waits for it or yields
// to it; so run one hunt at a time, on an otherwise idle machine. Starts from random
// sparse boards and restarts when a climb stalls. Prints the slowest boards found with
// both grids, so that they can be typed into the window, and the time of each solver
// on them.
//
//   build/bench/langsame_bretter [evaluations, 3000 by default] [seed]
//   build/bench/langsame_bretter FILE   (measures the boards of a file it printed)
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Ausschlussverfahren.h"
#include "Belastungsbretter.h"
#include "Brett.h"
#include "Jagdbrett.h"
#include "Probieren.h"

namespace {

double WandSekunden() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Messung {
    double us[2] = {0, 0};  // "Probieren", "Ausschluß"
    std::string label[2];
    long knoten[2] = {0, 0};
    double Langsamer() const { return std::max(us[0], us[1]); }
};

void Aufbauen(frmSudoku& form, const Jagdbrett& brett) {
    RechtsSchreiben(form, brett.rechts);
    LinksSchreiben(form, brett.links);
}

// Each solver's best of two runs, so that a preempted run does not count.
Messung Messen(const Jagdbrett& brett) {
    Messung m;
    for (int ausschluss = 0; ausschluss < 2; ++ausschluss) {
        double beste = 1e9;
        for (int lauf = 0; lauf < 2; ++lauf) {
            Fenster f;
            Aufbauen(f.form, brett);
            const double start = WandSekunden();
            ausschluss ? Ausschlussverfahren(f.form) : Probieren(f.form);
            beste = std::min(beste, WandSekunden() - start);
            m.label[ausschluss] = f.form.lblZeit();
            m.knoten[ausschluss] = f.form.suchknoten + f.form.rennknoten;
        }
        m.us[ausschluss] = beste * 1e6;
    }
    return m;
}

// One change to one cell, of any kind a user can make.
void Veraendern(Jagdbrett& brett, std::mt19937& zufall) {
    const size_t z = zufall() % 81;
    const char d = static_cast<char>('1' + zufall() % 9), e = static_cast<char>('1' + zufall() % 9);
    switch (zufall() % 6) {
        case 0:  // emptied
            brett.rechts[z] = brett.links[z] = '.';
            break;
        case 1:
        case 2:  // a given
            brett.rechts[z] = brett.links[z] = d;
            break;
        case 3:  // typed by the user
            brett.rechts[z] = '.';
            brett.links[z] = d;
            break;
        case 4:  // a given deleted on the left
            brett.rechts[z] = d;
            brett.links[z] = '.';
            break;
        default:  // a given changed on the left
            brett.rechts[z] = d;
            brett.links[z] = e;
            break;
    }
}

// A sparse puzzle-like start: 18 to 31 cells of a shuffled complete grid, then a few changes.
Jagdbrett Anfang(std::mt19937& zufall) {
    const std::string gitter = Verwandeln(kErstesGitter, zufall);
    Jagdbrett brett;
    const int vorgaben = 18 + static_cast<int>(zufall() % 14);
    for (int k = 0; k < vorgaben; ++k) {
        const size_t z = zufall() % 81;
        brett.rechts[z] = brett.links[z] = gitter[z];
    }
    for (int k = static_cast<int>(zufall() % 5); k > 0; --k) Veraendern(brett, zufall);
    return brett;
}

struct Fund {
    Jagdbrett brett;
    Messung messung;
};

}  // namespace

void Drucken(const Jagdbrett& brett, const Messung& messung) {
    std::printf("right %s\nleft  %s\n", brett.rechts.c_str(), brett.links.c_str());
    for (int ausschluss = 1; ausschluss >= 0; --ausschluss)
        std::printf("  %-10s %9.1f us  %6ld nodes  \"%s\"\n", ausschluss ? "Ausschluss" : "Probieren",
                    messung.us[ausschluss], messung.knoten[ausschluss], messung.label[ausschluss].c_str());
}

// The boards of a file of "right …" and "left  …" lines, measured again.
int DateiMessen(const char* pfad) {
    const std::vector<Jagdbrett> bretter = JagdbretterLesen(pfad);
    if (bretter.empty()) {
        std::fprintf(stderr, "no boards in %s\n", pfad);
        return 1;
    }
    for (const Jagdbrett& brett : bretter) Drucken(brett, Messen(brett));
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 1 && !std::isdigit(static_cast<unsigned char>(argv[1][0]))) return DateiMessen(argv[1]);
    const long auswertungen = argc > 1 ? std::atol(argv[1]) : 3000;
    std::mt19937 zufall(argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1813u);
    std::vector<Fund> langsamste;
    Jagdbrett brett = Anfang(zufall);
    Messung messung = Messen(brett);
    int ohneFortschritt = 0;
    for (long n = 1; n < auswertungen; ++n) {
        Jagdbrett neu = brett;
        for (int k = 1 + static_cast<int>(zufall() % 3); k > 0; --k) Veraendern(neu, zufall);
        const Messung m = Messen(neu);
        if (m.Langsamer() >= messung.Langsamer()) {
            brett = neu;
            messung = m;
            ohneFortschritt = 0;
        } else if (++ohneFortschritt > 150) {
            langsamste.push_back({brett, messung});
            brett = Anfang(zufall);
            messung = Messen(brett);
            ohneFortschritt = 0;
        }
    }
    langsamste.push_back({brett, messung});
    std::sort(langsamste.begin(), langsamste.end(),
              [](const Fund& a, const Fund& b) { return a.messung.Langsamer() > b.messung.Langsamer(); });
    std::printf("%ld boards evaluated, %zu climbs; the slowest found:\n", auswertungen, langsamste.size());
    for (size_t i = 0; i < langsamste.size() && i < 5; ++i) {
        const Fund& f = langsamste[i];
        std::printf("right %s\nleft  %s\n", f.brett.rechts.c_str(), f.brett.links.c_str());
        for (int ausschluss = 1; ausschluss >= 0; --ausschluss)
            std::printf("  %-10s %9.1f us  %6ld nodes  \"%s\"\n", ausschluss ? "Ausschluss" : "Probieren",
                        f.messung.us[ausschluss], f.messung.knoten[ausschluss],
                        f.messung.label[ausschluss].c_str());
    }
    return 0;
}
