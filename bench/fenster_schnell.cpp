// SPDX-License-Identifier: GPL-3.0-or-later
// The solvers clicked in the real Qt window (offscreen platform unless a display is
// set): each board is put into the right grid, "<--" is clicked and the user's digits
// are typed, then "Ausschluß" or "Probieren" is clicked, and the time from the click
// until the window has repainted is measured (wall clock, each board's fastest of
// three). Printed per kind of board: the mean and the slowest, with its label.
// Boards given as a file of "right …" and "left  …" lines, as the hunt for slow boards
// (langsame_bretter) prints them, are clicked too: the right grid, "<--", then the
// left grid as the file has it.
//
//   build/bench/fenster_schnell [file of hunted boards]
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Belastungsbretter.h"
#include "Ereignistabelle.h"
#include "Getippt.h"
#include "Jagdbrett.h"
#include "Puzzlesammlung.h"
#include "QtPlattform.h"
#include "SudokuFenster.h"
#include "frmSudoku.h"

namespace {

struct Messung {
    QApplication& app;
    frmSudoku& form;
    SudokuFenster& fenster;

    double Klicken(const GetipptesBrett& brett, Knopf loeser, std::string& label) {
        for (int i = 0; i < 81; ++i) {
            char c = brett.vorgaben[i];
            form.AusTextSetzen(i, c >= '1' && c <= '9' ? std::string(1, c) : std::string());
        }
        fenster.Schaltflaeche(Knopf::cmdAusEin)->click();
        for (auto [i, d] : brett.getippt)
            form.EinTextSetzen(i, d >= '1' && d <= '9' ? std::string(1, d) : std::string());
        app.processEvents();
        QElapsedTimer uhr;
        uhr.start();
        fenster.Schaltflaeche(loeser)->click();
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
    Messung messung{app, form, fenster};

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
    return 0;
}
