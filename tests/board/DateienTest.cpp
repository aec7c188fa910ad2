// The text converter and the atomic file writer that every file and the page use.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AtomicFile.h"
#include "TextEncoding.h"

namespace {

// Each UTF-8 text maps to its one-byte form, and a character with no byte, or a broken sequence,
// becomes "?" rather than failing. The loop then takes every single byte through UTF-8 and back
// and expects the same byte, except for the five bytes it skips.
TEST(TextEncoding, UmlauteUndSonderzeichen) {
    EXPECT_EQ(Utf8ToWindows1252("Lösung nach: "), "L\xF6sung nach: ");
    EXPECT_EQ(Utf8ToWindows1252("Ausschluß €"), "Ausschlu\xDF \x80");
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x98\x83"), "?");  // a snowman has no byte
    EXPECT_EQ(Utf8ToWindows1252("a\xFF"), "a?");        // broken UTF-8 does not crash
    EXPECT_EQ(Windows1252ToUtf8("L\xF6sung \x80"), "Lösung €");
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(byte)), byte) << b;
    }
}

// Reads the file in binary mode, so the "\r\n" line ends are compared as written.
std::string Lesen(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AtomicFile, ErsetztGanzOderGarNicht) {
    // The process id in the folder name keeps test runs that happen at the same time out of each
    // other's files.
    auto ordner = std::filesystem::temp_directory_path() / ("atomic_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    auto ziel = ordner / "puzzle.sud";
    // A false result means the write succeeded, and the second write must replace the first
    // completely.
    EXPECT_FALSE(AtomicWriteFile(ziel.string(), "alt\r\n"));
    EXPECT_FALSE(AtomicWriteFile(ziel.string(), "neu\r\n"));
    EXPECT_EQ(Lesen(ziel), "neu\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 1);  // no temporary left

    auto fehler = AtomicWriteFile((ordner / "fehlt" / "x.sud").string(), "x");
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find("No such file"), std::string::npos);
    // With write permission taken from the folder, the replacement cannot be made, so the call
    // reports an error and the old content must survive intact.
    if (geteuid() != 0) {  // root may write anywhere
        chmod(ordner.c_str(), 0500);
        EXPECT_TRUE(AtomicWriteFile(ziel.string(), "kaputt"));
        // Gives the permission back so that remove_all can delete the folder.
        chmod(ordner.c_str(), 0700);
        EXPECT_EQ(Lesen(ziel), "neu\r\n");
    }
    std::filesystem::remove_all(ordner);
}

}  // namespace
