// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between cell index, row, column and block number.
#include "Geometrie.h"

int16_t cIndexReihe(const int16_t& FeldIndex) {
    if (FeldIndex < 0 || FeldIndex > 80) return 0;
    return static_cast<int16_t>(FeldIndex / 9 + 1);
}

int16_t cIndexSpalte(const int16_t& FeldIndex) {
    if (FeldIndex < 0 || FeldIndex > 80) return 0;
    return static_cast<int16_t>(FeldIndex % 9 + 1);
}

// Signed comparisons: anything below 1 counts like 1..3, anything above 9 like 7..9.
int16_t FeldErmitteln(const int16_t& Reihe, const int16_t& Spalte) {
    int16_t block = 1;
    if (Spalte >= 4) ++block;
    if (Spalte >= 7) ++block;
    if (Reihe >= 4) block += 3;
    if (Reihe >= 7) block += 3;
    return block;
}
