// "Ausschluß" in the real window (Qt, offscreen platform unless a display is set):
// every puzzle of hard.txt is typed into the right grid, "<--" and "Ausschluß" are
// clicked, and the time from the click until the window has repainted is printed
// with the label the window shows.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <string>

#include "Ereignistabelle.h"
#include "QtPlattform.h"
#include "SudokuFenster.h"
#include "frmSudoku.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtPlattform plattform;
    frmSudoku form(plattform);
    EreignistabelleVerdrahten(form);
    SudokuFenster fenster(form, plattform);
    fenster.show();
    app.processEvents();

    std::ifstream datei(std::string(SUDOKU_BENCH_DATA) + "/hard.txt");
    double langsamste = 0, summe = 0;
    int n = 0;
    for (std::string zeile; std::getline(datei, zeile) && zeile.size() >= 81; ++n) {
        for (int i = 0; i < 81; ++i)
            form.AusTextSetzen(i,
                               zeile[i] >= '1' && zeile[i] <= '9' ? std::string(1, zeile[i]) : std::string());
        fenster.Schaltflaeche(Knopf::cmdAusEin)->click();
        app.processEvents();
        QElapsedTimer uhr;
        uhr.start();
        fenster.Schaltflaeche(Knopf::Command2)->click();
        fenster.repaint();
        double ms = uhr.nsecsElapsed() / 1e6;
        summe += ms;
        langsamste = std::max(langsamste, ms);
        std::printf("hard.txt line %2d: %7.3f ms  label \"%s\"\n", n + 1, ms,
                    fenster.lblZeit()->text().toUtf8().constData());
    }
    std::printf("%d puzzles in the real window: mean %.3f ms, slowest %.3f ms\n", n, summe / n, langsamste);
    return 0;
}
