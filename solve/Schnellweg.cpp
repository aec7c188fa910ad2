// Writes the search's end into the left grid. On a board that is not clean
// nothing happens at all. Otherwise, like the step engine's first iteration, it
// processes pending events and polls the cancel flag, then judges the board again
// as it stands after those events.
#include "Schnellweg.h"

#include "Sauberkeit.h"
#include "frmSudoku.h"

namespace {

constexpr std::string_view kZiffern[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The candidate list text of a mask, as the step engine leaves it for a cell it visited.
std::string ListenText(uint16_t maske) {
    std::string text;
    for (int d = 1; d <= 9; ++d)
        if (maske & (1u << (d - 1))) text.push_back(static_cast<char>('0' + d));
    return text;
}

// Writes the digits of free cells before `bis` into the left grid, with the
// list each of them had at its last visit.
void PfadSchreiben(frmSudoku& form, const Suchaufgabe& aufgabe, const Gitter& gitter, int bis) {
    std::array<uint16_t, 81> listen = LetzteListen(aufgabe, gitter, bis);
    for (int i = 0; i < bis; ++i) {
        if (!aufgabe.frei[i]) continue;
        form.Kandidaten[i] = ListenText(listen[i]);
        form.EinTextSetzen(i, kZiffern[gitter[i]]);
    }
}

}  // namespace

std::optional<LaufEnde> AusschlussSchnell(frmSudoku& form) {
    if (!SaubereAufgabe(form, Loeser::Ausschluss)) return std::nullopt;
    form.plattform().EreignisseVerarbeiten();
    if (form.Abbruch == -1) return LaufEnde::Abgebrochen;
    std::optional<Suchaufgabe> aufgabe = SaubereAufgabe(form, Loeser::Ausschluss);
    if (!aufgabe) return std::nullopt;
    Gitter gitter;
    if (ErsteVervollstaendigung(*aufgabe, gitter)) {
        PfadSchreiben(form, *aufgabe, gitter, 81);
        return LaufEnde::Geloest;
    }
    int ohneKandidat = LetzterPfad(*aufgabe, gitter);
    PfadSchreiben(form, *aufgabe, gitter, ohneKandidat);
    if (ohneKandidat < 81) form.Kandidaten[ohneKandidat].clear();
    return LaufEnde::Fehlgeschlagen;
}

std::optional<ProbierEnde> ProbierenSchnell(frmSudoku& form) {
    if (!SaubereAufgabe(form, Loeser::Probieren)) return std::nullopt;
    form.plattform().EreignisseVerarbeiten();
    if (form.Abbruch == -1) return ProbierEnde::Abgebrochen;
    if (form.chkPruefen() == 1) return ProbierEnde::PruefenGesetzt;
    std::optional<Suchaufgabe> aufgabe = SaubereAufgabe(form, Loeser::Probieren);
    if (!aufgabe) return std::nullopt;
    Gitter gitter;
    if (ErsteVervollstaendigung(*aufgabe, gitter)) {
        for (int i = 0; i < 81; ++i)
            if (aufgabe->frei[i]) form.EinTextSetzen(i, kZiffern[gitter[i]]);
        return ProbierEnde::Loesung;
    }
    int erste = 0;
    while (erste < 81 && !aufgabe->frei[erste]) ++erste;
    if (erste == 81) return ProbierEnde::Loesung;  // unreachable: no free cell is a completion
    return erste == 0 ? ProbierEnde::ErstePruefung : ProbierEnde::ZweitePruefung;
}
