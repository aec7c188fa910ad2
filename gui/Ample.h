// SPDX-License-Identifier: GPL-3.0-or-later
// One signal light as a screen reader and a pointing user meet it. The window
// paints the light's colour beneath the text boxes; this widget covers the same
// square, paints nothing, and carries the light and its state in words, as its
// accessible name and its tooltip: "Zeile 4: vollständig", "Spalte 9: unvollständig",
// "Block 5: doppelte Ziffer". A reader reviewing the screen reads the name, so the
// state belongs there. The words never say more than the colour knows: before the
// first check the lights are green without a meaning ("Zeile 4: noch nicht geprüft"),
// and with the check box unchecked they keep the state of the last check ("Zeile 4:
// zuletzt vollständig, Eingabetest aus"). Light n: rows 0..8, columns 9..17, blocks 18..26.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

// What a light's colour means now.
enum class Ampelstand {
    Aktuell,     // the state of its unit
    Ungeprueft,  // the green of the start: no check has coloured it yet
    Stehend,     // the state at the last check; the check box is unchecked
};

class Ample : public QWidget {
   public:
    // A light of colour `farbe` (a colour number of Farben.h) on the window.
    Ample(QWidget* fenster, int n, uint32_t farbe, Ampelstand stand);

    // Puts the colour's meaning into words; an unchanged colour and stand cost two
    // comparisons. Changing the name tells the accessibility bus.
    void FarbeZeigen(uint32_t farbe, Ampelstand stand);

   private:
    QString einheit_;  // "Zeile 4"
    uint32_t farbe_;
    Ampelstand stand_;
};

// The 27 lights over their painted squares, beneath every other control of the
// window, in the colours the window paints now.
std::array<Ample*, 27> AmplenBauen(QWidget* fenster, const std::array<uint32_t, 27>& farben,
                                   Ampelstand stand);
