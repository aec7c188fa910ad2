// SPDX-License-Identifier: GPL-3.0-or-later
// The icon at every size the package and the window use: drawn for that size, so
// each pixel has one of the drawing's five colours (nothing blended, nothing blurred),
// with a dark frame of equal width on all four sides and the three lights from left
// to right in the middle band.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <map>
#include <set>

#include "Fenstersymbol.h"

namespace {
const QRgb kDunkel = 0xff282828, kWeiss = 0xffffffff;
const QRgb kRot = 0xffff0000, kGelb = 0xffffff00, kGruen = 0xff00ff00;

struct Rechteck {
    int links = 1 << 20, oben = 1 << 20, rechts = -1, unten = -1;  // rechts and unten inclusive
    void Nehmen(int x, int y) {
        links = std::min(links, x), oben = std::min(oben, y);
        rechts = std::max(rechts, x), unten = std::max(unten, y);
    }
};

TEST(Fenstersymbol, JedeGroesseScharfMitGleichemRahmen) {
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(groesse);
        const QImage bild = FenstersymbolBild(groesse);
        ASSERT_EQ(bild.size(), QSize(groesse, groesse));
        std::map<QRgb, Rechteck> flaechen;  // the bounding box of each colour
        for (int y = 0; y < groesse; ++y)
            for (int x = 0; x < groesse; ++x) {
                const QRgb farbe = bild.pixel(x, y);
                ASSERT_TRUE(std::set<QRgb>({kDunkel, kWeiss, kRot, kGelb, kGruen}).count(farbe))
                    << "blended pixel " << std::hex << farbe << " at " << std::dec << x << "," << y;
                flaechen[farbe].Nehmen(x, y);
            }
        ASSERT_EQ(flaechen.size(), 5u);
        const Rechteck& weiss = flaechen[kWeiss];
        const int rahmen = weiss.links;
        EXPECT_GE(rahmen, 1);
        EXPECT_EQ(weiss.oben, rahmen);
        EXPECT_EQ(groesse - 1 - weiss.rechts, rahmen);
        EXPECT_EQ(groesse - 1 - weiss.unten, rahmen);
        // Red, yellow and green side by side in the middle band, the yellow one centred.
        const Rechteck &rot = flaechen[kRot], &gelb = flaechen[kGelb], &gruen = flaechen[kGruen];
        EXPECT_LT(rot.rechts, gelb.links);
        EXPECT_LT(gelb.rechts, gruen.links);
        EXPECT_EQ(rot.oben, gelb.oben);
        EXPECT_EQ(gelb.oben, gruen.oben);
        EXPECT_EQ(gelb.links + gelb.rechts, groesse - 1);
        EXPECT_EQ(gelb.oben + gelb.unten, groesse - 1);
    }
}

// The 16-pixel icon is laid out for 16 pixels: frame and gaps 1, blocks 4, lights 2.
TEST(Fenstersymbol, SechzehnPixelGenau) {
    const QImage bild = FenstersymbolBild(16);
    // clang-format off
    const char* const zeilen[] = {
        "................",
        ".WWWW.WWWW.WWWW.",
        ".WWWW.WWWW.WWWW.",
        ".WWWW.WWWW.WWWW.",
        ".WWWW.WWWW.WWWW.",
        "................",
        ".WWWW.WWWW.WWWW.",
        ".WRRW.WYYW.WGGW.",
        ".WRRW.WYYW.WGGW.",
        ".WWWW.WWWW.WWWW.",
        "................",
        ".WWWW.WWWW.WWWW.",
        ".WWWW.WWWW.WWWW.",
        ".WWWW.WWWW.WWWW.",
        ".WWWW.WWWW.WWWW.",
        "................",
    };
    // clang-format on
    const std::map<char, QRgb> farben = {
        {'.', kDunkel}, {'W', kWeiss}, {'R', kRot}, {'Y', kGelb}, {'G', kGruen}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(bild.pixel(x, y), farben.at(zeilen[y][x])) << x << "," << y;
}
}  // namespace
