// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the guided runs of both solvers over boards a user can make. Byte i (0..80)
// says what cell i holds: nothing, a given digit in both grids, a digit typed into the
// left grid only, or an odd text in either grid; byte 81 picks the solver and whether
// the guide is first asked at the first or the 51st step. Any bytes after it come in
// pairs, a cell and the left text it gets last: a digit, or nothing for 0. So a given
// can hold another digit on the left, or none (fuzz/seed.py writes such boards).
// The run fails when the guide's search takes more than kKnotenGrenze nodes, and when
// the step engine alone, run on a twin window within a small budget of steps, ends
// anywhere else than the guided run did.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Ausschlussverfahren.h"
#include "Brett.h"
#include "Probieren.h"
#include "Schrittweise.h"

namespace {

constexpr long kSchrittBudget = 20'000;  // event processings the step engine may take
// Search nodes a guided run may take on its own: those beside the clause solver's thread
// depend on its timing, and are not counted (Wegweiser::Knoten).
constexpr long kKnotenGrenze = 20'000;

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
    // The left grid changed behind the right one: a given deleted, or another digit.
    for (size_t k = 82; k + 1 < groesse; k += 2) {
        const int ziffer = daten[k + 1] % 10;
        form.EinTextSetzen(daten[k] % 81, ziffer ? std::string(1, static_cast<char>('0' + ziffer)) : "");
    }
}

std::string Zustand(const frmSudoku& form) {
    std::string s;
    for (int i = 0; i < 81; ++i) s += form.EinText(i) + "|" + form.AusText(i) + "|";
    s += form.lblZeit() + "|" + std::to_string(form.cmdAbbruchSichtbar()) + std::to_string(form.chkPruefen());
    return s;
}

void Loesen(frmSudoku& form, bool ausschluss) {
    if (ausschluss)
        Ausschlussverfahren(form);
    else
        Probieren(form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const bool ausschluss = groesse <= 81 || daten[81] % 2 == 0;
    const bool spaeterFragen = groesse > 81 && daten[81] % 4 >= 2;

    Fenster gefuehrt;
    Aufbauen(gefuehrt.form, daten, groesse);
    if (spaeterFragen) gefuehrt.form.ungefragteSchritte = 50;
    Loesen(gefuehrt.form, ausschluss);
    if (gefuehrt.form.suchknoten > kKnotenGrenze) std::abort();

    Fenster schritte;
    Aufbauen(schritte.form, daten, groesse);
    bool zuLang = false;
    schritte.plattform.beiEreignissen = [&](long n) {
        if (n > kSchrittBudget) {
            zuLang = true;
            schritte.form.Abbruch = -1;
        }
    };
    Schrittweise(schritte.form, [ausschluss](frmSudoku& form) { Loesen(form, ausschluss); });
    if (!zuLang && Zustand(schritte.form) != Zustand(gefuehrt.form)) std::abort();
    return 0;
}
