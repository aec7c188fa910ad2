// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the fast path of both solvers over boards a user can make. Byte i (0..80)
// says what cell i holds: nothing, a given digit in both grids, a digit typed into the
// left grid only, or an odd text in either grid; byte 81 picks the solver. The run
// fails when the fast path gives the run to the step engine (its search ran out of
// nodes), and when the step engine, run on a twin window within a small budget of
// steps, ends anywhere else than the fast path did.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Ausschlussverfahren.h"
#include "Brett.h"
#include "Loesungssuche.h"
#include "Probieren.h"

namespace {

constexpr long kSchrittBudget = 20'000;  // event processings the step engine may take

const char* const kFremdeTexte[] = {"0", "-1",  "-3",  "abc",  "2.5", " 7 ",
                                    "9", "&H3", "1e1", "-0.4", "x7",  "99999"};

void Aufbauen(frmSudoku& form, const uint8_t* daten, size_t groesse) {
    for (int i = 0; i < 81; ++i) {
        uint8_t b = i < static_cast<int>(groesse) ? daten[i] : 0;
        std::string ziffer(1, static_cast<char>('1' + (b / 4) % 9));
        switch (b % 4) {
            case 1:
                form.AusTextSetzen(i, ziffer);
                form.EinTextSetzen(i, ziffer);
                break;
            case 2:
                form.EinTextSetzen(i, ziffer);
                break;
            case 3:
                if ((b / 64) % 2)
                    form.EinTextSetzen(i, kFremdeTexte[(b / 4) % std::size(kFremdeTexte)]);
                else
                    form.AusTextSetzen(i, kFremdeTexte[(b / 4) % std::size(kFremdeTexte)]);
                break;
        }
    }
}

std::string Zustand(const frmSudoku& form) {
    std::string s;
    for (int i = 0; i < 81; ++i) s += form.EinText(i) + "|" + form.AusText(i) + "|";
    s += form.lblZeit() + "|" + std::to_string(form.cmdAbbruchSichtbar()) + std::to_string(form.chkPruefen());
    return s;
}

void Loesen(frmSudoku& form, bool ausschluss, Suchweg weg) {
    if (ausschluss)
        Ausschlussverfahren(form, weg);
    else
        Probieren(form, weg);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const bool ausschluss = groesse <= 81 || daten[81] % 2 == 0;

    Fenster schnell;
    Aufbauen(schnell.form, daten, groesse);
    const long hoechstens = 1 + schnell.form.knotenbudget / Suchbudget::kPauseAlle;
    Loesen(schnell.form, ausschluss, Suchweg::Schnell);
    if (schnell.plattform.ereignisAufrufe > hoechstens) std::abort();  // the step engine took over

    Fenster schritte;
    Aufbauen(schritte.form, daten, groesse);
    bool zuLang = false;
    schritte.plattform.beiEreignissen = [&](long n) {
        if (n > kSchrittBudget) {
            zuLang = true;
            schritte.form.Abbruch = -1;
        }
    };
    Loesen(schritte.form, ausschluss, Suchweg::Schritte);
    if (!zuLang && Zustand(schritte.form) != Zustand(schnell.form)) std::abort();
    return 0;
}
