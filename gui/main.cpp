// The program: one window over the window model, with every button wired to its
// reaction. It takes no command line and keeps no settings.
#include <QApplication>

#include "Ereignistabelle.h"
#include "QtPlattform.h"
#include "SudokuFenster.h"
#include "frmSudoku.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QtPlattform plattform;
    frmSudoku form(plattform);
    EreignistabelleVerdrahten(form);
    SudokuFenster fenster(form, plattform);
    fenster.show();
    return anwendung.exec();
}
