// SPDX-License-Identifier: GPL-3.0-or-later
// The board handed to the free search agrees with a cell-by-cell reading of its
// definition: on every cell of each row, column and box (a lone variable, so that a
// lane or unit mixed up shows), and on random boards with holes, repeated digits,
// digits out of range and any cells as variables, with and without blocking repeats.
#include <gtest/gtest.h>

#include <random>

#include "Einheiten.h"
#include "Loesungssuche.h"
#include "Ziffernmasken.h"

namespace {

bool Gehalten(int d) { return d >= 1 && d <= 9; }

// Aufgabe as its definition reads, one unit and one cell at a time.
Aufgabe Zellweise(const Gitter& ziffern, Zellmenge variablen, bool wiederholungSperrt) {
    Aufgabe a;
    a.variablen = variablen;
    uint32_t mitLoch = 0, mitVariable = 0;
    for (int e = 0; e < kEinheiten; ++e)
        for (uint8_t z : kZellenDerEinheit[e]) {
            const int d = ziffern[z];
            if (variablen.enthaelt(z)) {
                mitVariable |= 1u << e;
            } else if (!Gehalten(d)) {
                mitLoch |= 1u << e;
            } else {
                if (a.umfeld.gehalten[e] & ZiffernBit(d)) a.umfeld.wiederholt |= 1u << e;
                a.umfeld.gehalten[e] |= ZiffernBit(d);
            }
        }
    for (int z = 0; z < kZellen; ++z) {
        if (!variablen.enthaelt(z)) continue;
        uint16_t erlaubt = kAlleZiffern;
        for (uint8_t e : kEinheitenDerZelle[z]) {
            const bool gesperrt = wiederholungSperrt && (a.umfeld.wiederholt >> e & 1);
            erlaubt &= gesperrt ? 0 : static_cast<uint16_t>(~a.umfeld.gehalten[e]);
        }
        a.maske[z] = erlaubt;
    }
    a.schlupf = mitVariable & (mitLoch | a.umfeld.wiederholt);
    for (int e = 0; e < kEinheiten; ++e)
        if ((mitVariable & ~a.schlupf) >> e & 1)
            a.pflicht[e] = kAlleZiffern & static_cast<uint16_t>(~a.umfeld.gehalten[e]);
    return a;
}

void Vergleichen(const Gitter& ziffern, Zellmenge variablen, bool wiederholungSperrt) {
    const Aufgabe erwartet = Zellweise(ziffern, variablen, wiederholungSperrt);
    const Aufgabe a = AufgabeBauen(ziffern, variablen, wiederholungSperrt);
    EXPECT_EQ(a.variablen, erwartet.variablen);
    EXPECT_EQ(a.maske, erwartet.maske);
    EXPECT_EQ(a.pflicht, erwartet.pflicht);
    EXPECT_EQ(a.schlupf, erwartet.schlupf);
    EXPECT_EQ(a.umfeld.gehalten, erwartet.umfeld.gehalten);
    EXPECT_EQ(a.umfeld.wiederholt, erwartet.umfeld.wiederholt);
}

// A valid full grid: every unit holds each digit once.
Gitter Voll() {
    Gitter g;
    for (int z = 0; z < kZellen; ++z) {
        const int r = z / 9, c = z % 9;
        g[z] = static_cast<int8_t>((r * 3 + r / 3 + c) % 9 + 1);
    }
    return g;
}

TEST(AufgabeBauen, EineVariableInEinerVollenTafel) {
    const Gitter voll = Voll();
    for (int z = 0; z < kZellen; ++z) {
        Zellmenge variable;
        variable.setzen(z, true);
        SCOPED_TRACE(z);
        Vergleichen(voll, variable, false);
        // Its own digit is what the units leave it.
        EXPECT_EQ(AufgabeBauen(voll, variable, false).maske[z], ZiffernBit(voll[z]));
    }
}

TEST(AufgabeBauen, ZufaelligeTafelnMitLoechernUndWiederholungen) {
    std::mt19937 zufall(20261214);
    const Gitter voll = Voll();
    for (int runde = 0; runde < 3000; ++runde) {
        // From a valid grid (units without slack), a sparse puzzle, or digits anywhere.
        const int art = runde % 3;
        const int variablenAnteil = std::uniform_int_distribution<int>(0, 100)(zufall);
        Gitter ziffern{};
        Zellmenge variablen;
        for (int z = 0; z < kZellen; ++z) {
            const int wurf = std::uniform_int_distribution<int>(0, 99)(zufall);
            if (art == 0)
                ziffern[z] = wurf < 3 ? 0 : voll[z];
            else if (art == 1)
                ziffern[z] = wurf < 25 ? static_cast<int8_t>(1 + wurf % 9) : 0;
            else
                ziffern[z] = static_cast<int8_t>(wurf % 12 - 1);  // -1 and 10 read as holes
            variablen.setzen(z, std::uniform_int_distribution<int>(0, 99)(zufall) < variablenAnteil);
        }
        SCOPED_TRACE(runde);
        Vergleichen(ziffern, variablen, runde % 2 == 0);
        if (HasFailure()) return;
    }
}

}  // namespace
