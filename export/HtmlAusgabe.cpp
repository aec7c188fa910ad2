// The export click: build the page, replace the file atomically, open it.
// When the file cannot be written the user sees why and nothing is opened.
#include "HtmlAusgabe.h"

#include "AtomicFile.h"
#include "HtmlSeite.h"
#include "ShellExec.h"
#include "frmSudoku.h"

std::string SeitenPfad(frmSudoku& form) {
    std::string ordner = form.plattform().Programmordner();
    if (!ordner.empty() && ordner.back() == '/') ordner.pop_back();
    return ordner + "/sudoku.htm";
}

void cmdAusgabe_Click(frmSudoku& form) {
    std::string pfad = SeitenPfad(form);
    if (auto fehler = AtomicWriteFile(pfad, HtmlSeite(form))) {
        form.plattform().Meldung("Die Seite " + pfad + " kann nicht geschrieben werden: " + *fehler, "Sudoku",
                                 MeldungsSymbol::Fehler);
        return;
    }
    ShellExec(form, pfad, kFensterNormal, "open");  // a viewer that fails to start is not reported
}
