// SPDX-License-Identifier: GPL-3.0-or-later
// The two file commands: the dialog set-up they share, reading and writing through
// the file module, and the one message form for what went wrong. Paths are UTF-8.
#include "Puzzledatei.h"

#include "Brettbefehle.h"
#include "Dateien.h"
#include "FileDialog.h"
#include "Puzzleformat.h"
#include "frmSudoku.h"

std::string DialogStartordner(Plattform& plattform) {
    std::string programm = plattform.Programmordner();
    if (OrdnerBeschreibbar(programm)) return programm;
    std::string dokumente = plattform.Dokumentordner();
    if (!dokumente.empty() && OrdnerVorhanden(dokumente)) return dokumente;
    return plattform.Heimordner();
}

namespace {

// The chosen path, or the empty text after a cancel or a failure the dialog reported.
std::string DateiWaehlen(frmSudoku& form, bool speichern) {
    Plattform& plattform = form.plattform();
    FileDialog dialog(plattform);
    dialog.DialogTitle("Sudoku");
    dialog.DefaultExt("sud");
    std::string ordner = DialogStartordner(plattform);
    dialog.InitDir(ordner.ends_with('/') ? ordner : ordner + "/");
    dialog.flags(0);
    dialog.Filter1Text("SUD-Dateien");
    dialog.Filter1Suffix("*.sud");
    dialog.Filter2Text("Text-Dateien");
    dialog.Filter2Suffix("*.txt");
    dialog.Filter3Text("Alle Dateien");
    dialog.Filter3Suffix("*.*");
    int32_t handle = plattform.Fensterhandle();
    return speichern ? dialog.ShowSave(handle) : dialog.ShowOpen(handle);
}

// The puzzle from a regular file; the reason is the file module's when the file
// itself failed, the format's when its bytes hold no puzzle.
Puzzletexte DateiLesen(const std::string& pfad) {
    Lesedatei datei(pfad);
    Puzzletexte ergebnis;
    if (datei.Fehler()) {
        ergebnis.grund = *datei.Fehler();
        return ergebnis;
    }
    ergebnis = PuzzleLesen([&](char* puffer, std::size_t max) { return datei.Lesen(puffer, max); });
    if (!ergebnis.gelesen && datei.Fehler()) ergebnis.grund = *datei.Fehler();
    return ergebnis;
}

}  // namespace

std::string SammlungsHinweis(std::size_t anzahl, bool mindestens, std::string_view dateiname) {
    std::string von = (mindestens ? "mindestens " : "") + std::to_string(anzahl);
    return "Rätsel 1 von " + von + " geladen: " + std::string(dateiname);
}

void cmdSpeichern_Click(frmSudoku& form) {
    std::string pfad = DateiWaehlen(form, true);
    if (pfad.empty()) return;
    std::array<int16_t, 81> werte;
    for (int k = 0; k < 81; ++k) werte[k] = form.AusWert(k);  // a value beyond 16 bits reads as 0
    if (auto fehler = DateiSchreiben(pfad, PuzzleSchreiben(werte))) {
        DateifehlerMelden(form.plattform(), "gespeichert", pfad, *fehler);
        return;
    }
    form.plattform().Hinweis("Gespeichert: " + Sichtbar(Dateiname(pfad)));
}

void cmdLaden_Click(frmSudoku& form) {
    std::string pfad = DateiWaehlen(form, false);
    if (pfad.empty()) return;
    Puzzletexte puzzle = DateiLesen(pfad);
    if (!puzzle.gelesen) {
        DateifehlerMelden(form.plattform(), "geladen", pfad, puzzle.grund);
        return;
    }
    for (int k = 0; k < 81; ++k) form.AusTextSetzen(k, puzzle.texte[k]);
    cmdAusEin_Click(form);
    // After the board changed, so the note stays; a collection's says which puzzle it was.
    form.plattform().Hinweis(
        puzzle.sammlung > 0
            ? SammlungsHinweis(puzzle.sammlung, puzzle.sammlungMindestens, Sichtbar(Dateiname(pfad)))
            : "Geladen: " + Sichtbar(Dateiname(pfad)));
}
