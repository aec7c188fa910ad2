// SPDX-License-Identifier: GPL-3.0-or-later
// Digit masks as the search keeps them: bit d-1 stands for digit d, so a cell's
// candidates fit nine bits. Counting uses a table, since not every processor the
// program runs on counts bits in one instruction.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

constexpr uint16_t kAlleZiffern = 0x1FF;

constexpr uint16_t ZiffernBit(int d) { return static_cast<uint16_t>(1u << (d - 1)); }
constexpr int ZifferVon(uint16_t bit) { return std::countr_zero(bit) + 1; }
constexpr uint16_t NiedrigstesBit(uint16_t m) { return static_cast<uint16_t>(m & -m); }
constexpr bool Einzeln(uint16_t m) { return (m & (m - 1)) == 0; }

inline constexpr std::array<uint8_t, 512> kZiffernAnzahl = [] {
    std::array<uint8_t, 512> anzahl{};
    for (int m = 1; m < 512; ++m) anzahl[m] = static_cast<uint8_t>(anzahl[m >> 1] + (m & 1));
    return anzahl;
}();
constexpr int Anzahl(uint16_t m) { return kZiffernAnzahl[m & kAlleZiffern]; }
