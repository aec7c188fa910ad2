// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's state and its window operations, with the input check
// that every change of a left cell runs.
//
// The check is kept incremental: a write updates only the three table entries of its
// cell, what its three units hold (Inhalt), and their lights. That leaves exactly
// what a full run over all 81 cells would leave, because (a) every left write runs
// it, so no other cell can hold a number above 9, and (b) while the box stays
// checked the other 24 lights already show their unchanged units. When the lights
// may be stale (at start, or after a check with the box unchecked) a full recolour
// runs.
#include "frmSudoku.h"

#include "Einheiten.h"
#include "Farben.h"

namespace {
// Where each cell stands in the three tables, worked out once: a write is on the solvers' hot path.
struct Tabellenplatz {
    uint8_t reihe, spalte, feld;
};
constexpr std::array<Tabellenplatz, 81> TabellenplaetzeBauen() {
    std::array<Tabellenplatz, 81> plaetze{};
    for (int i = 0; i < 81; ++i) {
        int reihe = ReiheDerZelle(i) + 1, spalte = SpalteDerZelle(i) + 1;
        plaetze[i] = {static_cast<uint8_t>(TabIndex(reihe, spalte)),
                      static_cast<uint8_t>(TabIndex(spalte, reihe)),
                      static_cast<uint8_t>(TabIndex(BlockDerZelle(i) + 1, SlotDerZelle(i, 2) + 1))};
    }
    return plaetze;
}
constexpr std::array<Tabellenplatz, 81> kTabellenplaetze = TabellenplaetzeBauen();

// Whether a cell already holds the text written: mostly a single character or none, on
// the solvers' hot path, so those are compared without a library call.
bool GleicherText(const std::string& alt, std::string_view neu) {
    if (alt.size() != neu.size()) return false;
    return neu.size() > 1 ? std::string_view(alt) == neu : neu.empty() || alt[0] == neu[0];
}
}  // namespace

frmSudoku::frmSudoku(Plattform& plattform) : plattform_(plattform) {
    einFarbe_.fill(kFensterHintergrund);
    ampleReihe_.fill(kGruen);
    ampleZeile_.fill(kGruen);
    ampleBlock_.fill(kGruen);
}

void frmSudoku::Form_Load() {
    lstStufeSetzen(0);
    cmdAbbruchZeigen(false);
}

void frmSudoku::EinTextSetzen(int i, std::string_view text) {
    Zelle& zelle = ein_[i];
    if (GleicherText(zelle.text, text)) return;
    einUeberlaeufe_ -= zelle.wert.ueberlauf;
    zelle.text.assign(text);
    zelle.wert = ZellwertLesen(text);
    einTabellenwerte_[i] = static_cast<int8_t>(Tabellenwert(zelle.wert));
    einUeberlaeufe_ += zelle.wert.ueberlauf;
    einBelegt_.setzen(i, !text.empty());
    ++stand_;
    ++textStand_;
    Eingabetest(i);
}

void frmSudoku::AusTextSetzen(int i, std::string_view text) {
    Zelle& zelle = aus_[i];
    if (GleicherText(zelle.text, text)) return;
    zelle.text.assign(text);
    zelle.wert = ZellwertLesen(text);
    ausBelegt_.setzen(i, !text.empty());
    ausMitWert_.setzen(i, zelle.wert.wert != 0);
    ausUeberlaufend_.setzen(i, zelle.wert.ueberlauf);
    ++stand_;
    ++textStand_;
}

void frmSudoku::EinFarbeSetzen(int i, uint32_t farbe) {
    if (einFarbe_[i] == farbe) return;
    einFarbe_[i] = farbe;
    ++stand_;
}

void frmSudoku::lblZeitSetzen(std::string_view text) {
    if (lblZeit_ == text) return;
    lblZeit_.assign(text);
    ++stand_;
    ++lblZeitStand_;
}

void frmSudoku::cmdAbbruchZeigen(bool sichtbar) {
    if (cmdAbbruchSichtbar_ == sichtbar) return;
    cmdAbbruchSichtbar_ = sichtbar;
    ++stand_;
}

void frmSudoku::chkPruefenSetzen(int16_t wert) {
    if (chkPruefen_ == wert) return;
    chkPruefen_ = wert;
    ++stand_;
    chkPruefen_Click();
}

void frmSudoku::lstStufeSetzen(int16_t listIndex) {
    if (lstStufe_ == listIndex) return;
    lstStufe_ = listIndex;
    ++stand_;
}

void frmSudoku::chkPruefen_Click() { EinSudoku_Change(0); }

// The input check for a change of left cell i (see the file comment).
void frmSudoku::Eingabetest(int i) {
    if (ein_[i].wert.zahl > 9) {
        EinTextSetzen(i, "");  // the removal is a write of its own and checks again
        return;
    }
    TabellenEintragen(i);
    if (chkPruefen_ != 1) {
        amplenAktuell_ = false;
    } else if (!amplenAktuell_) {
        AmplenSetzen();
    } else {
        AmplenDerZelleSetzen(i);
    }
}

// The tables need no rebuild here: every write of a left cell has entered its value.
// Nor is there a cell holding a number above 9 to empty: by (a) every write has emptied
// its own already.
void frmSudoku::EinSudoku_Change(int16_t /*Index*/) {
    if (chkPruefen_ != 1)
        amplenAktuell_ = false;
    else if (!amplenAktuell_)
        AmplenSetzen();  // lights already showing the tables stay as they are
}

void frmSudoku::TabellenEintragen(int i) {
    const int16_t v = einTabellenwerte_[i];
    const Tabellenplatz& platz = kTabellenplaetze[i];
    const int16_t alt = tabReihe_[platz.reihe];  // the three tables always agree on cell i
    tabReihe_[platz.reihe] = v;
    tabSpalte_[platz.spalte] = v;
    tabFeld_[platz.feld] = v;
    if (alt == v) return;
    const uint16_t altBit = static_cast<uint16_t>(1u << alt), neuBit = static_cast<uint16_t>(1u << v);
    for (uint8_t u : kEinheitenDerZelle[i]) {
        Einheitinhalt& e = inhalt_[u];
        if (alt != 0) {
            const uint8_t n = --e.anzahl[alt];
            if (n == 0) e.ziffern &= static_cast<uint16_t>(~altBit);
            if (n == 1) e.doppelt &= static_cast<uint16_t>(~altBit);
        }
        if (v != 0) {
            const uint8_t n = ++e.anzahl[v];
            if (n == 1) e.ziffern |= neuBit;
            if (n == 2) e.doppelt |= neuBit;
        }
    }
}

namespace {

// The light of a unit, as SudokuFarbe gives it from the unit's table.
uint32_t Ampelfarbe(const Einheitinhalt& e) {
    if (e.doppelt) return kRot;
    return e.ziffern == 0x3FE ? kGruen : kGelb;
}

void Faerben(uint32_t& ample, const Einheitinhalt& e, uint64_t& stand) {
    const uint32_t farbe = Ampelfarbe(e);
    if (ample == farbe) return;
    ample = farbe;
    ++stand;
}

}  // namespace

void frmSudoku::AmplenSetzen() {
    for (int j = 0; j < 9; ++j) {
        Faerben(ampleReihe_[j], inhalt_[j], stand_);
        Faerben(ampleZeile_[j], inhalt_[9 + j], stand_);
        Faerben(ampleBlock_[j], inhalt_[18 + j], stand_);
    }
    amplenAktuell_ = true;
}

void frmSudoku::AmplenDerZelleSetzen(int i) {
    const auto& einheiten = kEinheitenDerZelle[i];
    Faerben(ampleReihe_[einheiten[0]], inhalt_[einheiten[0]], stand_);
    Faerben(ampleZeile_[einheiten[1] - 9], inhalt_[einheiten[1]], stand_);
    Faerben(ampleBlock_[einheiten[2] - 18], inhalt_[einheiten[2]], stand_);
}

void frmSudoku::ReaktionSetzen(Knopf knopf, Reaktion reaktion) {
    reaktionen_[static_cast<int>(knopf)] = reaktion;
}

void frmSudoku::Klick(Knopf knopf) {
    if (Reaktion r = reaktionen_[static_cast<int>(knopf)]) r(*this);
}
