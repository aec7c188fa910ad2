// SPDX-License-Identifier: GPL-3.0-or-later
// Writer and reader of the 81-line puzzle file, and the reader of the other forms a
// puzzle comes in. The 81-line reader keeps a line's text as read whenever its
// unrounded number is not 0, so "0.5" stays and "abc" empties.
#include "Puzzleformat.h"

#include <algorithm>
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

bool Leer(char c) { return c == ' ' || c == '\t'; }
bool Zellzeichen(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::string_view OhneFuehrendeLeere(std::string_view zeile) {
    while (!zeile.empty() && Leer(zeile.front())) zeile.remove_prefix(1);
    return zeile;
}

// A line of a collection: 81 cell characters after any blanks, then the end or anything else.
bool Puzzlezeile(std::string_view zeile) {
    zeile = OhneFuehrendeLeere(zeile);
    return zeile.size() >= 81 && std::all_of(zeile.begin(), zeile.begin() + 81, Zellzeichen) &&
           (zeile.size() == 81 || !Zellzeichen(zeile[81]));
}

// The first line that holds something other than blanks and is no '#' comment.
const std::string* ErsteInhaltszeile(const std::vector<std::string>& zeilen) {
    for (const std::string& zeile : zeilen) {
        std::string_view inhalt = OhneFuehrendeLeere(zeile);
        if (!inhalt.empty() && inhalt.front() != '#') return &zeile;
    }
    return nullptr;
}

// The first puzzle of a collection, and the count of its puzzle lines: those read so
// far, and those the reader still finds before the end, the limit or what is no text.
Puzzletexte Sammlung(const std::vector<std::string>& zeilen, Zeilenleser& leser, std::string_view erste) {
    Puzzletexte ergebnis;
    ergebnis.gelesen = true;
    erste = OhneFuehrendeLeere(erste);
    for (int i = 0; i < 81; ++i)
        if (erste[i] != '.' && erste[i] != '0') ergebnis.texte[i] = std::string(1, erste[i]);
    ergebnis.sammlung = static_cast<std::size_t>(
        std::count_if(zeilen.begin(), zeilen.end(), [](auto& z) { return Puzzlezeile(z); }));
    while (auto zeile = leser.Naechste()) ergebnis.sammlung += Puzzlezeile(*zeile);
    ergebnis.sammlungMindestens = leser.Fehler() || leser.GrenzeErreicht();
    return ergebnis;
}

Puzzletexte AusZeilen(const std::vector<std::string>& zeilen, Kodierung kodierung) {
    bool zahl = std::any_of(zeilen.begin(), zeilen.end(), [](auto& z) { return ZellwertLesen(z).gefunden; });
    bool text =
        std::any_of(zeilen.begin(), zeilen.end(), [](auto& z) { return !OhneFuehrendeLeere(z).empty(); });
    if (!zahl && text)
        return Abgelehnt("Keine ihrer ersten 81 Zeilen beginnt mit einer Zahl; das ist keine Puzzledatei.");
    Puzzletexte ergebnis;
    ergebnis.gelesen = true;
    for (int k = 0; k < 81; ++k) {
        std::string text = kodierung == Kodierung::Windows1252 ? Windows1252ToUtf8(zeilen[k]) : zeilen[k];
        if (ZellwertLesen(text).zahl != 0) ergebnis.texte[k] = std::move(text);
    }
    return ergebnis;
}

std::string Zeilenzahl(std::size_t n) { return std::to_string(n) + (n == 1 ? " Zeile" : " Zeilen"); }

}  // namespace

Puzzletexte PuzzleLesen(const Bytequelle& quelle) {
    Zeilenleser leser(quelle);
    std::vector<std::string> zeilen;
    while (zeilen.size() < 81) {
        std::optional<std::string> zeile = leser.Naechste();
        if (!zeile) break;
        zeilen.push_back(std::move(*zeile));
    }
    const std::string* erste = ErsteInhaltszeile(zeilen);
    if (erste && Puzzlezeile(*erste)) return Sammlung(zeilen, leser, *erste);
    if (leser.Fehler()) return Abgelehnt(*leser.Fehler());
    if (leser.GrenzeErreicht())
        return Abgelehnt("Ihre ersten " + std::to_string(kLesegrenze >> 20) + " MB enden mitten in Zeile " +
                         std::to_string(zeilen.size() + 1) + "; so lang ist keine Puzzledatei.");
    if (zeilen.size() == 81) return AusZeilen(zeilen, leser.kodierung());

    if (auto raster = RasterLesen(zeilen)) {
        Puzzletexte ergebnis;
        ergebnis.gelesen = true;
        ergebnis.texte = *raster;
        return ergebnis;
    }
    if (zeilen.empty()) return Abgelehnt("Die Datei ist leer.");
    return Abgelehnt("Sie hat nur " + Zeilenzahl(zeilen.size()) +
                     " statt 81 und enthält auch kein Puzzle aus 81 Ziffern und Punkten.");
}
