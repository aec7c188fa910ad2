// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window over the window model, with every button wired to its
// reaction. It takes no command line and keeps no settings; Qt's own texts are German.
#include <QApplication>
#include <csignal>
#include <cstdio>

#include "Deutsch.h"
#include "Ereignistabelle.h"
#include "QtPlattform.h"
#include "SudokuFenster.h"
#include "frmSudoku.h"

int main(int argc, char** argv) {
    // A write beyond the user's file size limit then fails with a message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication anwendung(argc, argv);
    // Ties the windows to the desktop entry (its name and icon in docks and task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral(SUDOKU_ANWENDUNG));
    if (!DeutschEinstellen(anwendung))
        std::fputs("Qts deutsche Übersetzungen fehlen (Debian-Paket qt6-translations-l10n).\n", stderr);
    QtPlattform plattform;
    frmSudoku form(plattform);
#ifdef SUDOKU_NUR_SCHRITTE  // the end-to-end tests' build, whose solver runs take every step
    form.ungefragteSchritte = frmSudoku::kNieFragen;
#endif
    EreignistabelleVerdrahten(form);
    SudokuFenster fenster(form, plattform);
    fenster.show();
    return anwendung.exec();
}
