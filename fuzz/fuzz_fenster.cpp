// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the window as a user drives it: random texts typed into random cells
// of either grid, random buttons, "Direkter Eingabetest" toggled, "Stufe"
// changed; user actions may also run nested inside a solver's event processing.
// A step budget presses "Abbrechen", so every run ends. After every action the
// window's invariants are checked.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Einheitentest.h"
#include "Ereignistabelle.h"
#include "FakePlattform.h"
#include "Farben.h"
#include "TempOrdner.h"
#include "frmSudoku.h"

namespace {

constexpr long kSchrittBudget = 3000;  // event processings per top-level action

class Eingabe {
   public:
    Eingabe(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool leer() const { return pos_ >= n_; }
    uint8_t byte() { return pos_ < n_ ? d_[pos_++] : 0; }

   private:
    const uint8_t* d_;
    size_t n_, pos_ = 0;
};

const char* const kBausteine[] = {"1", "2", "3", "4",  "5",  "6", "7",  "8", "9", "0",   ".",  "-",
                                  "+", "e", "E", "&H", "&O", " ", "\t", "a", "ä", "9.2", "12", "1e999"};

std::string Text(Eingabe& ein) {
    std::string t;
    int teile = ein.byte() % 5;
    for (int k = 0; k < teile; ++k) {
        uint8_t b = ein.byte();
        t += b < 200 ? kBausteine[b % std::size(kBausteine)] : std::string(1, static_cast<char>(ein.byte()));
    }
    return t;
}

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

void InvariantenPruefen(const frmSudoku& form) {
    for (const auto* tabelle : {&form.TabReihe(), &form.TabSpalte(), &form.TabFeld()})
        for (int16_t v : *tabelle) Pruefen(v >= 0 && v <= 9);
    for (int i = 0; i < 81; ++i) Pruefen(!(form.EinZelle(i).wert.zahl > 9));
    if (form.chkPruefen() == 1 && form.AmplenAktuell())
        for (int16_t u = 1; u <= 9; ++u) {
            Pruefen(form.AmpleReihe(u - 1) == SudokuFarbe(form, "R", u));
            Pruefen(form.AmpleZeile(u - 1) == SudokuFarbe(form, "S", u));
            Pruefen(form.AmpleBlock(u - 1) == SudokuFarbe(form, "F", u));
        }
}

void FarbenFolgenRechts(const frmSudoku& form) {
    for (int i = 0; i < 81; ++i)
        Pruefen(form.EinFarbe(i) == (form.AusWert(i) >= 1 ? kGegeben : kFensterHintergrund));
}

struct Lauf {
    FakePlattform& plattform;
    frmSudoku& form;
    Eingabe& ein;
    long schritte = 0;
    int tiefe = 0;
    bool verschachtelt = false;

    void Aktion() {
        uint8_t art = ein.byte() % 6;
        if (art == 0) {
            int i = ein.byte() % 81;
            form.EinTextSetzen(i, Text(ein));
        } else if (art == 1) {
            int i = ein.byte() % 81;
            form.AusTextSetzen(i, Text(ein));
        } else if (art == 2) {
            form.chkPruefenSetzen(form.chkPruefen() == 1 ? 0 : 1);
        } else if (art == 3) {
            form.lstStufeSetzen(static_cast<int16_t>(ein.byte() % 4 - 1));
        } else {
            Knopf knopf = static_cast<Knopf>(ein.byte() % kAnzahlKnoepfe);
            bool warVerschachtelt = verschachtelt;
            verschachtelt = false;
            form.Klick(knopf);
            bool kopie =
                knopf == Knopf::cmdEinAus || knopf == Knopf::cmdAusEin || knopf == Knopf::cmdTestdaten;
            if (kopie && !verschachtelt && tiefe == 0) FarbenFolgenRechts(form);
            if (knopf == Knopf::Command2 && !verschachtelt && tiefe == 0) Pruefen(!form.cmdAbbruchSichtbar());
            verschachtelt = verschachtelt || warVerschachtelt;
        }
        InvariantenPruefen(form);
    }

    // At each event processing: maybe a nested user action; past the budget, "Abbrechen".
    void Ereignisse() {
        ++schritte;
        if (schritte > kSchrittBudget) {
            form.Klick(Knopf::cmdAbbruch);
            return;
        }
        if (tiefe < 2 && schritte % 97 == 0 && !ein.leer() && ein.byte() < 40) {
            ++tiefe;
            verschachtelt = true;
            Aktion();
            --tiefe;
        }
    }
};

// A folder of this process's own, so files the actions write stay apart from other runs;
// it goes, with all in it, when the process ends normally (a replay, a timed run's end).
const std::string& PrivaterOrdner() {
    static const TempOrdner ordner("sudoku_fuzz");
    static const std::string pfad = ordner.pfad.string();
    return pfad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    FakePlattform plattform;
    plattform.OrdnerSetzen(PrivaterOrdner());
    frmSudoku form(plattform);
    EreignistabelleVerdrahten(form);
    form.Form_Load();
    plattform.dialogAntwort = plattform.programmordner + "/puzzle.sud";
    Eingabe ein(daten, groesse);
    Lauf lauf{plattform, form, ein};
    plattform.beiEreignissen = [&](long) { lauf.Ereignisse(); };
    for (int n = 0; n < 64 && !ein.leer(); ++n) {
        lauf.schritte = 0;
        lauf.Aktion();
    }
    return 0;
}
