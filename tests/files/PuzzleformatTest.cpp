// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle file as bytes: the writer's exact output, the reader's line rules (line
// ends, the UTF-8 mark, blanks and long lines), the common plain-text forms of short
// files, and what the reader refuses. Every reader case runs twice: bytes in one
// piece, and one byte at a time (line ends and the mark split).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Puzzleformat.h"
#include "Zellwert.h"

using namespace std::string_literals;

namespace {

// A source over `bytes` that hands out at most `stueck` bytes per call.
Bytequelle Quelle(const std::string& bytes, size_t stueck) {
    // The position lives in a shared object, so every copy of the returned callable continues from
    // the same offset instead of starting over.
    auto pos = std::make_shared<size_t>(0);
    return [bytes, stueck, pos](char* puffer, size_t max) -> long {
        // n is the smallest of the chunk size, the buffer room and the bytes still left. For 10
        // bytes with stueck 4, the calls yield 4, 4, 2 and then 0 once everything is handed out.
        size_t n = std::min({stueck, max, bytes.size() - *pos});
        bytes.copy(puffer, n, *pos);
        *pos += n;
        return static_cast<long>(n);
    };
}

// Reads the bytes both ways and insists both agree.
Puzzletexte Lesen(const std::string& bytes) {
    // A chunk of size + 1 lets a single call deliver the whole file, limited only by the reader's
    // buffer. A chunk of 1 splits every CR LF pair and the three-byte UTF-8 mark across calls, so
    // the reader must carry partial state between calls.
    Puzzletexte ganz = PuzzleLesen(Quelle(bytes, bytes.size() + 1));
    Puzzletexte einzeln = PuzzleLesen(Quelle(bytes, 1));
    EXPECT_EQ(ganz.gelesen, einzeln.gelesen);
    EXPECT_EQ(ganz.texte, einzeln.texte);
    return ganz;
}

// 81 lines of " 0 " with the given line 1 (cell 0), each ended by `ende`.
std::string MitErsterZeile(const std::string& zeile, const std::string& ende = "\r\n") {
    // The result is exactly 81 lines: the given first line plus 80 lines of " 0 ". Every line,
    // including the last, gets `ende`.
    std::string bytes = zeile + ende;
    for (int k = 1; k < 81; ++k) bytes += " 0 " + ende;
    return bytes;
}

TEST(Puzzleformat, SchreibenByteGenau) {
    // Each zero is written as " 0 " followed by CR LF, which is 5 bytes per cell. That gives 81 ×
    // 5 = 405 bytes.
    std::array<int16_t, 81> werte{};
    std::string leer;
    for (int k = 0; k < 81; ++k) leer += " 0 \r\n";
    EXPECT_EQ(PuzzleSchreiben(werte), leer);
    EXPECT_EQ(leer.size(), 405u);

    // A one-digit value gets a leading blank (" 1 ", " 4 "), while -3 fills both columns ("-3 ").
    // Every line therefore stays 5 bytes long.
    werte[0] = 1, werte[8] = 4, werte[80] = -3;
    std::string erwartet = " 1 \r\n";
    for (int k = 1; k < 8; ++k) erwartet += " 0 \r\n";
    erwartet += " 4 \r\n";
    for (int k = 9; k < 80; ++k) erwartet += " 0 \r\n";
    erwartet += "-3 \r\n";
    EXPECT_EQ(PuzzleSchreiben(werte), erwartet);
}

// Text that starts with a number is kept verbatim, including blanks, tab and trailing characters.
// A line with no leading number ("a", "x7") or with a zero value (" 0 ", "0.0") becomes an empty
// cell. Without the mark, bytes 0xFC and 0x80 are read as Windows-1252 and come out as UTF-8 "ü"
// and "€".
TEST(Puzzleformat, ZeileWirdZellText) {
    struct {
        std::string zeile, text;
    } faelle[] = {
        {"7", "7"},      {"7x", "7x"},    {"0.5", "0.5"}, {"-3", "-3"},       {"", ""},
        {"a", ""},       {" 5 ", " 5 "},  {" 0 ", ""},    {"0.0", ""},        {"x7", ""},
        {"5\xFC", "5ü"}, {"3\x80", "3€"}, {"\t7", "\t7"}, {"99999", "99999"},
    };
    // Cell 1 must stay empty, which shows that nothing from the first line spilled into the next
    // cell.
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(MitErsterZeile(fall.zeile));
        ASSERT_TRUE(p.gelesen) << fall.zeile;
        EXPECT_EQ(p.texte[0], fall.text) << fall.zeile;
        EXPECT_EQ(p.texte[1], "") << fall.zeile;
    }
}

// Line k + 1 holds k + 1, with various line ends. CR LF, CR and LF each end a line,
// so a stray line end makes an empty line of its own; `leer` names the lines (from 0)
// that are empty, and the texts after them move down by one.
TEST(Puzzleformat, Zeilenenden) {
    // Line k holds its 1-based number, so any shift of texts between cells shows up as a wrong
    // number.
    auto zeile = [](int k) { return std::to_string(k + 1); };
    auto datei = [&](auto ende) {
        std::string bytes;
        for (int k = 0; k < 81; ++k) bytes += zeile(k) + ende(k);
        return bytes;
    };
    std::string crlf = datei([](int) { return "\r\n"; });
    std::string lf = datei([](int) { return "\n"; });
    std::string zehnLfDannCrlf = datei([](int k) { return k < 10 ? "\n" : "\r\n"; });
    struct {
        const char* name;
        std::string bytes;
        std::vector<int> leer;
    } faelle[] = {
        {"CR LF", crlf, {}},
        {"CR allein", datei([](int) { return "\r"; }), {}},
        {"LF allein", lf, {}},
        {"CR und CR LF gemischt", datei([](int k) { return k % 2 ? "\r" : "\r\n"; }), {}},
        {"zehn LF-Zeilen, dann CR LF", zehnLfDannCrlf, {}},
        {"letzte Zeile ohne Ende", crlf.substr(0, crlf.size() - 2), {}},
        {"mehr als 81 Zeilen, danach Unlesbares",
         crlf + "kein Puzzle\r\n\0\0\0\r\n"s + std::string(100000, 'x'),
         {}},
        {"UTF-8-Marke und CR LF", "\xEF\xBB\xBF" + crlf, {}},
        {"UTF-8-Marke und LF", "\xEF\xBB\xBF" + lf, {}},
        {"LF CR ist zweimal ein Zeilenende", datei([](int k) { return k == 4 ? "\n\r" : "\r\n"; }), {5}},
        {"verirrtes LF in einer CR-LF-Datei", datei([](int k) { return k == 4 ? "\n\r\n" : "\r\n"; }), {5}},
        {"CR CR LF", datei([](int k) { return k == 0 ? "\r\r\n" : "\r\n"; }), {1}},
    };
    // Each case is read whole and byte by byte through Lesen. On a failed read, the reason is
    // printed next to the case name.
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        ASSERT_TRUE(p.gelesen) << fall.name << ": " << p.grund;
        std::array<std::string, 81> erwartet;
        // The expected array hands out the numbers in order, skipping the indexes in `leer`. With
        // leer {5}, cells 0–4 hold "1"–"5", cell 5 is empty and cell 6 holds "6". The file's last
        // text "81" then falls beyond the 81 cells.
        for (int k = 0, z = 0; k < 81; ++k)
            erwartet[k] = std::count(fall.leer.begin(), fall.leer.end(), k) ? "" : zeile(z++);
        EXPECT_EQ(p.texte, erwartet) << fall.name;
    }
}

// No cell ever holds a line end: "7" and an LF before a whole CR LF file is one line
// more, so the file's last line falls away.
TEST(Puzzleformat, KeinZellTextEnthaeltEinZeilenende) {
    // The expected texts come from the same ZahlDrucken call, so the test compares against
    // whatever it prints for 1 to 9.
    std::string datei;
    for (int k = 0; k < 81; ++k) datei += ZahlDrucken(k % 9 + 1) + "\r\n";
    // The leading "7\n" is a whole line of its own. File line j therefore lands in cell j + 1.
    Puzzletexte p = Lesen("7\n" + datei);
    ASSERT_TRUE(p.gelesen) << p.grund;
    EXPECT_EQ(p.texte[0], "7");
    for (int k = 1; k < 81; ++k) EXPECT_EQ(p.texte[k], ZahlDrucken((k - 1) % 9 + 1)) << k;
}

TEST(Puzzleformat, LeereZeilenZaehlen) {
    // CR CR is two line ends with an empty line between; so is LF LF in a file without CR.
    for (std::string ende : {"\r", "\n"}) {
        // The lines are "4", "", "6", "" and then 77 lines of "1", exactly 81 in all. This holds
        // for CR alone as well as for LF alone.
        std::string bytes = "4" + ende + ende + "6" + ende + ende;
        for (int k = 4; k < 81; ++k) bytes += "1" + ende;
        Puzzletexte p = Lesen(bytes);
        ASSERT_TRUE(p.gelesen);
        EXPECT_EQ(p.texte[0], "4");
        EXPECT_EQ(p.texte[1], "");
        EXPECT_EQ(p.texte[2], "6");
        EXPECT_EQ(p.texte[3], "");
        EXPECT_EQ(p.texte[80], "1");
    }
}

// The UTF-8 mark is skipped, and the text after it is read as UTF-8; without the mark
// the bytes are Windows-1252.
TEST(Puzzleformat, Utf8MarkeWirdUebersprungen) {
    // With the mark, C3 BC is passed through as UTF-8 "ü". Without it, each byte is taken as
    // Windows-1252 and converted separately, which yields "Ã¼".
    const std::string marke = "\xEF\xBB\xBF";
    Puzzletexte mit = Lesen(MitErsterZeile(marke + "5\xC3\xBC"));
    ASSERT_TRUE(mit.gelesen);
    EXPECT_EQ(mit.texte[0], "5ü");
    Puzzletexte ohne = Lesen(MitErsterZeile("5\xC3\xBC"));
    ASSERT_TRUE(ohne.gelesen);
    EXPECT_EQ(ohne.texte[0], "5Ã¼");
    // The mark must vanish completely rather than form an empty text ahead of "5".
    Puzzletexte nurMarke = Lesen(MitErsterZeile(marke + "5"));
    EXPECT_EQ(nurMarke.texte[0], "5");  // not an empty cell 0
}

// UTF-16 with its mark, in either byte order, is read as text (a character beyond
// U+FFFF comes as two units); a broken UTF-16 text and UTF-32 are refused by name.
std::string Utf16(const std::u16string& text, bool grossesEnde) {
    // The output opens with FE FF for big-endian or FF FE for little-endian. Each 16-bit unit is
    // then split into its high and low byte in that order.
    std::string bytes = grossesEnde ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t e : text) {
        char hoch = static_cast<char>(e >> 8), tief = static_cast<char>(e & 0xFF);
        bytes += grossesEnde ? std::string{hoch, tief} : std::string{tief, hoch};
    }
    return bytes;
}

TEST(Puzzleformat, Utf16WirdGelesen) {
    // The die character lies beyond U+FFFF, so it is stored as a surrogate pair in the u16string.
    // The last line "9" has no line end, which keeps the total at exactly 81 lines.
    std::u16string datei = u" 5\u00FC \U0001F3B2\r\n";
    for (int k = 1; k < 81; ++k) datei += k == 80 ? u"9" : u" 0 \r\n";
    for (bool gross : {false, true}) {
        Puzzletexte p = Lesen(Utf16(datei, gross));
        ASSERT_TRUE(p.gelesen) << gross << ": " << p.grund;
        // The expected value is the same text in UTF-8: ü as two bytes and the die as four.
        EXPECT_EQ(p.texte[0], " 5\xC3\xBC \xF0\x9F\x8E\xB2");
        EXPECT_EQ(p.texte[80], "9");
    }
    const std::string ungueltig =
        " ist kein gültiger UTF-16-Text, obwohl die Datei mit der UTF-16-Marke beginnt.";
    struct {
        const char* name;
        std::string bytes, grund;
    } faelle[] = {
        {"einzelnes hohes Surrogat in Zeile 2", Utf16(u" 5\r\n", false) + "\x00\xD8 \0"s,
         "Zeile 2" + ungueltig},
        {"einzelnes tiefes Surrogat", Utf16(u"\xDC00", true), "Zeile 1" + ungueltig},
        {"ungerade Bytezahl", Utf16(u" 5", false) + "x",
         "Die Datei endet in Zeile 1 mitten in einem UTF-16-Zeichen; sie ist unvollständig."},
        {"ungerade Bytezahl nach zwei Zeilen", Utf16(u" 5\r\n 6\r\n", true) + "\0"s,
         "Die Datei endet in Zeile 3 mitten in einem UTF-16-Zeichen; sie ist unvollständig."},
        {"hohes Surrogat am Ende", Utf16(u" 5\xD83C", false),
         "Die Datei endet in Zeile 1 mitten in einem UTF-16-Zeichen; sie ist unvollständig."},
        {"UTF-32", "\xFF\xFE\0\0 \0\0\0"s,
         "Die Datei ist in UTF-32 geschrieben; lesbar sind Windows-1252, UTF-8 und UTF-16."},
        {"UTF-32, großes Ende", "\0\0\xFE\xFF\0\0\0 "s,
         "Die Datei ist in UTF-32 geschrieben; lesbar sind Windows-1252, UTF-8 und UTF-16."},
    };
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        EXPECT_FALSE(p.gelesen) << fall.name;
        EXPECT_EQ(p.grund, fall.grund) << fall.name;
    }
}

// Blanks count for nothing however many stand in a line; a line longer than the cap
// keeps its number, with each run of blanks shortened to its first character.
TEST(Puzzleformat, LeerzeichenZaehlenNicht) {
    // 4000 blanks stay under the cap and are kept whole. Above the cap, a run of blanks shrinks to
    // its first character, so 500000 spaces followed by 500000 tabs become one space. The trailing
    // blank after "7" stays, and "1" plus 10000 blanks plus "2" becomes "1 2".
    struct {
        const char* name;
        std::string zeile, text;
    } faelle[] = {
        {"4000 Leerzeichen vor 7, unter der Kappung", std::string(4000, ' ') + "7",
         std::string(4000, ' ') + "7"},
        {"5000 Leerzeichen vor 7", std::string(5000, ' ') + "7", " 7"},
        {"eine Million Leerzeichen und Tabs vor 7",
         std::string(500000, ' ') + std::string(500000, '\t') + "7 ", " 7 "},
        {"1, 10000 Leerzeichen, 2", std::string("1").append(10000, ' ').append("2"), "1 2"},
    };
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(MitErsterZeile(fall.zeile));
        ASSERT_TRUE(p.gelesen) << fall.name;
        EXPECT_EQ(p.texte[0], fall.text) << fall.name;
        EXPECT_EQ(p.texte[1], "") << fall.name;
    }
}

// A UTF-8 line cut at the cap loses its last character whole, not half of it.
TEST(Puzzleformat, KappungTrenntKeinZeichen) {
    std::string ue;
    // After the mark, the line is "7" followed by 5000 two-byte "ü", 10001 bytes in all, which is
    // well over the cap.
    for (int k = 0; k < 5000; ++k) ue += "\xC3\xBC";
    const std::string marke = "\xEF\xBB\xBF";
    Puzzletexte p = Lesen(MitErsterZeile(std::string(marke).append("7").append(ue)));
    ASSERT_TRUE(p.gelesen);
    // Exactly 2047 whole "ü" survive, 4094 bytes after the "7". A cut that would fall inside the
    // next two-byte character drops that character entirely.
    EXPECT_EQ(p.texte[0], std::string("7").append(ue, 0, 2 * 2047));
}

// 81 cells in row order, where a dot is an empty cell.
constexpr const char* kPuzzle =
    "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9";

std::string NeunZeilen(const std::string& trenner = "\n") {
    std::string bytes;
    // Rows of nine characters each, every row followed by `trenner`.
    for (int r = 0; r < 9; ++r) bytes += std::string(kPuzzle + 9 * r, 9) + trenner;
    return bytes;
}

std::string Gezeichnet() {
    std::string bytes;
    for (int r = 0; r < 9; ++r) {
        // A dashed rule comes before rows 3 and 6, and "| " before columns 3 and 6. Cells are
        // separated by single blanks, so a row looks like "1 . . | . . . | . . 4".
        if (r == 3 || r == 6) bytes += "------+-------+------\r\n";
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6) bytes += "| ";
            bytes += kPuzzle[9 * r + c] + std::string(c < 8 ? " " : "");
        }
        bytes += "\r\n";
    }
    return bytes;
}

// Every form must give the same 81 cells: a digit becomes its one-character text, and both dots
// and zeros become empty.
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

// A collection holds one puzzle of 81 characters a line. Its first puzzle is read,
// whatever follows, and every puzzle line is counted, up to the reading limit.
TEST(Puzzleformat, SammlungLiefertDasErsteRaetselUndZaehlt) {
    std::string mitNullen = kPuzzle;
    // The same puzzle with '0' in place of '.' still counts as a puzzle line.
    std::replace(mitNullen.begin(), mitNullen.end(), '.', '0');
    std::string zweites(kPuzzle);
    // The reversed puzzle is a second puzzle line that differs from the first.
    std::reverse(zweites.begin(), zweites.end());
    std::string grosseSammlung;
    while (grosseSammlung.size() <= kLesegrenze + 100000) grosseSammlung += zweites + "\n";
    // The lines are 82 bytes each (81 plus LF) and run past kLesegrenze by more than 100000 bytes.
    // The first 81 bytes are then overwritten so that kPuzzle is the first puzzle.
    grosseSammlung.replace(0, 81, kPuzzle);
    struct {
        const char* name;
        std::string bytes;
        size_t sammlung;
        bool mindestens;
    } faelle[] = {
        {"eine Zeile", std::string(kPuzzle) + "\n", 1, false},
        {"drei Zeilen CR LF", std::string(kPuzzle) + "\r\n" + zweites + "\r\n" + mitNullen + "\r\n", 3,
         false},
        {"Kommentar und Leerzeile davor, Bewertungen dahinter",
         "# Sammlung\n\n" + std::string(kPuzzle) + "  # leicht\n" + zweites + ";7.2\nEnde\n", 2, false},
        {"danach 81 Zeilen des 81-Zeilen-Formats", std::string(kPuzzle) + "\r\n" + MitErsterZeile(" 5 "), 1,
         false},
        {"danach Unlesbares", mitNullen + "\n" + zweites + "\n\0\0\n"s + zweites, 2, true},
        {"über die Lesegrenze hinaus", grosseSammlung, kLesegrenze / 82, true},
    };
    // The expected count kLesegrenze / 82 is the number of whole lines inside the reading limit.
    // In that case, and after unreadable bytes, sammlungMindestens marks the count as a lower
    // bound. A trailing "  # leicht" or ";7.2" after a puzzle still counts, while "Ende" does not.
    // When 81 plain lines follow the first puzzle line, the file is still read as a collection of
    // 1.
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        ASSERT_TRUE(p.gelesen) << fall.name << ": " << p.grund;
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(p.texte[i], kPuzzle[i] == '.' ? "" : std::string(1, kPuzzle[i])) << fall.name << i;
        EXPECT_EQ(p.sammlung, fall.sammlung) << fall.name;
        EXPECT_EQ(p.sammlungMindestens, fall.mindestens) << fall.name;
    }
}

TEST(Puzzleformat, SammlungAusDenPuzzlesetsDesProjekts) {
    // The file must start directly with its first puzzle line, because the expected cells are
    // taken from its first 81 bytes.
    std::ifstream datei(std::string(SUDOKU_PUZZLE_DATA) + "/general.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 81000u);
    Puzzletexte p = Lesen(bytes);
    ASSERT_TRUE(p.gelesen);
    EXPECT_EQ(p.sammlung, 1000u);
    EXPECT_FALSE(p.sammlungMindestens);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(p.texte[i], bytes[i] == '.' ? "" : std::string(1, bytes[i])) << i;
}

// The 81-line file whose lines hold text but none a number at its start is no puzzle
// file (a shell's start file, a letter); blank lines and "0" lines are an empty puzzle.
TEST(Puzzleformat, OhneZahlIstKeinPuzzle) {
    // Each file has 100 lines, each ended by LF. No line is 81 characters long, so `sammlung` must
    // stay 0 in every case.
    auto zeilen = [](auto zeile) {
        std::string bytes;
        for (int k = 0; k < 100; ++k) bytes += std::string(zeile(k)) + "\n";
        return bytes;
    };
    // None of the five repeating lines begins with a number, and one of them is empty.
    auto bashrc = zeilen([](int k) {
        const char* t[] = {"# ~/.bashrc: executed by bash(1)", "HISTSIZE=1000", "", "alias ll='ls -l'",
                           "\tfi"};
        return std::string(t[k % 5]);
    });
    struct {
        const char* name;
        std::string bytes;
        bool gelesen;
    } faelle[] = {
        {"~/.bashrc", bashrc, false},
        {"Zahl erst in Zeile 82", zeilen([](int k) { return k == 81 ? " 5 " : "Text"; }), false},
        {"Zahl in Zeile 81", zeilen([](int k) { return k == 80 ? " 5 " : "Text"; }), true},
        {"Zahl mit Punkt", zeilen([](int k) { return k == 3 ? ".5" : "Text"; }), true},
        {"Zahl mit &H", zeilen([](int k) { return k == 3 ? "&H1" : "Text"; }), true},
        {"81 leere Zeilen", zeilen([](int) { return ""; }), true},
        {"81 Zeilen mit Leerzeichen und Tabs", zeilen([](int) { return " \t "; }), true},
        {"81 Zeilen \"0\"", zeilen([](int) { return "0"; }), true},
        {"81 Zeilen \" 0 \" und Text", zeilen([](int k) { return k % 2 ? " 0 " : "x"; }), true},
    };
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        EXPECT_EQ(p.gelesen, fall.gelesen) << fall.name;
        EXPECT_EQ(p.sammlung, 0u) << fall.name;
        if (!fall.gelesen) {
            EXPECT_EQ(p.grund,
                      "Keine ihrer ersten 81 Zeilen beginnt mit einer Zahl; das ist keine Puzzledatei.");
        }
    }
    // All 81 cells of the "0" file are empty texts.
    Puzzletexte leer = Lesen(zeilen([](int) { return "0"; }));
    EXPECT_EQ(leer.texte, (std::array<std::string, 81>{}));
}

TEST(Puzzleformat, KurzeDateiOhnePuzzleWirdAbgelehnt) {
    std::string achtzigZeilen;
    for (int k = 0; k < 80; ++k) achtzigZeilen += " 5 \r\n";
    std::string achtProZeile;
    for (int r = 0; r < 9; ++r) achtProZeile += std::string(kPuzzle + 9 * r, 8) + "\n";
    std::string mitBuchstabe = kPuzzle;
    // Cell 40 becomes a letter, so the 81-character line is no longer made only of digits and
    // dots.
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
    // Each case must be refused and must give some reason.
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        EXPECT_FALSE(p.gelesen) << fall.name;
        EXPECT_FALSE(p.grund.empty()) << fall.name;
    }
    // The reason names the line count, and for a single line it uses the singular "Zeile". These
    // reads go straight through PuzzleLesen with 4096-byte chunks.
    EXPECT_EQ(PuzzleLesen(Quelle(achtzigZeilen, 4096)).grund,
              "Sie hat nur 80 Zeilen statt 81 und enthält auch kein Puzzle aus 81 Ziffern und Punkten.");
    EXPECT_EQ(PuzzleLesen(Quelle(" 5 \r\n", 4096)).grund,
              "Sie hat nur 1 Zeile statt 81 und enthält auch kein Puzzle aus 81 Ziffern und Punkten.");
}

// Bytes that are no text in the first 81 lines: refused with the line that shows it.
TEST(Puzzleformat, KeineTextdateiWirdAbgelehnt) {
    const std::string keinText = "; das ist keine Textdatei.";
    struct {
        const char* name;
        std::string bytes, grund;
    } faelle[] = {
        {"Nullbyte in Zeile 3", " 1 \r\n 2 \r\n 3\0 \r\n"s + MitErsterZeile(" 4 "),
         "Zeile 3 enthält ein Nullbyte" + keinText},
        {"Programm",
         "\x7F"
         "ELF\x02\x01\x01\0\0"s,
         "Zeile 1 enthält das Steuerzeichen 0x7F" + keinText},
        {"Bild", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "Zeile 2 enthält das Steuerzeichen 0x1A" + keinText},
        {"Escape in Zeile 2 einer LF-Datei", "1\n\x1B[0m\n",
         "Zeile 2 enthält das Steuerzeichen 0x1B" + keinText},
        {"nach einem Nullbyte kein Zeilenende", std::string(100000, '\0'),
         "Zeile 1 enthält ein Nullbyte" + keinText},
        {"kaputtes UTF-8 nach der Marke",
         MitErsterZeile("\xEF\xBB\xBF"
                        "5\xC3("),
         "Zeile 1 ist kein gültiger UTF-8-Text, obwohl die Datei mit der UTF-8-Marke beginnt."},
        {"UTF-8-Zeichen am Ende abgeschnitten", "\xEF\xBB\xBF 5\r\n\xE2\x82",
         "Die Datei endet in Zeile 2 mitten in einem UTF-8-Zeichen; sie ist unvollständig."},
        {"Surrogat in UTF-8", MitErsterZeile("\xEF\xBB\xBF 5\xED\xA0\x80 "),
         "Zeile 1 ist kein gültiger UTF-8-Text, obwohl die Datei mit der UTF-8-Marke beginnt."},
        {"tiefes Surrogat in UTF-8 in Zeile 2", "\xEF\xBB\xBF 5\r\n\xED\xBF\xBF\r\n",
         "Zeile 2 ist kein gültiger UTF-8-Text, obwohl die Datei mit der UTF-8-Marke beginnt."},
        {"UTF-8 ohne kürzeste Form", "\xEF\xBB\xBF\xC0\xB5",
         "Zeile 1 ist kein gültiger UTF-8-Text, obwohl die Datei mit der UTF-8-Marke beginnt."},
    };
    // After the mark, C3 followed by '(' lacks its continuation byte. ED A0 80 and ED BF BF encode
    // surrogates, and C0 B5 is an overlong form; all three are refused as invalid UTF-8. E2 82 cut
    // off at the end of the data is reported as an unfinished file.
    for (const auto& fall : faelle) {
        Puzzletexte p = Lesen(fall.bytes);
        EXPECT_FALSE(p.gelesen) << fall.name;
        EXPECT_EQ(p.grund, fall.grund) << fall.name;
    }
}

// A source that never ends, as a huge file: the reader stops at its limit and
// refuses, whatever the bytes are.
TEST(Puzzleformat, RiesigeDateiWirdNachDerLesegrenzeAbgelehnt) {
    for (std::string anfang : {"", " ", "1\n2\n"}) {
        for (char fuellung : {'x', ' '}) {
            auto geliefert = std::make_shared<size_t>(0);
            // The source never returns 0. It delivers `anfang` and then `fuellung` up to the full
            // buffer size on every call, and `geliefert` counts all bytes handed out.
            Bytequelle endlos = [=](char* puffer, size_t max) -> long {
                size_t n = 0;
                for (; n < max && *geliefert + n < anfang.size(); ++n) puffer[n] = anfang[*geliefert + n];
                std::memset(puffer + n, fuellung, max - n);
                *geliefert += max;
                return static_cast<long>(max);
            };
            Puzzletexte p = PuzzleLesen(endlos);
            EXPECT_FALSE(p.gelesen);
            EXPECT_EQ(p.grund, "Ihre ersten 4 MB enden mitten in Zeile " +
                                   std::string(anfang.empty() || anfang == " " ? "1" : "3") +
                                   "; so lang ist keine Puzzledatei.");
            // The reader may ask for at most one 64 KiB chunk beyond kLesegrenze before it gives
            // up.
            EXPECT_LE(*geliefert, kLesegrenze + 64 * 1024);
        }
    }
}

TEST(Puzzleformat, LangeZeileWirdGekapptUndUebersprungen) {
    // The line holds 1,000,000 bytes, a '7' followed by x's. It is fed in 65536-byte chunks, so
    // the line spans many calls.
    std::string bytes(1'000'000, 'x');
    bytes.front() = '7';
    bytes += "\r\n";
    for (int k = 1; k < 81; ++k) bytes.append(std::to_string(k % 9 + 1)).append("\r\n");
    Puzzletexte p = PuzzleLesen(Quelle(bytes, 65536));
    ASSERT_TRUE(p.gelesen);
    std::string gekappt(kZeilenKappung, 'x');
    gekappt.front() = '7';
    // Only kZeilenKappung characters of the long line are kept. The rest of it is skipped, and the
    // next 80 lines still land in cells 1 to 80.
    EXPECT_EQ(p.texte[0], gekappt);
    for (int k = 1; k < 81; ++k) EXPECT_EQ(p.texte[k], std::to_string(k % 9 + 1)) << k;
}

TEST(Puzzleformat, LesefehlerWirdAbgelehnt) {
    auto zaehler = std::make_shared<int>(0);
    Bytequelle bricht = [zaehler](char* puffer, size_t) -> long {
        // The first call delivers " 5 \r\n 6 \r", which ends on a CR, so the reader does not yet
        // know whether an LF follows. Every later call returns -1 to signal a read error.
        if ((*zaehler)++ > 0) return -1;
        std::string anfang = " 5 \r\n 6 \r";
        anfang.copy(puffer, anfang.size());
        return static_cast<long>(anfang.size());
    };
    Puzzletexte p = PuzzleLesen(bricht);
    EXPECT_FALSE(p.gelesen);
    // The reason must contain "nicht gelesen"; its exact wording is left open.
    EXPECT_NE(p.grund.find("nicht gelesen"), std::string::npos);
}

}  // namespace
