// SPDX-License-Identifier: GPL-3.0-or-later
// The page as bytes: golden pages for the "Test" puzzle and a solved board, the
// empty board's shape, and the content line rule cell by cell.
#include <gtest/gtest.h>

#include "HtmlSeite.h"
#include "Seitenhilfen.h"

namespace {

TEST(HtmlSeite, TestpuzzleWieGolden) {
    Fenster f;
    cmdTestdaten_Click(f.form);
    EXPECT_EQ(HtmlSeite(f.form), Golden("testpuzzle.htm"));
}

TEST(HtmlSeite, GeloestesBrettMitZeitWieGolden) {
    Fenster f;
    GeloestesBrett(f.form);
    std::string seite = HtmlSeite(f.form);
    EXPECT_EQ(seite, Golden("geloest.htm"));
    EXPECT_NE(seite.find("<p>L\xF6sung nach: 00:00:01</p>\r\n"), std::string::npos);
}

TEST(HtmlSeite, LeeresBrettHatAlleZeilen) {
    Fenster f;
    std::string seite = HtmlSeite(f.form);
    std::vector<std::string> zeilen = Zeilen(seite);
    ASSERT_EQ(zeilen.size(), static_cast<size_t>(kSeitenzeilen));
    EXPECT_EQ(seite.substr(seite.size() - 9), "</html>\r\n");
    int leer = 0;
    for (const std::string& z : zeilen) {
        leer += z == "&#160;";
        EXPECT_EQ(z.find_first_of("\r\n"), std::string::npos) << z;  // no stray CR or LF
    }
    EXPECT_EQ(leer, 81);
    EXPECT_EQ(zeilen[278], "<p></p>");
}

// One cell at a time, through both grids: which line the page prints for it.
TEST(HtmlSeite, InhaltszeileNachRechtemUndLinkemWert) {
    struct Fall {
        int index;
        const char* rechts;
        const char* links;
        const char* zeile;
    } faelle[] = {
        {5, "3", "3", "<b> 3 </b>"},      // a given, row 1 column 6
        {45, "7", "", "<b> 0 </b>"},      // given, left cell empty: a bold 0
        {12, "2", "-4", "<b>-4 </b>"},    // given: the left value whatever it is
        {30, "", "8", " 8 "},             // left only: not bold
        {66, "0", "6", " 6 "},            // right text "0" is no given
        {79, "-1", "", "&#160;"},         // negative right value, empty left
        {80, "", "-3", "&#160;"},         // negative left value is never printed
        {1, "", "abc", "&#160;"},         // unreadable text reads as 0
        {2, "4.5", "2.5", "<b> 2 </b>"},  // both rounded, half to even
        {3, "", "99999", "&#160;"},       // too big for 16 bits: empty (or removed by the check)
    };
    for (const Fall& fall : faelle) {
        Fenster f;
        f.form.AusTextSetzen(fall.index, fall.rechts);
        f.form.EinTextSetzen(fall.index, fall.links);
        std::vector<std::string> zeilen = Zeilen(HtmlSeite(f.form));
        ASSERT_EQ(zeilen.size(), static_cast<size_t>(kSeitenzeilen));
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(zeilen[InhaltsZeile(i)], i == fall.index ? fall.zeile : "&#160;")
                << "Zelle " << i << " im Fall " << fall.index;
    }
}

}  // namespace
