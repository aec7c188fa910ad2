// SPDX-License-Identifier: GPL-3.0-or-later
// The board's one geometry, built at compile time and shared by every part.
//
// Conventions used across the program:
//   - cells 0..80 run row by row from the top left: cell = 9 * row + column, both 0..8 here;
//   - the window's procedures count Reihe, Spalte and block 1..9 (Geometrie.h), and the unit
//     tables store unit u, slot k (both 1..9) at k * 10 + u (frmSudoku.h);
//   - the search and the view number the 27 units 0..26: rows 0..8, columns 9..17, blocks 18..26;
//   - within a unit its nine cells stand in slot order: left to right, then top to bottom.
#pragma once

#include <array>
#include <cstdint>

#include "Geometrie.h"

constexpr int kZellen = 81;
constexpr int kEinheiten = 27;
constexpr int kNachbarn = 20;

constexpr int ReiheDerZelle(int zelle) { return zelle / 9; }            // 0..8
constexpr int SpalteDerZelle(int zelle) { return zelle % 9; }           // 0..8
constexpr int BlockDerZelle(int zelle) { return BlockVon(zelle) - 1; }  // 0..8
constexpr int SlotDerZelle(int zelle, int art) {                        // 0..8 within unit kind art
    return art == 0 ? SpalteDerZelle(zelle) : art == 1 ? ReiheDerZelle(zelle) : SlotVon(zelle) - 1;
}

namespace einheiten_detail {

constexpr std::array<std::array<uint8_t, 3>, kZellen> EinheitenDerZellenBauen() {
    std::array<std::array<uint8_t, 3>, kZellen> e{};
    for (int i = 0; i < kZellen; ++i)
        e[i] = {static_cast<uint8_t>(ReiheDerZelle(i)), static_cast<uint8_t>(9 + SpalteDerZelle(i)),
                static_cast<uint8_t>(18 + BlockDerZelle(i))};
    return e;
}

constexpr std::array<std::array<uint8_t, 9>, kEinheiten> ZellenDerEinheitenBauen() {
    std::array<std::array<uint8_t, 9>, kEinheiten> z{};
    for (int i = 0; i < kZellen; ++i)
        for (int art = 0; art < 3; ++art) {
            int einheit = EinheitenDerZellenBauen()[i][art];
            z[einheit][SlotDerZelle(i, art)] = static_cast<uint8_t>(i);
        }
    return z;
}

constexpr std::array<std::array<uint8_t, kNachbarn>, kZellen> NachbarnBauen() {
    std::array<std::array<uint8_t, kNachbarn>, kZellen> n{};
    for (int i = 0; i < kZellen; ++i) {
        int anzahl = 0;
        for (int j = 0; j < kZellen; ++j) {
            bool teilt =
                j != i && (ReiheDerZelle(i) == ReiheDerZelle(j) || SpalteDerZelle(i) == SpalteDerZelle(j) ||
                           BlockDerZelle(i) == BlockDerZelle(j));
            if (teilt) n[i][anzahl++] = static_cast<uint8_t>(j);
        }
    }
    return n;
}

}  // namespace einheiten_detail

// The row, column and block (as units 0..26) of each cell.
inline constexpr std::array<std::array<uint8_t, 3>, kZellen> kEinheitenDerZelle =
    einheiten_detail::EinheitenDerZellenBauen();
// The nine cells of each unit 0..26, in slot order.
inline constexpr std::array<std::array<uint8_t, 9>, kEinheiten> kZellenDerEinheit =
    einheiten_detail::ZellenDerEinheitenBauen();
// The 20 other cells that share a row, column or block with each cell, ascending.
inline constexpr std::array<std::array<uint8_t, kNachbarn>, kZellen> kNachbarnDerZelle =
    einheiten_detail::NachbarnBauen();
// The units of each cell as a mask over the 27 units (bit u for unit u).
inline constexpr std::array<uint32_t, kZellen> kEinheitenMaske = [] {
    std::array<uint32_t, kZellen> m{};
    for (int z = 0; z < kZellen; ++z)
        for (uint8_t e : kEinheitenDerZelle[z]) m[z] |= 1u << e;
    return m;
}();

// The six bands and stacks: three lines (rows or columns) and the three blocks they
// cross, which cover the same 27 cells.
struct Streifen {
    uint8_t linie[3], block[3];
    // Its six units as a mask over the 27 units.
    constexpr uint32_t Einheiten() const {
        uint32_t m = 0;
        for (int k = 0; k < 3; ++k) m |= (1u << linie[k]) | (1u << block[k]);
        return m;
    }
};
inline constexpr Streifen kStreifen[6] = {
    {{0, 1, 2}, {18, 19, 20}},   {{3, 4, 5}, {21, 22, 23}},    {{6, 7, 8}, {24, 25, 26}},
    {{9, 10, 11}, {18, 21, 24}}, {{12, 13, 14}, {19, 22, 25}}, {{15, 16, 17}, {20, 23, 26}},
};
