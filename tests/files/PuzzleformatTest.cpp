// The puzzle file as bytes: the writer's exact output, the reader's line rules, the
// common plain-text forms of short files, and what the reader refuses. Every reader
// case runs twice: bytes in one piece, and one byte at a time (line ends split).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Puzzleformat.h"

using namespace std::string_literals;

namespace {

// A source over `bytes` that hands out at most `stueck` bytes per call.
Bytequelle Quelle(const std::string& bytes, size_t stueck) {
    auto pos = std::make_shared<size_t>(0);
    return [bytes, stueck, pos](char* puffer, size_t max) -> long {
        size_t n = std::min({stueck, max, bytes.size() - *pos});
        bytes.copy(puffer, n, *pos);
        *pos += n;
        return static_cast<long>(n);
    };
}

// Reads the bytes both ways and insists both agree.
Puzzletexte Lesen(const std::string& bytes) {
    Puzzletexte ganz = PuzzleLesen(Quelle(bytes, bytes.size() + 1));
    Puzzletexte einzeln = PuzzleLesen(Quelle(bytes, 1));
    EXPECT_EQ(ganz.gelesen, einzeln.gelesen);
    EXPECT_EQ(ganz.texte, einzeln.texte);
    return ganz;
}

// 81 lines of " 0 " with the given line 1 (cell 0), each ended by `ende`.
std::string MitErsterZeile(const std::string& zeile, const std::string& ende = "\r\n") {
    std::string bytes = zeile + ende;
    for (int k = 1; k < 81; ++k) bytes += " 0 " + ende;
    return bytes;
}

TEST(Puzzleformat, SchreibenByteGenau) {
    std::array<int16_t, 81> werte{};
    std::string leer;
    for (int k = 0; k < 81; ++k) leer += " 0 \r\n";
    EXPECT_EQ(PuzzleSchreiben(werte), leer);
    EXPECT_EQ(leer.size(), 405u);

    werte[0] = 1, werte[8] = 4, werte[80] = -3;
    std::string erwartet = " 1 \r\n";
    for (int k = 1; k < 8; ++k) erwartet += " 0 \r\n";
    erwartet += " 4 \r\n";
    for (int k = 9; k < 80; ++k) erwartet += " 0 \r\n";
    erwartet += "-3 \r\n";
    EXPECT_EQ(PuzzleSchreiben(werte), erwartet);
}

TEST(Puzzleformat, ZeileWirdZellText) {
    struct {
        std::string zeile, text;
    } faelle[] = {
        {"7", "7"},      {"7x", "7x"},    {"0.5", "0.5"},     {"-3", "-3"},    {"", ""},
        {"a", ""},       {" 5 ", " 5 "},  {" 0 ", ""},        {"0.0", ""},     {"x7", ""},
        {"5\xFC", "5ü"}, {"3\x80", "3€"}, {"5\0x"s, "5\0x"s}, {"\0\0\0"s, ""}, {"99999", "99999"},
    };
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(MitErsterZeile(fall.zeile));
        ASSERT_TRUE(p.gelesen) << fall.zeile;
        EXPECT_EQ(p.texte[0], fall.text) << fall.zeile;
        EXPECT_EQ(p.texte[1], "") << fall.zeile;
    }
}

TEST(Puzzleformat, Zeilenenden) {
    auto zeile = [](int k) { return std::to_string(k + 1); };  // line k + 1 holds k + 1
    struct {
        const char* name;
        std::string bytes;
    } faelle[] = {{"CR LF", ""},
                  {"CR allein", ""},
                  {"LF allein", ""},
                  {"gemischt", ""},
                  {"letzte Zeile ohne Ende", ""},
                  {"mehr als 81 Zeilen", ""}};
    for (int k = 0; k < 81; ++k) {
        faelle[0].bytes += zeile(k) + "\r\n";
        faelle[1].bytes += zeile(k) + "\r";
        faelle[2].bytes += zeile(k) + "\n";
        faelle[3].bytes += zeile(k) + (k % 3 == 0 ? "\r" : k % 3 == 1 ? "\n" : "\r\n");
        faelle[4].bytes += zeile(k) + (k < 80 ? "\r\n" : "");
        faelle[5].bytes += zeile(k) + "\r\n";
    }
    faelle[5].bytes += "kein Puzzle\r\n\0\0\0\r\n"s + std::string(100000, 'x');
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        ASSERT_TRUE(p.gelesen) << fall.name;
        for (int k = 0; k < 81; ++k) EXPECT_EQ(p.texte[k], zeile(k)) << fall.name << " cell " << k;
    }
}

TEST(Puzzleformat, LeereZeilenZaehlen) {
    // CR CR is two line ends: an empty line in between, not one line end.
    std::string bytes = "4\r\r" + std::string("6\n\n");
    for (int k = 4; k < 81; ++k) bytes += "1\r\n";
    Puzzletexte p = Lesen(bytes);
    ASSERT_TRUE(p.gelesen);
    EXPECT_EQ(p.texte[0], "4");
    EXPECT_EQ(p.texte[1], "");
    EXPECT_EQ(p.texte[2], "6");
    EXPECT_EQ(p.texte[3], "");
    EXPECT_EQ(p.texte[80], "1");
}

constexpr const char* kPuzzle =
    "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9";

std::string NeunZeilen(const std::string& trenner = "\n") {
    std::string bytes;
    for (int r = 0; r < 9; ++r) bytes += std::string(kPuzzle + 9 * r, 9) + trenner;
    return bytes;
}

std::string Gezeichnet() {
    std::string bytes;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) bytes += "------+-------+------\r\n";
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6) bytes += "| ";
            bytes += kPuzzle[9 * r + c] + std::string(c < 8 ? " " : "");
        }
        bytes += "\r\n";
    }
    return bytes;
}

TEST(Puzzleformat, UeblicheTextformenKurzerDateien) {
    std::string mitNullen = kPuzzle;
    for (char& c : mitNullen)
        if (c == '.') c = '0';
    struct {
        const char* name;
        std::string bytes;
    } faelle[] = {
        {"eine Zeile", std::string(kPuzzle) + "\n"},
        {"eine Zeile ohne Ende, mit Nullen", mitNullen},
        {"neun Zeilen", NeunZeilen()},
        {"neun Zeilen CR LF mit Kommentar", "# Testpuzzle\r\n#\r\n" + NeunZeilen("\r\n")},
        {"gezeichnet", Gezeichnet()},
        {"mit Leerzeilen und Tabs", "\n\t" + std::string(kPuzzle) + "  \n\n"},
    };
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        ASSERT_TRUE(p.gelesen) << fall.name;
        for (int i = 0; i < 81; ++i) {
            std::string erwartet = kPuzzle[i] == '.' ? "" : std::string(1, kPuzzle[i]);
            EXPECT_EQ(p.texte[i], erwartet) << fall.name << " cell " << i;
        }
    }
}

TEST(Puzzleformat, KurzeDateiOhnePuzzleWirdAbgelehnt) {
    std::string achtzigZeilen;
    for (int k = 0; k < 80; ++k) achtzigZeilen += " 5 \r\n";
    std::string achtProZeile;
    for (int r = 0; r < 9; ++r) achtProZeile += std::string(kPuzzle + 9 * r, 8) + "\n";
    std::string mitBuchstabe = kPuzzle;
    mitBuchstabe[40] = 'x';
    struct {
        const char* name;
        std::string bytes;
    } faelle[] = {
        {"leer", ""},
        {"80 Zeilen", achtzigZeilen},
        {"80 Zeichen", std::string(kPuzzle, 80)},
        {"82 Zeichen", std::string(kPuzzle) + "1"},
        {"acht Zellen je Zeile", achtProZeile},
        {"Buchstabe im Raster", mitBuchstabe},
        {"zehn Rasterzeilen", NeunZeilen() + "123456789\n"},
        {"NUL ohne Zeilenende", std::string(100000, '\0')},
    };
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        EXPECT_FALSE(p.gelesen) << fall.name;
        EXPECT_FALSE(p.grund.empty()) << fall.name;
    }
    EXPECT_NE(PuzzleLesen(Quelle(achtzigZeilen, 4096)).grund.find("80 Zeilen"), std::string::npos);
}

TEST(Puzzleformat, LangeZeileWirdGekapptUndUebersprungen) {
    std::string bytes(1'000'000, 'x');
    bytes.front() = '7';
    bytes += "\r\n";
    for (int k = 1; k < 81; ++k) bytes.append(std::to_string(k % 9 + 1)).append("\r\n");
    Puzzletexte p = PuzzleLesen(Quelle(bytes, 65536));
    ASSERT_TRUE(p.gelesen);
    std::string gekappt(kZeilenKappung, 'x');
    gekappt.front() = '7';
    EXPECT_EQ(p.texte[0], gekappt);
    for (int k = 1; k < 81; ++k) EXPECT_EQ(p.texte[k], std::to_string(k % 9 + 1)) << k;
}

TEST(Puzzleformat, LesefehlerWirdAbgelehnt) {
    auto zaehler = std::make_shared<int>(0);
    Bytequelle bricht = [zaehler](char* puffer, size_t) -> long {
        if ((*zaehler)++ > 0) return -1;
        std::string anfang = " 5 \r\n 6 \r";
        anfang.copy(puffer, anfang.size());
        return static_cast<long>(anfang.size());
    };
    Puzzletexte p = PuzzleLesen(bricht);
    EXPECT_FALSE(p.gelesen);
    EXPECT_NE(p.grund.find("nicht gelesen"), std::string::npos);
}

}  // namespace
