// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers of the model (0x00BBGGRR, red in the lowest byte) as Qt colours.
// A system colour (high bit set) has no value of its own; the caller supplies it.
#pragma once

#include <QColor>
#include <cstdint>

#include "Farben.h"

inline QColor QtFarbe(uint32_t farbe, const QColor& systemfarbe) {
    if (IstSystemfarbe(farbe)) return systemfarbe;
    return QColor(FarbeRot(farbe), FarbeGruen(farbe), FarbeBlau(farbe));
}
