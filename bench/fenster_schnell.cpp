// SPDX-License-Identifier: GPL-3.0-or-later
// The solvers clicked in the real Qt window (offscreen platform unless a display is
// set): each board is put into the right grid, "<--" is clicked and the user's digits
// are typed, then "Ausschluß" or "Probieren" is clicked, and the time from the click
// until the window has repainted is measured (wall clock, each board's fastest of
// three). Printed per kind of board: the mean and the slowest, with its label. At the end,
// the longest a click kept the window from its events: a 0 ms timer runs at every pass of
// the event loop, so the longest time between two of its runs (or from the click to the
// first, or from the last to the click's end), with the window thread's CPU time in it.
// Boards given as a file of "right …" and "left  …" lines, as the hunt for slow boards
// (langsame_bretter) prints them, are clicked too: the right grid, "<--", then the
// left grid as the file has it.
//
//   build/bench/fenster_schnell [file of hunted boards]
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Belastungsbretter.h"
#include "CpuZeit.h"
#include "Ereignistabelle.h"
#include "Getippt.h"
#include "Jagdbrett.h"
#include "Puzzlesammlung.h"
#include "QtPlattform.h"
#include "SudokuFenster.h"
#include "frmSudoku.h"

namespace {

// The longest stretch of a click without a pass of the event loop.
struct Luecken {
    const QElapsedTimer* uhr = nullptr;  // the running click's clock; none between clicks
    double letzte = 0, letzteCpu = 0;    // the last pass: ms since the click, CPU seconds
    double laengste = 0, laengsteCpu = 0;
    std::string wo;
    std::string jetzt;  // what the running click is

    void Beginnen(const QElapsedTimer& klickUhr, std::string was) {
        uhr = &klickUhr;
        letzte = 0;
        letzteCpu = CpuSekunden();
        jetzt = std::move(was);
    }
    void Stempeln() {
        if (!uhr) return;
        const double ms = double(uhr->nsecsElapsed()) / 1e6, cpu = CpuSekunden();
        if (ms - letzte > laengste) {
            laengste = ms - letzte;
            laengsteCpu = (cpu - letzteCpu) * 1e3;
            wo = jetzt;
        }
        letzte = ms;
        letzteCpu = cpu;
    }
    void Beenden() {
        Stempeln();
        uhr = nullptr;
    }
};

struct Messung {
    QApplication& app;
    frmSudoku& form;
    SudokuFenster& fenster;
    Luecken& luecken;

    double Klicken(const GetipptesBrett& brett, Knopf loeser, std::string& label) {
        for (int i = 0; i < 81; ++i) {
            char c = brett.vorgaben[i];
            form.AusTextSetzen(i, c >= '1' && c <= '9' ? std::string(1, c) : std::string());
        }
        fenster.Schaltflaeche(Knopf::cmdAusEin)->click();
        for (auto [i, d] : brett.getippt)
            form.EinTextSetzen(i, d >= '1' && d <= '9' ? std::string(1, d) : std::string());
        app.processEvents();
        std::string was = std::string(loeser == Knopf::Command2 ? "Ausschluß" : "Probieren") +
                          ", right grid " + brett.vorgaben;  // built before the clock starts
        QElapsedTimer uhr;
        uhr.start();
        luecken.Beginnen(uhr, std::move(was));
        fenster.Schaltflaeche(loeser)->click();
        luecken.Beenden();
        fenster.repaint();
        double ms = double(uhr.nsecsElapsed()) / 1e6;
        label = fenster.lblZeit()->text().toStdString();
        return ms;
    }

    void Art(const char* name, const std::vector<GetipptesBrett>& bretter) {
        for (Knopf loeser : {Knopf::Command2, Knopf::Command6}) {
            double summe = 0, langsamste = 0;
            std::string label, langsamsteLabel;
            for (const GetipptesBrett& brett : bretter) {
                double beste = 1e9;
                for (int lauf = 0; lauf < 3; ++lauf) beste = std::min(beste, Klicken(brett, loeser, label));
                summe += beste;
                if (beste > langsamste) {
                    langsamste = beste;
                    langsamsteLabel = label;
                }
            }
            std::printf("%-34s %-10s %4zu boards: mean %7.3f ms, slowest %7.3f ms (\"%s\")\n", name,
                        loeser == Knopf::Command2 ? "Ausschluß" : "Probieren", bretter.size(),
                        summe / double(bretter.size()), langsamste, langsamsteLabel.c_str());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtPlattform plattform;
    frmSudoku form(plattform);
    EreignistabelleVerdrahten(form);
    SudokuFenster fenster(form, plattform);
    fenster.show();
    app.processEvents();
    Luecken luecken;
    QTimer stempel;
    QObject::connect(&stempel, &QTimer::timeout, [&luecken] { luecken.Stempeln(); });
    stempel.start(0);
    Messung messung{app, form, fenster, luecken};

    messung.Art("hard.txt", HarteGetippt(0, true));
    for (int getippt : {1, 5, 20}) {
        std::string richtig = "hard.txt, " + std::to_string(getippt) + " right digits typed";
        std::string beliebig = "hard.txt, " + std::to_string(getippt) + " digits typed";
        messung.Art(richtig.c_str(), HarteGetippt(getippt, true));
        messung.Art(beliebig.c_str(), HarteGetippt(getippt, false));
    }
    std::vector<GetipptesBrett> belastung;
    for (const std::string& b : Belastungsbretter(200)) belastung.push_back({b, {}});
    messung.Art("stress boards", belastung);

    if (argc > 1) {
        std::vector<GetipptesBrett> gejagt;
        for (const Jagdbrett& j : JagdbretterLesen(argv[1])) {
            GetipptesBrett brett{j.rechts, {}};
            for (int i = 0; i < 81; ++i)
                if (j.links[i] != j.rechts[i]) brett.getippt.emplace_back(i, j.links[i]);
            gejagt.push_back(brett);
        }
        messung.Art("hunted slow boards", gejagt);
    }
    std::printf(
        "longest a click kept the window from its events: %.2f ms, %.2f ms of it the window thread's CPU "
        "(%s)\n",
        luecken.laengste, luecken.laengsteCpu, luecken.wo.c_str());
    return 0;
}
