// SPDX-License-Identifier: GPL-3.0-or-later
// The window model: every piece of state the window owns, and the window
// operations through which all logic acts on it. It knows no toolkit; the Qt
// view in gui/ mirrors it and forwards user events to it.
//
// Writes behave like events: a write that changes a left cell's text runs the
// input check before it returns, and a write that changes chkPruefen runs its
// click reaction before it returns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Plattform.h"
#include "Zellmenge.h"
#include "Zellwert.h"
#include "Zufall.h"

// The controls whose click the event table knows.
enum class Knopf {
    cmdEinAus,     // "-->"
    cmdAusEin,     // "<--"
    cmdTestdaten,  // "Test"
    cmdErstellen,  // "Erstellen"
    Command3,      // "test", invisible
    cmdAbbruch,    // "Abbrechen"
    Command6,      // "Probieren"
    Command2,      // "Ausschluß"
    cmdSpeichern,  // "Speichern"
    cmdLaden,      // "Laden"
    cmdAusgabe,    // "Ausgabe"
    cmdLeer,       // "Leeren"
    Command1,      // "Drehen"
};
constexpr int kAnzahlKnoepfe = 13;

class frmSudoku;
using Reaktion = void (*)(frmSudoku&);

// One text box: its text and the value read from it once, at write time.
struct Zelle {
    std::string text;
    Zellwert wert;
};

// A unit table: entry (u, k), unit u and slot k in 0..9, stands at k*10 + u.
using Einheitentabelle = std::array<int16_t, 100>;
constexpr int TabIndex(int u, int k) { return k * 10 + u; }

// The digits a unit's table entries hold: bit d for a digit d there, and in `doppelt`
// for one that stands there more than once. Empty entries (0) count for nothing.
struct Einheitinhalt {
    uint16_t ziffern = 0, doppelt = 0;
    std::array<uint8_t, 10> anzahl{};  // entries holding each value
};

class frmSudoku {
   public:
    explicit frmSudoku(Plattform& plattform);
    frmSudoku(const frmSudoku&) = delete;
    frmSudoku& operator=(const frmSudoku&) = delete;

    Plattform& plattform() { return plattform_; }

    // The load reaction, once when the window opens.
    void Form_Load();

    // --- cell texts -------------------------------------------------------------
    const std::string& EinText(int i) const { return ein_[i].text; }
    const std::string& AusText(int i) const { return aus_[i].text; }
    const Zelle& EinZelle(int i) const { return ein_[i]; }
    // Cell values; a text that does not fit 16 bits reads as 0 here.
    int16_t EinWert(int i) const { return ein_[i].wert.wert; }
    int16_t AusWert(int i) const { return aus_[i].wert.wert; }
    // Writes a left cell; when the text changes, the input check runs before this returns.
    void EinTextSetzen(int i, std::string_view text);
    void AusTextSetzen(int i, std::string_view text);
    // Cells whose text is not the empty text.
    const Zellmenge& EinBelegt() const { return einBelegt_; }
    const Zellmenge& AusBelegt() const { return ausBelegt_; }
    // Right cells whose value is not 0, and right cells whose text does not fit 16 bits.
    const Zellmenge& AusMitWert() const { return ausMitWert_; }
    const Zellmenge& AusUeberlaufend() const { return ausUeberlaufend_; }
    // What left cell i contributes to the unit tables: its value when that is a digit, else 0.
    int16_t EinTabellenwert(int i) const { return einTabellenwerte_[i]; }
    // The same for all left cells at once, kept up to date by every write.
    const std::array<int8_t, 81>& EinTabellenwerte() const { return einTabellenwerte_; }
    // Left cells whose text does not fit 16 bits (such a read fails for a solver).
    int EinUeberlaeufe() const { return einUeberlaeufe_; }

    // --- colours --------------------------------------------------------------------
    uint32_t EinFarbe(int i) const { return einFarbe_[i]; }
    void EinFarbeSetzen(int i, uint32_t farbe);
    uint32_t AmpleReihe(int j) const { return ampleReihe_[j]; }
    // AmpleZeile is the light of column j + 1 (below the grid), despite its name.
    uint32_t AmpleZeile(int j) const { return ampleZeile_[j]; }
    uint32_t AmpleBlock(int j) const { return ampleBlock_[j]; }
    // True while the lights show the unit tables: after a check with the box checked.
    bool AmplenAktuell() const { return amplenAktuell_; }

    // --- other controls -------------------------------------------------------------
    const std::string& lblZeit() const { return lblZeit_; }
    void lblZeitSetzen(std::string_view text);
    bool cmdAbbruchSichtbar() const { return cmdAbbruchSichtbar_; }
    void cmdAbbruchZeigen(bool sichtbar);
    int16_t chkPruefen() const { return chkPruefen_; }
    // 0 unchecked, 1 checked; a change runs the click reaction before this returns.
    void chkPruefenSetzen(int16_t wert);
    int16_t lstStufe() const { return lstStufe_; }
    void lstStufeSetzen(int16_t listIndex);

    // --- unit tables and the input check ---------------------------------------------
    const Einheitentabelle& TabReihe() const { return tabReihe_; }
    const Einheitentabelle& TabSpalte() const { return tabSpalte_; }
    const Einheitentabelle& TabFeld() const { return tabFeld_; }
    // What unit u (0..26 as in Einheiten.h: rows, columns, blocks) holds in its table,
    // kept with every table write, so that a light or a candidate list needs no scan of
    // the unit's nine entries.
    const Einheitinhalt& Inhalt(int u) const { return inhalt_[u]; }
    // The full input check: removes numbers above 9 and, while chkPruefen is checked,
    // recolours all 27 lights. The tables need no rebuild: every write keeps them.
    // Index is not used.
    void EinSudoku_Change(int16_t Index);
    void chkPruefen_Click();

    // --- state of the solvers ---------------------------------------------------------
    std::array<std::string, 81> Kandidaten;
    int16_t Abbruch = 0;
    // Forward steps a solver takes before it first asks its guide which subtrees to skip
    // (solve/Wegweiser.h). The window asks from the first step; tests vary it, since the
    // guide's memory then starts from other questions. kNieFragen makes every run take
    // every step (the end-to-end tests' long runs, and the yardstick of the tests).
    static constexpr long kNieFragen = -1;
    long ungefragteSchritte = 0;
    // Search nodes the guide spent in the last solver run (read by tests and benchmarks):
    // the free search's own, and those beside the clause solver (Wegweiser::Knoten).
    long suchknoten = 0;
    long rennknoten = 0;

    // --- the random generator of the puzzle generator, for the whole run ----------------
    Zufall zufall;

    // --- the event table ----------------------------------------------------------------
    void ReaktionSetzen(Knopf knopf, Reaktion reaktion);
    // A click on the button: runs its reaction, if one is wired.
    void Klick(Knopf knopf);

    // Grows with every visible change, so a view can skip mirroring an unchanged model.
    uint64_t Stand() const { return stand_; }
    // Grows with every change of a cell text in either grid.
    uint64_t TextStand() const { return textStand_; }
    // Grows with every change of lblZeit's caption, so an observer learns that a command
    // wrote it even when it ends with the text it had before (a solver clears it first).
    uint64_t lblZeitStand() const { return lblZeitStand_; }

   private:
    void Eingabetest(int i);
    void TabellenEintragen(int i);
    void AmplenSetzen();
    void AmplenDerZelleSetzen(int i);

    Plattform& plattform_;
    std::array<Zelle, 81> ein_{};
    std::array<Zelle, 81> aus_{};
    Zellmenge einBelegt_, ausBelegt_, ausMitWert_, ausUeberlaufend_;
    std::array<int8_t, 81> einTabellenwerte_{};
    int einUeberlaeufe_ = 0;
    std::array<uint32_t, 81> einFarbe_{};
    std::array<uint32_t, 9> ampleReihe_{}, ampleZeile_{}, ampleBlock_{};
    bool amplenAktuell_ = false;  // lights show the tables (true only after a check with the box checked)
    Einheitentabelle tabReihe_{}, tabSpalte_{}, tabFeld_{};
    std::array<Einheitinhalt, 27> inhalt_{};
    std::string lblZeit_;
    bool cmdAbbruchSichtbar_ = true;
    int16_t chkPruefen_ = 1;
    int16_t lstStufe_ = 0;
    std::array<Reaktion, kAnzahlKnoepfe> reaktionen_{};
    uint64_t stand_ = 0;
    uint64_t textStand_ = 0;
    uint64_t lblZeitStand_ = 0;
};
