// SPDX-License-Identifier: GPL-3.0-or-later
// One signal light as a screen reader and a pointing user meet it. The window
// paints the light's colour beneath the text boxes; this widget covers the same
// square, paints nothing, and carries the light and its state in words, as its
// accessible name and its tooltip: "Zeile 4: vollständig", "Spalte 9: unvollständig",
// "Block 5: doppelte Ziffer". A reader reviewing the screen reads the name, so the
// state belongs there. Light n: rows 0..8, columns 9..17, blocks 18..26.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class Ample : public QWidget {
   public:
    // A light of colour `farbe` (a colour number of Farben.h) on the window.
    Ample(QWidget* fenster, int n, uint32_t farbe);

    // Puts the state of the new colour into words; an unchanged colour costs one
    // comparison. Changing the name tells the accessibility bus.
    void FarbeZeigen(uint32_t farbe);

   private:
    QString einheit_;  // "Zeile 4"
    uint32_t farbe_;
};

// The 27 lights over their painted squares, beneath every other control of the
// window, in the colours the window paints now.
std::array<Ample*, 27> AmplenBauen(QWidget* fenster, const std::array<uint32_t, 27>& farben);
