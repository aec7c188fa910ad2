// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate lists from the unit tables: the digits present around a cell are the
// digits its three units hold (the window model keeps them per unit, as a bit mask
// over the tables' entries: bit v for value v), and the list is the ascending text
// of the digits whose bit stays clear.
#include "Kandidatenlisten.h"

#include <array>

#include "Dateien.h"
#include "Einheiten.h"
#include "Zellwert.h"
#include "frmSudoku.h"

namespace {

// The list text of every candidate mask, built once, so a lookup costs no formatting.
struct Listentext {
    char ziffern[9];
    uint8_t laenge;
};

std::array<Listentext, 512> ListentexteBauen() {
    std::array<Listentext, 512> texte{};
    for (int kandidaten = 0; kandidaten < 512; ++kandidaten) {
        Listentext& t = texte[kandidaten];
        for (int d = 1; d <= 9; ++d)
            if (kandidaten & (1 << (d - 1))) t.ziffern[t.laenge++] = static_cast<char>('0' + d);
    }
    return texte;
}

const std::array<Listentext, 512> kListentexte = ListentexteBauen();

}  // namespace

std::string_view KandidatenText(uint16_t kandidaten) {
    const Listentext& text = kListentexte[kandidaten & 511];
    return std::string_view(text.ziffern, text.laenge);
}

void Ausschluss(frmSudoku& form, const int16_t& I) {
    std::string& liste = form.Kandidaten[I];
    if (!form.EinText(I).empty()) {
        liste.clear();
        return;
    }
    const auto& einheiten = kEinheitenDerZelle[I];
    const unsigned vorhanden = form.Inhalt(einheiten[0]).ziffern | form.Inhalt(einheiten[1]).ziffern |
                               form.Inhalt(einheiten[2]).ziffern;
    liste.assign(KandidatenText(static_cast<uint16_t>(~(vorhanden >> 1) & 511)));
}

std::string KandidatenDateipfad(frmSudoku& form) { return form.plattform().Heimordner() + "/sudoku.txt"; }

std::string KandidatenDump(const frmSudoku& form) {
    std::string bytes;
    for (int i = 0; i < 81; ++i) bytes += ZahlDrucken(i) + ": " + form.Kandidaten[i] + "\r\n";
    return bytes;
}

void AusschlussTesten(frmSudoku& form) {
    for (int16_t i = 0; i <= 80; ++i) Ausschluss(form, i);
    std::string pfad = KandidatenDateipfad(form);
    if (auto grund = DateiSchreiben(pfad, KandidatenDump(form)))
        DateifehlerMelden(form.plattform(), "geschrieben", pfad, *grund);
}

void Command3_Click(frmSudoku& form) { AusschlussTesten(form); }
