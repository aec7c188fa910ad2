// SPDX-License-Identifier: GPL-3.0-or-later
// The program's random generator: draws strictly below 1, the same start at every
// construction, and a reseed that gives a new, repeatable sequence.
#include <gtest/gtest.h>

#include <array>
#include <unordered_set>

#include "Generator.h"
#include "Zufall.h"

namespace {

// Undoes one xorshift step (13, 17, 5), so a test can pick the raw value a draw sees.
uint32_t LinksZurueck(uint32_t y, int k) {
    uint32_t x = y;
    for (int n = 0; n < 32 / k + 1; ++n) x = y ^ (x << k);
    return x;
}
uint32_t RechtsZurueck(uint32_t y, int k) {
    uint32_t x = y;
    for (int n = 0; n < 32 / k + 1; ++n) x = y ^ (x >> k);
    return x;
}
uint32_t ZustandVor(uint32_t roh) { return LinksZurueck(RechtsZurueck(LinksZurueck(roh, 5), 17), 13); }

// Marsaglia's published example: xorshift32 from 2463534242 first yields 723471715.
TEST(Zufall, SchrittWieVeroeffentlicht) {
    Zufall z;
    z.ZustandSetzen(2463534242u);
    float r = z.Ziehen();
    EXPECT_EQ(z.Zustand(), 723471715u);
    EXPECT_EQ(r, static_cast<float>(723471715u >> 8) / 16777216.0f);
}

TEST(Zufall, ZiehungenStrengUnterEins) {
    struct Fall {
        uint32_t roh;
        float r;
        int16_t ziffer, position;
    } faelle[] = {
        {0xFFFFFFFFu, 1.0f - 1.0f / 16777216.0f, 9, 79},  // the largest raw value
        {0xFFFFFF00u, 1.0f - 1.0f / 16777216.0f, 9, 79},
        {0x000000FFu, 0.0f, 1, 0},  // the bits below the top 24 do not count
        {0x80000000u, 0.5f, 5, 40},
    };
    for (const Fall& fall : faelle) {
        Zufall z;
        z.ZustandSetzen(ZustandVor(fall.roh));
        float r = z.Ziehen();
        ASSERT_EQ(z.Zustand(), fall.roh);
        EXPECT_LT(r, 1.0f);
        EXPECT_EQ(r, fall.r) << std::hex << fall.roh;
        EXPECT_EQ(ZifferAus(r), fall.ziffer);
        EXPECT_EQ(PositionAus(r), fall.position);
    }
    Zufall z;
    for (int n = 0; n < 1000000; ++n) {
        float r = z.Ziehen();
        ASSERT_TRUE(r >= 0.0f && r < 1.0f) << n;
    }
}

TEST(Zufall, FesterStartUndGleichverteilteZiffern) {
    Zufall a, b;
    std::array<int, 10> anzahl{};
    for (int n = 0; n < 90000; ++n) {
        float r = a.Ziehen();
        ASSERT_EQ(r, b.Ziehen()) << n;
        ++anzahl[ZifferAus(r)];
    }
    EXPECT_EQ(anzahl[0], 0);
    for (int d = 1; d <= 9; ++d) EXPECT_NEAR(anzahl[d], 10000, 400) << d;
}

TEST(Zufall, NeueSaatNeueFolge) {
    Zufall frisch, gesaet, nochmal;
    gesaet.Saeen(43200);
    nochmal.Saeen(43200);
    int gleich = 0;
    for (int n = 0; n < 100; ++n) {
        float r = gesaet.Ziehen();
        EXPECT_EQ(r, nochmal.Ziehen());
        gleich += r == frisch.Ziehen();
    }
    EXPECT_LT(gleich, 3);
    // Every second of a day starts its own sequence, none stuck at zero.
    std::unordered_set<uint32_t> zustaende;
    for (uint32_t sekunde = 0; sekunde < 86400; ++sekunde) {
        Zufall z;
        z.Saeen(sekunde);
        ASSERT_NE(z.Zustand(), 0u);
        zustaende.insert(z.Zustand());
    }
    EXPECT_EQ(zustaende.size(), 86400u);
}

}  // namespace
