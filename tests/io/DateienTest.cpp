// SPDX-License-Identifier: GPL-3.0-or-later
// The text converter and the file module, below the commands: the German reasons
// and the one message form, what a failure in the middle of a write leaves, what an
// atomic write keeps of the old file, reading, and folders. The situations a target
// can be in are a table of their own, run through the commands (DateisituationenTest).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "AlsBenutzer.h"
#include "Dateien.h"
#include "TempOrdner.h"
#include "TextEncoding.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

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

TEST(Dateimeldung, GruendeAufDeutschUndEineForm) {
    struct {
        int nummer;
        const char* grund;
    } faelle[] = {
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Das System erlaubt diesen Vorgang nicht"},
        {ENOENT, "Datei nicht gefunden"},
        {ENOSPC, "Kein Speicherplatz mehr"},
        {EDQUOT, "Der zugeteilte Speicherplatz ist erschöpft"},
        {EROFS, "Das Dateisystem ist schreibgeschützt"},
        {EISDIR, "Das ist ein Ordner"},
        {ENAMETOOLONG, "Der Dateiname ist zu lang"},
        {ELOOP, "Zu viele symbolische Verknüpfungen hintereinander"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {EFBIG, "Die Datei wird zu groß"},
        {ESPIPE, "Die Datei lässt keinen wahlfreien Zugriff zu; sie ist keine gewöhnliche Datei"},
        {EBUSY, "Die Datei wird gerade benutzt"},
        {ENOTCONN, "Das Dateisystem ist nicht mehr verbunden"},
        {EBFONT, "Unerwarteter Fehler des Systems (EBFONT 59)"},  // no file operation returns it
    };
    for (const auto& fall : faelle) EXPECT_EQ(Fehlergrund(fall.nummer), fall.grund) << fall.nummer;
    // Every number is said in German: never the system's English words.
    for (int nummer = 1; nummer < 134; ++nummer) {
        std::string grund = Fehlergrund(nummer);
        EXPECT_FALSE(grund.empty()) << nummer;
        EXPECT_NE(grund, std::strerror(nummer)) << nummer;
    }

    EXPECT_EQ(Dateimeldung("gespeichert", "/home/anna/Rätsel 1.sud", "Zugriff verweigert"),
              "Die Datei \"/home/anna/Rätsel 1.sud\" kann nicht gespeichert werden.\nZugriff verweigert");
    EXPECT_EQ(Dateiname("/home/anna/Rätsel 1.sud"), "Rätsel 1.sud");
    EXPECT_EQ(Dateiname("puzzle.sud"), "puzzle.sud");
}

// A name that a person reads in a title or a message never breaks its line or hides
// what follows: each control character and line separator shows as a symbol.
TEST(Dateimeldung, SteuerzeichenWerdenSichtbar) {
    struct {
        const char* name;
        std::string text, sichtbar;
    } faelle[] = {
        {"Zeilenvorschub", "zeile1\nzeile2.sud", "zeile1\u240Azeile2.sud"},
        {"Wagenrücklauf und Tabulator", "a\rb\tc", "a\u240Db\u2409c"},
        {"Escape-Folge eines Terminals", "\x1B[31mrot", "\u241B[31mrot"},
        {"DEL", "x\x7F", "x\u2421"},
        {"Nullbyte", "a\0b"s, "a\u2400b"},
        {"NEL, Zeilen- und Absatztrenner", "a\u0085b\u2028c\u2029d", "a\u2424b\u2424c\u2424d"},
        {"andere C1-Steuerzeichen", "a\u009Bb", "a\uFFFDb"},
        {"Umlaute und Zeichen außerhalb der Grundebene bleiben", "Rätsel \U0001F3B2 ½.sud",
         "Rätsel \U0001F3B2 ½.sud"},
        {"kaputtes UTF-8 bleibt, wie es ist", "a\xFF\xC2", "a\xFF\xC2"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(Sichtbar(fall.text), fall.sichtbar) << fall.name;
    EXPECT_EQ(Dateimeldung("geladen", "/tmp/a\nb.sud", "Zugriff verweigert"),
              "Die Datei \"/tmp/a\u240Ab.sud\" kann nicht geladen werden.\nZugriff verweigert");
    EXPECT_EQ(FremdeVerknuepfung("/tmp/x\ny"),
              "Die Verknüpfung \"/tmp/x\u240Ay\" liegt in einem gemeinsamen Ordner und gehört einem anderen "
              "Benutzer; ihr wird nicht gefolgt");
}

std::string Inhalt(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ino_t Inode(const fs::path& p) {
    struct stat info {};
    return stat(p.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A scratch folder the ordinary user of AlsBenutzer owns.
struct BenutzerOrdner : TempOrdner {
    explicit BenutzerOrdner(const char* name) : TempOrdner(name) { Uebergeben(pfad); }
    size_t Eintraege() const { return Inhalt().size(); }
};

void Schreiben(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
    Uebergeben(p);
}

// A write that fails in the middle (the process may not make files larger than
// 1000 bytes): the atomic way leaves the old file byte for byte and no temporary
// file; the in-place way refuses before the first byte changes; a new file is not
// left behind half written.
TEST(DateiSchreiben, FehlerMittendrinLaesstDieAlteDatei) {
    BenutzerOrdner ordner("dateien_abbruch");
    const std::string alt(700, 'a');
    Schreiben(ordner.pfad / "einzeln.sud", alt);
    Schreiben(ordner.pfad / "verknuepft.sud", alt);
    fs::create_hard_link(ordner.pfad / "verknuepft.sud", ordner.pfad / "zweiter.sud");
    ino_t einzeln = Inode(ordner.pfad / "einzeln.sud");

    auto gruende = AlsBenutzer([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        rlimit grenze{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &grenze);
        std::string neu(5000, 'n'), antwort;
        for (const char* name : {"einzeln.sud", "verknuepft.sud", "neu.sud"})
            antwort += DateiSchreiben((ordner.pfad / name).string(), neu).value_or("geschrieben") + "\n";
        return antwort;
    });
    ASSERT_TRUE(gruende);
    EXPECT_EQ(*gruende, "Die Datei wird zu groß\nDie Datei wird zu groß\nDie Datei wird zu groß\n");
    EXPECT_EQ(Inhalt(ordner.pfad / "einzeln.sud"), alt);
    EXPECT_EQ(Inode(ordner.pfad / "einzeln.sud"), einzeln);
    EXPECT_EQ(Inhalt(ordner.pfad / "verknuepft.sud"), alt);
    EXPECT_EQ(Inhalt(ordner.pfad / "zweiter.sud"), alt);
    EXPECT_FALSE(fs::exists(ordner.pfad / "neu.sud"));
    EXPECT_EQ(ordner.Eintraege(), 3u);  // no temporary file left
}

// The atomic way keeps what the old file had beside its bytes: its extended
// attributes (an access control list is one) and, where the writer may set them,
// its owner and group.
TEST(DateiSchreiben, AtomarBehaeltAttributeUndBesitzer) {
    BenutzerOrdner ordner("dateien_attribute");
    fs::path datei = ordner.pfad / "puzzle.sud";
    Schreiben(datei, "alt");
    chmod(datei.c_str(), 0640);
    if (setxattr(datei.c_str(), "user.herkunft", "Zeitung", 7, 0) != 0)
        GTEST_SKIP() << "the file system keeps no user attributes: " << std::strerror(errno);
    ino_t vorher = Inode(datei);

    EXPECT_FALSE(DateiSchreiben(datei.string(), "neu"));  // under root: a file of nobody's
    EXPECT_EQ(Inhalt(datei), "neu");
    EXPECT_NE(Inode(datei), vorher);
    char wert[16] = {};
    EXPECT_EQ(getxattr(datei.c_str(), "user.herkunft", wert, sizeof wert), 7);
    EXPECT_STREQ(wert, "Zeitung");
    struct stat info {};
    ASSERT_EQ(stat(datei.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_uid, Normalbenutzer().uid);
    EXPECT_EQ(info.st_gid, Normalbenutzer().gid);
}

TEST(Lesedatei, LiestGewoehnlicheDateienUndLehntAnderesAb) {
    BenutzerOrdner ordner("dateien_lesen");
    Schreiben(ordner.pfad / "puzzle.sud", std::string(100000, 'x') + "ende");
    Lesedatei datei((ordner.pfad / "puzzle.sud").string());
    ASSERT_FALSE(datei.Fehler());
    std::string gelesen;
    char puffer[4096];
    for (long n; (n = datei.Lesen(puffer, sizeof puffer)) > 0;)
        gelesen.append(puffer, static_cast<size_t>(n));
    EXPECT_EQ(gelesen, std::string(100000, 'x') + "ende");
    EXPECT_FALSE(datei.Fehler());

    mkfifo((ordner.pfad / "fifo").c_str(), 0600);
    Uebergeben(ordner.pfad / "fifo");
    fs::create_directory(ordner.pfad / "ordner");
    Schreiben(ordner.pfad / "geheim.sud", "geheim");
    chmod((ordner.pfad / "geheim.sud").c_str(), 0200);
    struct {
        const char* name;
        const char* grund;
    } faelle[] = {
        {"fehlt.sud", "Datei nicht gefunden"},
        {"ordner", "Das ist ein Ordner"},
        {"fifo", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei"},  // at once, no writer awaited
        {"geheim.sud", "Zugriff verweigert"}};
    auto gruende = AlsBenutzer([&] {
        std::string antwort;
        for (const auto& fall : faelle) {
            Lesedatei d((ordner.pfad / fall.name).string());
            antwort += d.Fehler().value_or("geöffnet") + "\n" + std::to_string(d.Lesen(puffer, 1)) + "\n";
        }
        return antwort;
    });
    ASSERT_TRUE(gruende);
    std::string erwartet;
    for (const auto& fall : faelle) erwartet += std::string(fall.grund) + "\n-1\n";
    EXPECT_EQ(*gruende, erwartet);
}

// A file swapped for a link to the same bytes between the walk of its path and its
// opening (as a second process might do it at any time) is found again: the reader
// walks once more and never reports the link as a loop.
TEST(Lesedatei, FolgtEinerDateiDieGeradeZurVerknuepfungWird) {
    BenutzerOrdner ordner("dateien_tausch");
    const std::string inhalt = "das Puzzle";
    Schreiben(ordner.pfad / "echt.sud", inhalt);
    Schreiben(ordner.pfad / "puzzle.sud", inhalt);
    std::atomic<bool> fertig{false};
    std::thread tauscher([&] {
        for (int i = 0; !fertig; ++i) {
            fs::path neu = ordner.pfad / ("neu" + std::to_string(i % 2));
            std::error_code kein;
            if (i % 2)
                fs::create_symlink("echt.sud", neu, kein);
            else
                std::ofstream(neu, std::ios::binary) << inhalt;
            fs::rename(neu, ordner.pfad / "puzzle.sud", kein);
        }
    });
    std::map<std::string, int> ausgaenge;
    for (int i = 0; i < 20000; ++i) {
        Lesedatei datei((ordner.pfad / "puzzle.sud").string());
        char puffer[64];
        long n = datei.Lesen(puffer, sizeof puffer);
        ++ausgaenge[datei.Fehler().value_or(n > 0 ? std::string(puffer, static_cast<size_t>(n)) : "leer")];
    }
    fertig = true;
    tauscher.join();
    // The swapper renames only finished files, so a read never fails, except after three
    // swaps in a row, with the reason that says so.
    ausgaenge.erase(inhalt);
    ausgaenge.erase("Die Datei wurde während des Öffnens immer wieder gegen eine Verknüpfung ausgetauscht");
    EXPECT_TRUE(ausgaenge.empty()) << ausgaenge.begin()->first << " (" << ausgaenge.begin()->second << "×)";
}

TEST(Ordner, AnlegenUndPruefen) {
    BenutzerOrdner ordner("dateien_ordner");
    Schreiben(ordner.pfad / "datei", "x");
    fs::create_directory(ordner.pfad / "fremd");  // root's, where the tests run as root
    auto antwort = AlsBenutzer(
        [&] {
            auto ja = [](bool b) { return b ? "ja " : "nein "; };
            std::string a;
            a += OrdnerAnlegen((ordner.pfad / "a" / "b" / "c").string()).value_or("angelegt") + "\n";
            a += OrdnerAnlegen((ordner.pfad / "a" / "b").string()).value_or("angelegt") + "\n";
            a += OrdnerAnlegen((ordner.pfad / "datei" / "c").string()).value_or("angelegt") + "\n";
            for (const char* name : {"a/b/c", "datei", "fehlt", "fremd"}) {
                a += ja(OrdnerVorhanden((ordner.pfad / name).string()));
                a += ja(OrdnerBeschreibbar((ordner.pfad / name).string()));
            }
            return a;
        },
        022);
    ASSERT_TRUE(antwort);
    std::string fremd = AlsRootGestartet() ? "ja nein " : "ja ja ";
    EXPECT_EQ(*antwort,
              "angelegt\nangelegt\nEin Teil des Pfades ist kein Ordner\nja ja nein nein nein nein " + fremd);
    struct stat info {};
    ASSERT_EQ(stat((ordner.pfad / "a" / "b" / "c").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
