// Candidate lists from the unit tables. The tables hold only values 0..9, so
// the digits present around a cell are collected as a bit mask over its 27
// table entries (bit v for value v; bit 0, an empty entry, is dropped), and
// the list is the ascending text of the digits whose bit stays clear. The input
// check puts nothing but 0..9 into the tables, so every shift is defined.
#include "Kandidatenlisten.h"

#include <array>

#include "Dateien.h"
#include "Geometrie.h"
#include "Zellwert.h"
#include "frmSudoku.h"

namespace {

// The list text of every set of present digits, indexed by the 9-bit mask of
// present digits 1..9 (bit d-1): built once, so a lookup costs no formatting.
struct Listentext {
    char ziffern[9];
    uint8_t laenge;
};

std::array<Listentext, 512> ListentexteBauen() {
    std::array<Listentext, 512> texte{};
    for (int vorhanden = 0; vorhanden < 512; ++vorhanden) {
        Listentext& t = texte[vorhanden];
        for (int d = 1; d <= 9; ++d)
            if (!(vorhanden & (1 << (d - 1)))) t.ziffern[t.laenge++] = static_cast<char>('0' + d);
    }
    return texte;
}

const std::array<Listentext, 512> kListentexte = ListentexteBauen();

// Row, column and block of every cell, so the hot path needs no division.
struct Einheiten {
    uint8_t reihe, spalte, block;
};

constexpr std::array<Einheiten, 81> EinheitenBauen() {
    std::array<Einheiten, 81> e{};
    for (int i = 0; i < 81; ++i)
        e[i] = {static_cast<uint8_t>(i / 9 + 1), static_cast<uint8_t>(i % 9 + 1),
                static_cast<uint8_t>(BlockVon(i))};
    return e;
}

constexpr std::array<Einheiten, 81> kEinheiten = EinheitenBauen();

}  // namespace

void Ausschluss(frmSudoku& form, const int16_t& I) {
    std::string& liste = form.Kandidaten[I];
    if (!form.EinText(I).empty()) {
        liste.clear();
        return;
    }
    const Einheiten e = kEinheiten[I];
    const int16_t* feld = form.TabFeld().data() + e.block;
    const int16_t* reihe = form.TabReihe().data() + e.reihe;
    const int16_t* spalte = form.TabSpalte().data() + e.spalte;
    unsigned vorhanden = 0;
    for (int k = 1; k <= 9; ++k) {
        const int slot = TabIndex(0, k);
        vorhanden |= (1u << feld[slot]) | (1u << reihe[slot]) | (1u << spalte[slot]);
    }
    const Listentext& text = kListentexte[(vorhanden >> 1) & 511];
    liste.assign(text.ziffern, text.laenge);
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
