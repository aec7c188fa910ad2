// SPDX-License-Identifier: GPL-3.0-or-later
// The start and end steps both solvers run around their main loops. The clock
// is the time of day in seconds; a run that passes midnight adds a day.
#include "Loeserlauf.h"

#include "Uhrzeit.h"
#include "frmSudoku.h"

int32_t LaufBeginnen(frmSudoku& form) {
    form.Abbruch = 0;
    form.cmdAbbruchZeigen(true);
    int32_t startzeit = form.plattform().Tageszeit();
    form.lblZeitSetzen("");
    form.chkPruefenSetzen(0);
    return startzeit;
}

void LaufGeloest(frmSudoku& form, int32_t startzeit) {
    form.cmdAbbruchZeigen(false);
    int32_t endzeit = form.plattform().Tageszeit();
    form.lblZeitSetzen("Lösung nach: " + ZeitFormatieren(Dauer(startzeit, endzeit)));
    form.chkPruefenSetzen(1);
    form.EinSudoku_Change(0);
}

void LaufFehlgeschlagen(frmSudoku& form) {
    try {
        form.cmdAbbruchZeigen(false);
        form.lblZeitSetzen("Fehlerhafte Daten");
        form.chkPruefenSetzen(1);
        form.EinSudoku_Change(0);
    } catch (...) {
        // Nothing is left to report to: the label already says the run failed.
    }
}

void LaufBeenden(frmSudoku& form, LaufEnde ende, int32_t startzeit) {
    switch (ende) {
        case LaufEnde::Geloest:
            LaufGeloest(form, startzeit);
            break;
        case LaufEnde::Fehlgeschlagen:
            LaufFehlgeschlagen(form);
            break;
        case LaufEnde::Abgebrochen:
            break;
    }
}

void cmdAbbruch_Click(frmSudoku& form) {
    form.Abbruch = -1;
    form.cmdAbbruchZeigen(false);
    form.lblZeitSetzen("Lösung abgebrochen");
}
