// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers in the form 0x00BBGGRR (red in the lowest byte).
#pragma once

#include <cstdint>

constexpr uint32_t kGelb = 0x0000FFFF;                // unit incomplete
constexpr uint32_t kRot = 0x000000FF;                 // a digit repeats
constexpr uint32_t kGruen = 0x0000FF00;               // unit solved; also every light at start
constexpr uint32_t kGegeben = 0x0080FF80;             // light green background of a given
constexpr uint32_t kFensterHintergrund = 0x80000005;  // system colour: window background

// 0x00BBGGRR parts; a system colour (high bit set) has none of its own.
constexpr int FarbeRot(uint32_t farbe) { return farbe & 0xFF; }
constexpr int FarbeGruen(uint32_t farbe) { return (farbe >> 8) & 0xFF; }
constexpr int FarbeBlau(uint32_t farbe) { return (farbe >> 16) & 0xFF; }
constexpr bool IstSystemfarbe(uint32_t farbe) { return (farbe & 0x80000000u) != 0; }
