// The two file commands: the dialog set-up they share, the file access (POSIX, so
// a read error keeps its reason) and the message for what went wrong. Paths are UTF-8.
#include "Puzzledatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "AtomicFile.h"
#include "Brettbefehle.h"
#include "FileDialog.h"
#include "Puzzleformat.h"
#include "frmSudoku.h"

namespace {

// The chosen path, or the empty text after a cancel or a failure the dialog reported.
std::string DateiWaehlen(frmSudoku& form, bool speichern) {
    Plattform& plattform = form.plattform();
    FileDialog dialog(plattform);
    dialog.DialogTitle("Sudoku");
    dialog.DefaultExt("sud");
    std::string ordner = plattform.Programmordner();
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

void Melden(frmSudoku& form, const std::string& was, const std::string& pfad, const std::string& grund) {
    form.plattform().Meldung("Die Datei \"" + pfad + "\" kann nicht " + was + " werden.\n" + grund, "Sudoku",
                             MeldungsSymbol::Fehler);
}

// Reads the puzzle from a regular file; O_NONBLOCK keeps a FIFO from blocking the open.
Puzzletexte DateiLesen(const std::string& pfad) {
    Puzzletexte abgelehnt;
    int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        abgelehnt.grund = std::strerror(errno);
        return abgelehnt;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        abgelehnt.grund = "Das ist keine gewöhnliche Datei.";
        return abgelehnt;
    }
    int fehler = 0;
    Bytequelle quelle = [&](char* puffer, std::size_t max) -> long {
        ssize_t n;
        do n = read(fd, puffer, max);
        while (n < 0 && errno == EINTR);
        if (n < 0) fehler = errno;
        return static_cast<long>(n);
    };
    Puzzletexte ergebnis = PuzzleLesen(quelle);
    close(fd);
    if (!ergebnis.gelesen && fehler != 0) ergebnis.grund = std::strerror(fehler);
    return ergebnis;
}

}  // namespace

void cmdSpeichern_Click(frmSudoku& form) {
    std::string pfad = DateiWaehlen(form, true);
    if (pfad.empty()) return;
    std::array<int16_t, 81> werte;
    for (int k = 0; k < 81; ++k) werte[k] = form.AusWert(k);  // a value beyond 16 bits reads as 0
    if (auto fehler = AtomicWriteFile(pfad, PuzzleSchreiben(werte)))
        Melden(form, "gespeichert", pfad, *fehler);
}

void cmdLaden_Click(frmSudoku& form) {
    std::string pfad = DateiWaehlen(form, false);
    if (pfad.empty()) return;
    Puzzletexte puzzle = DateiLesen(pfad);
    if (!puzzle.gelesen) {
        Melden(form, "geladen", pfad, puzzle.grund);
        return;
    }
    for (int k = 0; k < 81; ++k) form.AusTextSetzen(k, puzzle.texte[k]);
    cmdAusEin_Click(form);
}
