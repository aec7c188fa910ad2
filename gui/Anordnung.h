// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of the window stands. Positions are given in twips from
// the top left corner of the client area and turned into pixels at 15 twips a
// pixel, so the 8475 x 4800 twip client area is 565 x 320 pixels.
#pragma once

#include <QRect>

#include "frmSudoku.h"

constexpr int kTwipsProPixel = 15;
constexpr int kFensterBreite = 8475 / kTwipsProPixel;
constexpr int kFensterHoehe = 4800 / kTwipsProPixel;

// A rectangle given in twips, in pixels.
constexpr QRect TwipsRechteck(int links, int oben, int breite, int hoehe) {
    return QRect(links / kTwipsProPixel, oben / kTwipsProPixel, breite / kTwipsProPixel,
                 hoehe / kTwipsProPixel);
}

// Left edge of column c (0..8) and top edge of row r (0..8) of a grid, in twips:
// cells of one block stand 360 apart, blocks 480.
constexpr int GitterSchritt(int n) { return 360 * n + 120 * (n / 3); }

// Text boxes of the left and the right grid, cell index i = 0..80.
constexpr QRect EinZelleRechteck(int i) {
    return TwipsRechteck(240 + GitterSchritt(i % 9), 120 + GitterSchritt(i / 9), 255, 285);
}
constexpr QRect AusZelleRechteck(int i) {
    return TwipsRechteck(5040 + GitterSchritt(i % 9), 120 + GitterSchritt(i / 9), 255, 285);
}

// The signal lights, j = 0..8: right of row j, below column j, behind block j.
constexpr QRect AmpleReiheRechteck(int j) { return TwipsRechteck(3720, 120 + GitterSchritt(j), 255, 255); }
constexpr QRect AmpleZeileRechteck(int j) { return TwipsRechteck(240 + GitterSchritt(j), 3600, 255, 255); }
constexpr QRect AmpleBlockRechteck(int j) {
    return TwipsRechteck(120 + 1200 * (j % 3), 1200 * (j / 3), 1215, 1215);
}

// The buttons, with caption and place in twips (left, top, width, height).
struct KnopfAnordnung {
    Knopf knopf;
    const char* text;  // UTF-8
    int links, oben, breite, hoehe;
};
inline constexpr KnopfAnordnung kKnopfAnordnung[kAnzahlKnoepfe] = {
    {Knopf::cmdEinAus, "-->", 4080, 120, 855, 375},
    {Knopf::cmdAusEin, "<--", 4080, 720, 855, 375},
    {Knopf::cmdTestdaten, "Test", 4080, 1320, 855, 375},
    {Knopf::cmdErstellen, "Erstellen", 4080, 1800, 855, 375},
    {Knopf::Command3, "test", 4080, 3000, 735, 375},
    {Knopf::cmdAbbruch, "Abbrechen", 3720, 3840, 1095, 375},
    {Knopf::Command6, "Probieren", 120, 4320, 1095, 375},
    {Knopf::Command2, "Ausschluß", 1320, 4320, 1095, 375},
    {Knopf::cmdSpeichern, "Speichern", 2520, 4320, 1095, 375},
    {Knopf::cmdLaden, "Laden", 3720, 4320, 1095, 375},
    {Knopf::cmdAusgabe, "Ausgabe", 4920, 4320, 1095, 375},
    {Knopf::cmdLeer, "Leeren", 6120, 4320, 1095, 375},
    {Knopf::Command1, "Drehen", 7320, 4320, 1095, 375},
};

// The other controls.
constexpr QRect kLabel1Rechteck = TwipsRechteck(4080, 2280, 495, 255);
constexpr QRect kLstStufeRechteck = TwipsRechteck(4080, 2520, 855, 315);
constexpr QRect kLblZeitRechteck = TwipsRechteck(4920, 3840, 3375, 255);
constexpr QRect kChkPruefenRechteck = TwipsRechteck(240, 3960, 2655, 255);

// Light n of the 27: rows 0..8, columns 9..17, blocks 18..26.
constexpr QRect AmpleRechteck(int n) {
    return n < 9 ? AmpleReiheRechteck(n) : n < 18 ? AmpleZeileRechteck(n - 9) : AmpleBlockRechteck(n - 18);
}
