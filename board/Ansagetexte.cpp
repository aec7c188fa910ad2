// SPDX-License-Identifier: GPL-3.0-or-later
// The announcement texts. A state with a noun ("doppelte Ziffer") follows its units
// after a colon; an adjective ("vollständig") follows them as in a sentence.
#include "Ansagetexte.h"

#include "Farben.h"

namespace {

// The three states, in the order they are said: what needs fixing first.
struct Zustand {
    uint32_t farbe;
    const char* worte;  // UTF-8
    bool nomen;         // said after a colon
};
constexpr Zustand kZustaende[] = {
    {kRot, "doppelte Ziffer", true},
    {kGruen, "vollständig", false},
    {kGelb, "unvollständig", false},
};

struct Art {
    const char* einzahl;
    const char* mehrzahl;
};
constexpr Art kArten[3] = {{"Zeile", "Zeilen"}, {"Spalte", "Spalten"}, {"Block", "Blöcke"}};

// "a", "a und b", "a, b und c"; the last joint is "sowie" when a part has its own "und".
std::string Aufzaehlen(const std::vector<std::string>& teile) {
    bool undInnen = false;
    for (const std::string& teil : teile) undInnen |= teil.find(" und ") != std::string::npos;
    std::string text;
    for (size_t k = 0; k < teile.size(); ++k) {
        if (k > 0) text += k + 1 < teile.size() ? ", " : undInnen ? " sowie " : " und ";
        text += teile[k];
    }
    return text;
}

// The units of one kind: "Zeile 4", "Zeilen 1 und 7", "alle Zeilen", "5 Zeilen".
std::string ArtNennen(const Art& art, const std::vector<int>& nummern) {
    if (nummern.size() == 9) return std::string("alle ") + art.mehrzahl;
    if (nummern.size() > 3) return std::to_string(nummern.size()) + " " + art.mehrzahl;
    std::vector<std::string> zahlen;
    for (int n : nummern) zahlen.push_back(std::to_string(n));
    return std::string(nummern.size() == 1 ? art.einzahl : art.mehrzahl) + " " + Aufzaehlen(zahlen);
}

// The units whose light turned to `farbe`, or the empty text.
std::string EinheitenNennen(const Ampelbild& vorher, const Ampelbild& nachher, uint32_t farbe) {
    std::array<std::vector<int>, 3> nummern;
    for (int n = 0; n < 27; ++n)
        if (vorher[n] != nachher[n] && nachher[n] == farbe) nummern[n / 9].push_back(n % 9 + 1);
    if (nummern[0].size() == 9 && nummern[1].size() == 9 && nummern[2].size() == 9)
        return "alle Zeilen, Spalten und Blöcke";
    std::vector<std::string> teile;
    for (int a = 0; a < 3; ++a)
        if (!nummern[a].empty()) teile.push_back(ArtNennen(kArten[a], nummern[a]));
    return Aufzaehlen(teile);
}

std::string Vorgaben(const frmSudoku& form) {
    int n = 0;
    for (int i = 0; i < 81; ++i) n += form.EinFarbe(i) == kGegeben;
    if (n == 0) return "keine Vorgaben";
    return std::to_string(n) + (n == 1 ? " Vorgabe" : " Vorgaben");
}

// The first letter in upper case ("alle ..." opens a sentence as "Alle ...").
std::string Satzanfang(std::string satz) {
    if (!satz.empty() && satz[0] >= 'a' && satz[0] <= 'z') satz[0] = static_cast<char>(satz[0] - 'a' + 'A');
    return satz;
}

}  // namespace

Ampelbild AmpelbildLesen(const frmSudoku& form) {
    Ampelbild bild{};
    for (int j = 0; j < 9; ++j) {
        bild[j] = form.AmpleReihe(j);
        bild[9 + j] = form.AmpleZeile(j);
        bild[18 + j] = form.AmpleBlock(j);
    }
    return bild;
}

std::string AmpelAenderung(const Ampelbild& vorher, const Ampelbild& nachher) {
    std::string text;
    for (const Zustand& z : kZustaende) {
        std::string einheiten = EinheitenNennen(vorher, nachher, z.farbe);
        if (einheiten.empty()) continue;
        if (!text.empty()) text += "; ";
        text += einheiten + (z.nomen ? ": " : " ") + z.worte;
    }
    return Satzanfang(text);
}

std::string Befehlsmeldung(Knopf knopf, const frmSudoku& form, bool brettGeaendert) {
    switch (knopf) {
        case Knopf::cmdEinAus:
            return "Ins rechte Gitter kopiert, " + Vorgaben(form);
        case Knopf::cmdAusEin:
            return "Ins linke Gitter kopiert, " + Vorgaben(form);
        case Knopf::cmdTestdaten:
            return "Testrätsel geladen, " + Vorgaben(form);
        case Knopf::cmdErstellen:
            return form.Abbruch == -1 ? "Erstellen abgebrochen" : "Neues Rätsel, " + Vorgaben(form);
        case Knopf::cmdLeer:
            return "Beide Gitter geleert";
        case Knopf::Command1:
            return "Ins rechte Gitter gespiegelt";
        case Knopf::cmdLaden:  // the note before it names the file ("Geladen: raetsel.sud")
            return brettGeaendert ? Vorgaben(form) : std::string();
        default:  // the solvers and the cancel say it in lblZeit; the rest leave the board as it is
            return std::string();
    }
}

std::string EntferntMeldung(std::string_view getippt) {
    return std::string(getippt) + " entfernt, größer als 9";
}

std::string PruefenMeldung(int16_t vorher, int16_t nachher) {
    if (vorher == nachher) return std::string();
    return nachher == 1 ? "Direkter Eingabetest wieder an" : "Direkter Eingabetest aus";
}

void Ansagebuch::Oeffnen(const frmSudoku& form) {
    if (offen_) return;
    offen_ = true;
    ampeln_ = AmpelbildLesen(form);
    zeitStand_ = form.lblZeitStand();
    saetze_.clear();
    nachtraege_.clear();
}

void Ansagebuch::Vermerken(std::string satz) {
    if (!satz.empty()) saetze_.push_back(std::move(satz));
}

void Ansagebuch::Nachtragen(std::string satz) {
    if (!satz.empty()) nachtraege_.push_back(std::move(satz));
}

std::string Ansagebuch::Schliessen(const frmSudoku& form) {
    if (!offen_) return std::string();
    offen_ = false;
    std::vector<std::string> saetze = std::move(saetze_);
    saetze_.clear();
    if (form.lblZeitStand() != zeitStand_ && !form.lblZeit().empty()) saetze.push_back(form.lblZeit());
    for (std::string& satz : nachtraege_) saetze.push_back(std::move(satz));
    nachtraege_.clear();
    std::string ampeln = AmpelAenderung(ampeln_, AmpelbildLesen(form));
    if (!ampeln.empty()) saetze.push_back(ampeln);
    std::string text;
    for (const std::string& satz : saetze) text += (text.empty() ? "" : ". ") + satz;
    return text;
}
