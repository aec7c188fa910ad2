// SPDX-License-Identifier: GPL-3.0-or-later
// The export click: build the page, write it through the file module (the program
// folder first, the user's data folder second), say where it went, open it.
#include "HtmlAusgabe.h"

#include "Dateien.h"
#include "HtmlSeite.h"
#include "ShellExec.h"
#include "frmSudoku.h"

namespace {
std::string InOrdner(std::string ordner) {
    while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    return (ordner == "/" ? "" : ordner) + "/sudoku.htm";
}
}  // namespace

std::string SeitenPfad(frmSudoku& form) { return InOrdner(form.plattform().Programmordner()); }

std::string ErsatzSeitenPfad(frmSudoku& form) { return InOrdner(form.plattform().Datenordner()); }

void cmdAusgabe_Click(frmSudoku& form) {
    const std::string seite = HtmlSeite(form);
    std::string pfad = SeitenPfad(form);
    std::optional<std::string> fehler = DateiSchreiben(pfad, seite);
    std::string datenordner = form.plattform().Datenordner();
    if (fehler && !datenordner.empty()) {
        pfad = ErsatzSeitenPfad(form);
        fehler = OrdnerAnlegen(datenordner);
        if (!fehler) fehler = DateiSchreiben(pfad, seite);
    }
    if (fehler) {
        DateifehlerMelden(form.plattform(), "geschrieben", pfad, *fehler);
        return;
    }
    // Said before the viewer starts, which can take seconds; where the page went also
    // helps when no viewer opens it, which is not reported.
    form.plattform().Hinweis("Ausgegeben: " + Sichtbar(pfad));
    ShellExec(form, pfad, kFensterNormal, "open");
}
