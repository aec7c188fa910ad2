// SPDX-License-Identifier: GPL-3.0-or-later
// Both ways of finding the cells where two grids differ agree with a cell-by-cell look,
// at the edges of their blocks (cells 0, 7/8, 15/16, 63/64, 79/80) and on random grids.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Gitterunterschiede.h"

namespace {

Zellmenge Zellweise(const Gitter& a, const Gitter& b) {
    Zellmenge anders;
    for (int z = 0; z < 81; ++z) anders.setzen(z, a[z] != b[z]);
    return anders;
}

void Vergleichen(const Gitter& a, const Gitter& b) {
    const Zellmenge erwartet = Zellweise(a, b);
    EXPECT_EQ(Unterschiede(a, b), erwartet);
    EXPECT_EQ(UnterschiedeWortweise(a, b), erwartet);
}

TEST(Gitterunterschiede, EinzelneZellenAnDenBlockgrenzen) {
    for (int z : {0, 7, 8, 15, 16, 31, 32, 47, 48, 63, 64, 71, 72, 79, 80}) {
        Gitter a{}, b{};
        b[z] = 9;
        Vergleichen(a, b);
        a.fill(5);
        b = a;
        b[z] = 0;  // a digit against none
        Vergleichen(a, b);
    }
}

TEST(Gitterunterschiede, ZufaelligeGitter) {
    std::mt19937 zufall(18);
    for (int lauf = 0; lauf < 2000; ++lauf) {
        Gitter a, b;
        for (int z = 0; z < 81; ++z) a[z] = static_cast<int8_t>(zufall() % 10);
        b = a;
        const int aenderungen = static_cast<int>(zufall() % 12);
        for (int k = 0; k < aenderungen; ++k) b[zufall() % 81] = static_cast<int8_t>(zufall() % 10);
        Vergleichen(a, b);
    }
}

}  // namespace
