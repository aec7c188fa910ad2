// SPDX-License-Identifier: GPL-3.0-or-later
// Cell addressing. Cell index i = 0..80 runs row by row from the top left;
// row (Reihe) and column (Spalte) count 1..9; blocks 1..9 run band by band,
// and within a block its nine cells are taken row by row (slots k = 1..9).
#pragma once

#include <cstdint>

int16_t cIndexReihe(const int16_t& FeldIndex);
int16_t cIndexSpalte(const int16_t& FeldIndex);
int16_t FeldErmitteln(const int16_t& Reihe, const int16_t& Spalte);

constexpr int FeldIndexVon(int reihe, int spalte) { return (reihe - 1) * 9 + (spalte - 1); }

// Cell index of slot k (1..9) of block b (1..9).
constexpr int BlockZelle(int block, int slot) {
    return 27 * ((block - 1) / 3) + 3 * ((block - 1) % 3) + 9 * ((slot - 1) / 3) + (slot - 1) % 3;
}

// Block number 1..9 and slot 1..9 of cell i (0..80) within its block.
constexpr int BlockVon(int i) { return 3 * (i / 27) + (i % 9) / 3 + 1; }
constexpr int SlotVon(int i) { return 3 * ((i / 9) % 3) + (i % 3) + 1; }
