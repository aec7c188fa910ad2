// A given enters the search with the digit its left cell holds in the unit
// tables (0..9; a text that is not a digit counts for nothing), just as the step
// engine sees it through the tables.
#include "Sauberkeit.h"

#include "frmSudoku.h"

std::optional<Suchaufgabe> SaubereAufgabe(const frmSudoku& form, Loeser loeser) {
    if (form.EinUeberlaeufe() > 0) return std::nullopt;
    Suchaufgabe aufgabe;
    aufgabe.wiederholungSperrt = loeser == Loeser::Probieren;
    for (int i = 0; i < 81; ++i) {
        const Zelle& rechts = form.AusZelle(i);
        if (rechts.wert.ueberlauf) return std::nullopt;
        bool frei = loeser == Loeser::Ausschluss ? rechts.text.empty() : rechts.wert.wert == 0;
        if (frei && !form.EinText(i).empty()) return std::nullopt;
        aufgabe.frei[i] = frei;
        int16_t links = form.EinWert(i);
        aufgabe.ziffer[i] = static_cast<int8_t>(!frei && links >= 1 && links <= 9 ? links : 0);
    }
    return aufgabe;
}
