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
#ifdef SUDOKU_KNOTENBUDGET  // the end-to-end tests' build, whose solver runs take the step engine
    form.knotenbudget = SUDOKU_KNOTENBUDGET;
#endif
    EreignistabelleVerdrahten(form);
    SudokuFenster fenster(form, plattform);
    fenster.show();
    return anwendung.exec();
}
