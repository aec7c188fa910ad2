// Writer and reader of the 81-line puzzle file. The reader keeps a line's text as
// read whenever its unrounded number is not 0, so "0.5" stays and "abc" empties.
#include "Puzzleformat.h"

#include <vector>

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

Puzzletexte AusZeilen(const std::vector<std::string>& zeilen) {
    Puzzletexte ergebnis;
    ergebnis.gelesen = true;
    for (int k = 0; k < 81; ++k) {
        std::string text = Windows1252ToUtf8(zeilen[k]);
        if (ZellwertLesen(text).zahl != 0) ergebnis.texte[k] = std::move(text);
    }
    return ergebnis;
}

}  // namespace

Puzzletexte PuzzleLesen(const Bytequelle& quelle) {
    Zeilenleser leser(quelle, kZeilenKappung);
    std::vector<std::string> zeilen;
    std::string zeile;
    while (zeilen.size() < 81 && leser.NaechsteZeile(zeile)) zeilen.push_back(zeile);
    if (leser.Lesefehler()) return Abgelehnt("Die Datei konnte nicht gelesen werden.");
    if (zeilen.size() == 81) return AusZeilen(zeilen);

    if (auto raster = RasterLesen(zeilen)) {
        Puzzletexte ergebnis;
        ergebnis.gelesen = true;
        ergebnis.texte = *raster;
        return ergebnis;
    }
    if (zeilen.empty()) return Abgelehnt("Die Datei ist leer.");
    return Abgelehnt("Sie hat nur " + std::to_string(zeilen.size()) +
                     " Zeilen statt 81 und enthält auch kein Puzzle aus 81 Ziffern und Punkten.");
}
