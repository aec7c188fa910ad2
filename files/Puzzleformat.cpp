// SPDX-License-Identifier: GPL-3.0-or-later
// Writer and reader of the 81-line puzzle file. The reader keeps a line's text as
// read whenever its unrounded number is not 0, so "0.5" stays and "abc" empties.
#include "Puzzleformat.h"

#include "Puzzleraster.h"
#include "TextEncoding.h"
#include "Zellwert.h"

std::string PuzzleSchreiben(const std::array<int16_t, 81>& werte) {
    std::string bytes;
    bytes.reserve(81 * 5);
    for (int16_t wert : werte) bytes += ZahlDrucken(wert) + "\r\n";
    return bytes;
}

namespace {

Puzzletexte Abgelehnt(std::string grund) {
    Puzzletexte ergebnis;
    ergebnis.grund = std::move(grund);
    return ergebnis;
}

Puzzletexte AusZeilen(const Textzeilen& gelesen) {
    Puzzletexte ergebnis;
    ergebnis.gelesen = true;
    for (int k = 0; k < 81; ++k) {
        const std::string& zeile = gelesen.zeilen[k];
        std::string text = gelesen.utf8 ? zeile : Windows1252ToUtf8(zeile);
        if (ZellwertLesen(text).zahl != 0) ergebnis.texte[k] = std::move(text);
    }
    return ergebnis;
}

std::string Zeilenzahl(std::size_t n) { return std::to_string(n) + (n == 1 ? " Zeile" : " Zeilen"); }

}  // namespace

Puzzletexte PuzzleLesen(const Bytequelle& quelle) {
    Textzeilen gelesen = ZeilenLesen(quelle, 81);
    if (gelesen.fehler) return Abgelehnt(*gelesen.fehler);
    if (gelesen.zeilen.size() == 81) return AusZeilen(gelesen);

    if (auto raster = RasterLesen(gelesen.zeilen)) {
        Puzzletexte ergebnis;
        ergebnis.gelesen = true;
        ergebnis.texte = *raster;
        return ergebnis;
    }
    if (gelesen.zeilen.empty()) return Abgelehnt("Die Datei ist leer.");
    return Abgelehnt("Sie hat nur " + Zeilenzahl(gelesen.zeilen.size()) +
                     " statt 81 und enthält auch kein Puzzle aus 81 Ziffern und Punkten.");
}
