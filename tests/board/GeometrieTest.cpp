// SPDX-License-Identifier: GPL-3.0-or-later
// Cell index, row, column and block conversions, including arguments out of range.
#include <gtest/gtest.h>

#include <array>

#include "Geometrie.h"

namespace {

// Cells are numbered 0..80 row by row, with rows and columns 1..9. Index 44 gives 44/9=4, so row
// 5, and 44%9=8, so column 9. Every index outside 0..80, including both int16_t extremes, must
// give row 0 and column 0.
TEST(Geometrie, ReiheUndSpalteEinesIndex) {
    struct {
        int16_t index, reihe, spalte;
    } faelle[] = {{0, 1, 1},  {8, 1, 9},  {9, 2, 1},  {40, 5, 5},     {44, 5, 9},   {45, 6, 1},
                  {80, 9, 9}, {81, 0, 0}, {-1, 0, 0}, {-32768, 0, 0}, {32767, 0, 0}};
    for (auto f : faelle) {
        EXPECT_EQ(cIndexReihe(f.index), f.reihe) << f.index;
        EXPECT_EQ(cIndexSpalte(f.index), f.spalte) << f.index;
    }
}

// Blocks are numbered 1..9 from left to right and top to bottom. Row 7, column 3 lies in the third
// band and the first stack, so it is block 7. Out-of-range arguments still give a block: 0,0 reads
// as 1, 10,10 as 9, and -5,12 as 3, which is the top band and the right stack.
TEST(Geometrie, BlocknummerFuerJedeEingabe) {
    struct {
        int16_t reihe, spalte, block;
    } faelle[] = {{1, 1, 1}, {1, 4, 2}, {3, 9, 3}, {4, 1, 4}, {5, 5, 5},   {6, 7, 6},
                  {7, 3, 7}, {9, 6, 8}, {9, 9, 9}, {0, 0, 1}, {10, 10, 9}, {-5, 12, 3}};
    for (auto f : faelle) EXPECT_EQ(FeldErmitteln(f.reihe, f.spalte), f.block) << f.reihe << "," << f.spalte;
}

TEST(Geometrie, JederIndexKommtZurueckUndLiegtInSeinemBlock) {
    // Each row lists the nine cell indices of one block in reading order, so bloecke[b-1][slot-1]
    // is the cell expected at that slot.
    const std::array<std::array<int, 9>, 9> bloecke = {{{0, 1, 2, 9, 10, 11, 18, 19, 20},
                                                        {3, 4, 5, 12, 13, 14, 21, 22, 23},
                                                        {6, 7, 8, 15, 16, 17, 24, 25, 26},
                                                        {27, 28, 29, 36, 37, 38, 45, 46, 47},
                                                        {30, 31, 32, 39, 40, 41, 48, 49, 50},
                                                        {33, 34, 35, 42, 43, 44, 51, 52, 53},
                                                        {54, 55, 56, 63, 64, 65, 72, 73, 74},
                                                        {57, 58, 59, 66, 67, 68, 75, 76, 77},
                                                        {60, 61, 62, 69, 70, 71, 78, 79, 80}}};
    for (int16_t i = 0; i < 81; ++i) {
        int16_t r = cIndexReihe(i), s = cIndexSpalte(i);
        // Row and column must round-trip to the same index.
        EXPECT_EQ((r - 1) * 9 + s - 1, i);
        int16_t b = FeldErmitteln(r, s);
        EXPECT_EQ(BlockVon(i), b);
        // SlotVon is the 1-based position inside the block, checked against the table, and
        // BlockZelle must turn block and slot back into the index.
        EXPECT_EQ(bloecke[b - 1][SlotVon(i) - 1], i);
        EXPECT_EQ(BlockZelle(b, SlotVon(i)), i);
    }
}

}  // namespace
