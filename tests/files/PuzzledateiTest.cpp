// SPDX-License-Identifier: GPL-3.0-or-later
// "Speichern" and "Laden" on real files in a temporary folder, with the fake platform
// standing in for the dialog: the dialog set-up and its start folder, saved bytes and
// the note that says so, loading with "<--", cancel, and the refusals that must leave
// grids and files alone. How saving meets each situation of a target file is the
// table of DateisituationenTest.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AlsBenutzer.h"
#include "Brett.h"
#include "Brettbefehle.h"
#include "Dateien.h"
#include "Farben.h"
#include "Puzzledatei.h"
#include "Zeilenleser.h"
#include "Zellwert.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string DateiLesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Schreiben(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Both grids, texts and left colours, to compare before and after a command.
struct Abbild {
    std::array<std::string, 81> ein, aus;
    std::array<uint32_t, 81> farbe;
    explicit Abbild(const frmSudoku& f) {
        for (int i = 0; i < 81; ++i) ein[i] = f.EinText(i), aus[i] = f.AusText(i), farbe[i] = f.EinFarbe(i);
    }
    bool operator==(const Abbild&) const = default;
};

class Puzzledatei : public ::testing::Test {
   protected:
    void SetUp() override {
        ordner =
            fs::temp_directory_path() / ("puzzledatei_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        f.plattform.programmordner = ordner.string();
    }
    void TearDown() override {
        chmod(ordner.c_str(), 0700);
        fs::remove_all(ordner);
    }
    void Speichern(const fs::path& p) {
        f.plattform.dialogAntwort = p.string();
        cmdSpeichern_Click(f.form);
    }
    void Laden(const fs::path& p) {
        f.plattform.dialogAntwort = p.string();
        cmdLaden_Click(f.form);
    }
    // Exactly one error box titled "Sudoku" that names the file.
    void FehlerGemeldet(const fs::path& p) {
        ASSERT_EQ(f.plattform.meldungen.size(), 1u);
        EXPECT_EQ(f.plattform.meldungen[0].titel, "Sudoku");
        EXPECT_EQ(f.plattform.meldungen[0].symbol, MeldungsSymbol::Fehler);
        EXPECT_NE(f.plattform.meldungen[0].text.find(p.string()), std::string::npos)
            << f.plattform.meldungen[0].text;
    }

    fs::path ordner;
    Fenster f;
};

TEST_F(Puzzledatei, DialogEinrichtungBeiderBefehle) {
    f.plattform.dialogAntwort.reset();
    cmdSpeichern_Click(f.form);
    cmdLaden_Click(f.form);
    ASSERT_EQ(f.plattform.dialogAuftraege.size(), 2u);
    const std::string filter = "SUD-Dateien\0*.sud\0Text-Dateien\0*.txt\0Alle Dateien\0*.*\0"s;
    for (int n = 0; n < 2; ++n) {
        const DateiDialogAuftrag& a = f.plattform.dialogAuftraege[n];
        EXPECT_EQ(a.speichern, n == 0);
        EXPECT_EQ(a.titel, "Sudoku");
        EXPECT_EQ(a.standardEndung, "sud");
        EXPECT_EQ(a.startordner, ordner.string() + "/");
        EXPECT_EQ(a.flags, n == 0 ? 2054 : 6145);
        EXPECT_EQ(a.filter, filter);
        EXPECT_EQ(a.filterIndex, 1);
        EXPECT_EQ(a.besitzer, f.plattform.fensterhandle);
        EXPECT_EQ(a.dateiname, "");
    }
}

TEST_F(Puzzledatei, SpeichernSchreibtGerundeteWerte) {
    struct {
        const char* text;
        const char* zeile;
    } faelle[] = {{"1", " 1 "},   {"", " 0 "},   {"2.5", " 2 "}, {"3.5", " 4 "},   {"abc", " 0 "},
                  {"0.4", " 0 "}, {"-3", "-3 "}, {" 7 ", " 7 "}, {"99999", " 0 "}, {"12", " 12 "}};
    for (const auto& fall : faelle) {
        for (int i = 0; i < 81; ++i) f.form.AusTextSetzen(i, i == 8 ? "4" : "");
        f.form.AusTextSetzen(0, fall.text);
        Abbild vorher(f.form);
        Speichern(ordner / "p.sud");
        std::string erwartet = std::string(fall.zeile) + "\r\n";
        for (int k = 1; k < 81; ++k) erwartet += k == 8 ? " 4 \r\n" : " 0 \r\n";
        EXPECT_EQ(DateiLesen(ordner / "p.sud"), erwartet) << fall.text;
        EXPECT_TRUE(Abbild(f.form) == vorher) << fall.text;
    }
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(f.plattform.hinweise, std::vector<std::string>(std::size(faelle), "Gespeichert: p.sud"));
}

TEST_F(Puzzledatei, LadenSetztRechtsUndKopiertNachLinks) {
    LinksSchreiben(f.form, std::string(81, '9'));
    RechtsSchreiben(f.form, std::string(81, '8'));
    std::string bytes = " 5 \r\n-3\r\n0.5\r\nx\r\n\r\n7x\r\n";
    for (int k = 6; k < 81; ++k) bytes += " 0 \r\n";
    Schreiben(ordner / "p.sud", bytes);
    Laden(ordner / "p.sud");

    const char* texte[] = {" 5 ", "-3", "0.5", "", "", "7x"};
    for (int i = 0; i < 81; ++i) {
        std::string erwartet = i < 6 ? texte[i] : "";
        EXPECT_EQ(f.form.AusText(i), erwartet) << i;
        EXPECT_EQ(f.form.EinText(i), erwartet) << i;
        bool gegeben = i == 0 || i == 5;
        EXPECT_EQ(f.form.EinFarbe(i), gegeben ? kGegeben : kFensterHintergrund) << i;
    }
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(f.plattform.hinweise, std::vector<std::string>{"Geladen: p.sud"});
}

TEST_F(Puzzledatei, SpeichernUndLadenBehaltenDieWerte) {
    cmdTestdaten_Click(f.form);
    f.form.AusTextSetzen(1, "2.5");  // value 2, saved as " 2 "
    Abbild gespeichert(f.form);
    Speichern(ordner / "rund.sud");
    EXPECT_EQ(fs::file_size(ordner / "rund.sud"), 405u);
    cmdLeer_Click(f.form);
    Laden(ordner / "rund.sud");
    for (int i = 0; i < 81; ++i) {
        int16_t wert = ZellwertLesen(gespeichert.aus[i]).wert;
        EXPECT_EQ(f.form.AusWert(i), wert) << i;
        std::string zeile = wert ? std::string(" ").append(std::to_string(wert)).append(" ") : "";
        EXPECT_EQ(f.form.AusText(i), zeile) << i;
        EXPECT_EQ(f.form.EinFarbe(i), wert >= 1 ? kGegeben : kFensterHintergrund) << i;
    }
}

TEST_F(Puzzledatei, GezeichnetesRasterWirdGeladen) {
    Schreiben(ordner / "raster.txt",
              "# aus dem Netz\n"
              "1 . . | . . . | . . 4\n. 2 . | . 4 . | . 7 .\n. . 3 | . . . | 6 . .\n"
              "------+-------+------\n"
              ". . . | 4 . 8 | . . .\n. 6 . | . 5 . | . 2 .\n. . . | 1 . 6 | . . .\n"
              "------+-------+------\n"
              ". . 2 | . . . | 7 . .\n. 1 . | . 7 . | . 8 .\n6 . . | . . . | . . 9\n");
    Laden(ordner / "raster.txt");
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(LinksLesen(f.form),
              "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9");
    EXPECT_EQ(f.form.AusText(80), "9");
    EXPECT_EQ(f.form.EinFarbe(80), kGegeben);
}

TEST_F(Puzzledatei, AbbrechenAendertNichts) {
    cmdTestdaten_Click(f.form);
    f.form.EinTextSetzen(1, "5");
    Abbild vorher(f.form);
    f.plattform.dialogAntwort.reset();
    cmdSpeichern_Click(f.form);
    cmdLaden_Click(f.form);
    EXPECT_TRUE(Abbild(f.form) == vorher);
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_TRUE(f.plattform.hinweise.empty());
    EXPECT_TRUE(fs::is_empty(ordner));
}

// A puzzle collection (one puzzle of 81 characters a line) loads its first puzzle and
// says in a passing note which of how many it was.
TEST_F(Puzzledatei, SammlungLaedtDasErsteRaetselUndSagtEs) {
    const std::string erstes =
        "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9";
    std::string zweites(erstes.rbegin(), erstes.rend());
    Schreiben(ordner / "sammlung.txt", erstes + "\r\n" + zweites + "\r\n" + zweites + "\r\n");
    LinksSchreiben(f.form, std::string(81, '9'));
    Laden(ordner / "sammlung.txt");
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(f.plattform.hinweise, std::vector<std::string>{"Rätsel 1 von 3 geladen: sammlung.txt"});
    EXPECT_EQ(LinksLesen(f.form), erstes);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(f.form.AusText(i), erstes[i] == '.' ? "" : erstes.substr(i, 1)) << i;
        EXPECT_EQ(f.form.EinFarbe(i), erstes[i] == '.' ? kFensterHintergrund : kGegeben) << i;
    }
    EXPECT_EQ(SammlungsHinweis(51150, true, "gross.txt"), "Rätsel 1 von mindestens 51150 geladen: gross.txt");
}

// Text without a number at the start of any of its first 81 lines is refused, and
// both grids stay as they were; 81 lines of "0" still empty both grids, silently.
TEST_F(Puzzledatei, TextOhneZahlenWirdAbgelehntNullzeilenLeeren) {
    std::string bashrc;
    for (int k = 0; k < 30; ++k) bashrc += "# ~/.bashrc\n\nHISTSIZE=1000\nalias ll='ls -l'\n";
    Schreiben(ordner / ".bashrc", bashrc);
    std::string nullen;
    for (int k = 0; k < 81; ++k) nullen += "0\r\n";
    Schreiben(ordner / "nullen.sud", nullen);

    cmdTestdaten_Click(f.form);
    f.form.EinTextSetzen(1, "5");
    Abbild vorher(f.form);
    Laden(ordner / ".bashrc");
    FehlerGemeldet(ordner / ".bashrc");
    EXPECT_EQ(
        f.plattform.meldungen.at(0).text,
        Dateimeldung("geladen", (ordner / ".bashrc").string(),
                     "Keine ihrer ersten 81 Zeilen beginnt mit einer Zahl; das ist keine Puzzledatei."));
    EXPECT_TRUE(Abbild(f.form) == vorher);

    f.plattform.meldungen.clear();
    Laden(ordner / "nullen.sud");
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(f.plattform.hinweise, std::vector<std::string>{"Geladen: nullen.sud"});
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(f.form.AusText(i), "") << i;
        EXPECT_EQ(f.form.EinText(i), "") << i;
        EXPECT_EQ(f.form.EinFarbe(i), kFensterHintergrund) << i;
    }
}

// Files that cannot be loaded: one error box in the one message form (the reason
// on its own line), both grids and the file as they were.
TEST_F(Puzzledatei, NichtLadbaresWirdGemeldetUndAendertNichts) {
    Schreiben(ordner / "kurz.sud", " 1 \r\n 2 \r\n 3 \r\n");
    std::string binaer(4096, '\0');
    binaer += "\r\n\xFF\xFE";
    Schreiben(ordner / "binaer.sud", binaer);
    fs::create_directories(ordner / "ordner.sud");
    mkfifo((ordner / "fifo.sud").c_str(), 0600);
    Schreiben(ordner / "eine lange Zeile.sud", std::string(5 << 20, '7'));
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    (ordner / "socket.sud").string().copy(adresse.sun_path, sizeof adresse.sun_path - 1);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    close(s);
    fs::create_symlink("/proc/self/comm", ordner / "proc.sud");
    fs::create_symlink("/dev/null", ordner / "geraet.sud");
    struct {
        const char* name;
        const char* grund;
    } faelle[] = {
        {"kurz.sud",
         "Sie hat nur 3 Zeilen statt 81 und enthält auch kein Puzzle aus 81 Ziffern und Punkten."},
        {"fehlt.sud", "Datei nicht gefunden"},
        {"ordner.sud", "Das ist ein Ordner"},
        {"fifo.sud", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei"},
        {"binaer.sud", "Zeile 1 enthält ein Nullbyte; das ist keine Textdatei."},
        {"eine lange Zeile.sud", "Ihre ersten 4 MB enden mitten in Zeile 1; so lang ist keine Puzzledatei."},
        {"socket.sud", "Das ist ein Socket, keine gewöhnliche Datei"},
        {"proc.sud",
         "Das ist eine Schnittstelle des Betriebssystems (wie in /proc oder /sys), keine gewöhnliche Datei"},
        {"geraet.sud", "Das ist ein Gerät, keine gewöhnliche Datei"},
    };
    for (const auto& fall : faelle) {
        cmdTestdaten_Click(f.form);
        f.form.EinTextSetzen(1, "5");
        Abbild vorher(f.form);
        f.plattform.meldungen.clear();
        Laden(ordner / fall.name);
        FehlerGemeldet(ordner / fall.name);
        EXPECT_EQ(f.plattform.meldungen.at(0).text,
                  Dateimeldung("geladen", (ordner / fall.name).string(), fall.grund));
        EXPECT_TRUE(Abbild(f.form) == vorher) << fall.name;
    }
    EXPECT_TRUE(f.plattform.hinweise.empty());  // no file was loaded
    EXPECT_EQ(DateiLesen(ordner / "kurz.sud"), " 1 \r\n 2 \r\n 3 \r\n");
}

// A file name with control characters (a line feed is allowed in Linux names) reaches
// the notes and the error box only with each control shown as a symbol.
TEST_F(Puzzledatei, SteuerzeichenImNamenErscheinenAlsSymbol) {
    const std::string name = "zeile1\nzeile2\x1B.sud", sichtbar = "zeile1\u240Azeile2\u241B.sud";
    cmdTestdaten_Click(f.form);
    Speichern(ordner / name);
    Laden(ordner / name);
    EXPECT_EQ(f.plattform.hinweise,
              (std::vector<std::string>{"Gespeichert: " + sichtbar, "Geladen: " + sichtbar}));
    Laden(ordner / "fehlt\n.sud");
    ASSERT_EQ(f.plattform.meldungen.size(), 1u);
    EXPECT_EQ(f.plattform.meldungen[0].text,
              "Die Datei \"" + ordner.string() +
                  "/fehlt\u240A.sud\" kann nicht geladen werden.\nDatei nicht gefunden");
}

// A file in UTF-16 (as some editors save) loads like its UTF-8 twin.
TEST_F(Puzzledatei, Utf16WirdGeladen) {
    std::string bytes = "\xFF\xFE";
    for (int k = 0; k < 81; ++k)
        for (char c : ZahlDrucken(k % 9 + 1) + "\r\n") bytes += std::string{c, '\0'};
    Schreiben(ordner / "utf16.sud", bytes);
    Laden(ordner / "utf16.sud");
    EXPECT_TRUE(f.plattform.meldungen.empty());
    for (int i = 0; i < 81; ++i) EXPECT_EQ(f.form.EinWert(i), i % 9 + 1) << i;
}

// A link that another user planted in a shared folder is not followed for loading
// either: the message names the link, and the grids stay as they were.
TEST_F(Puzzledatei, FremdeVerknuepfungImGemeinsamenOrdnerWirdNichtGeladen) {
    if (!AlsRootGestartet()) GTEST_SKIP() << "needs root to act as a second user";
    cmdTestdaten_Click(f.form);
    Speichern(ordner / "eigen.sud");
    fs::create_directories(ordner / "geteilt");
    chmod((ordner / "geteilt").c_str(), 01777);
    fs::path link = ordner / "geteilt" / "raetsel.sud";
    auto gepflanzt = AlsFremder([&] {
        return std::string(symlink((ordner / "eigen.sud").c_str(), link.c_str()) == 0 ? "ja" : "nein");
    });
    ASSERT_EQ(gepflanzt, "ja");
    auto meldung = AlsBenutzer([&] {
        Fenster g;
        g.plattform.programmordner = ordner.string();
        g.plattform.dialogAntwort = link.string();
        cmdLaden_Click(g.form);
        bool einzeln = g.plattform.meldungen.size() == 1 && g.form.AusText(0).empty();
        return einzeln ? g.plattform.meldungen[0].text : std::string("keine einzelne Meldung");
    });
    EXPECT_EQ(meldung, Dateimeldung("geladen", link.string(), FremdeVerknuepfung(link.string())));
}

// A file the user may not read, loaded as an ordinary user (root reads anything).
TEST_F(Puzzledatei, UnlesbareDateiWirdGemeldet) {
    Uebergeben(ordner.string());
    cmdTestdaten_Click(f.form);
    Speichern(ordner / "geheim.sud");
    chmod((ordner / "geheim.sud").c_str(), 0200);
    Uebergeben((ordner / "geheim.sud").string());
    auto meldung = AlsBenutzer([&] {
        Fenster g;
        g.plattform.programmordner = ordner.string();
        g.plattform.dialogAntwort = (ordner / "geheim.sud").string();
        cmdLaden_Click(g.form);
        bool einzeln = g.plattform.meldungen.size() == 1 && g.form.AusText(0).empty();
        return einzeln ? g.plattform.meldungen[0].text : std::string("keine einzelne Meldung");
    });
    EXPECT_EQ(meldung, Dateimeldung("geladen", (ordner / "geheim.sud").string(), "Zugriff verweigert"));
}

// Lines of any length load: a long one keeps its number (its blanks shortened, its
// text cut at the cap), and the lines after it stay in their cells.
TEST_F(Puzzledatei, UeberlangeZeilenLaden) {
    std::string bytes(1'000'000, 'y');
    bytes.front() = '3';
    bytes += "\r\n" + std::string(5000, ' ') + "7\r\n";
    for (int k = 2; k < 81; ++k) bytes += k == 80 ? " 9 \r\n" : " 0 \r\n";
    Schreiben(ordner / "gross.sud", bytes);
    Laden(ordner / "gross.sud");
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(f.form.AusText(0).size(), kZeilenKappung);
    EXPECT_EQ(f.form.AusWert(0), 3);
    EXPECT_EQ(f.form.AusText(1), " 7");
    EXPECT_EQ(f.form.AusText(80), " 9 ");
    for (int i : {0, 1, 80}) EXPECT_EQ(f.form.EinFarbe(i), kGegeben) << i;
}

// Where both dialogs start, as an ordinary user: the program folder when the user may
// write it, else the documents folder when it exists, else the home folder.
TEST_F(Puzzledatei, DialogeStartenInEinemBeschreibbarenOrdner) {
    for (const char* name : {"programm", "nurlesbar", "dokumente", "heim"}) {
        fs::create_directories(ordner / name);
        Uebergeben((ordner / name).string());
    }
    chmod((ordner / "nurlesbar").c_str(), 0555);
    struct {
        const char* programm;
        const char* dokumente;
        const char* start;
    } faelle[] = {
        {"programm", "dokumente", "programm"},
        {"nurlesbar", "dokumente", "dokumente"},
        {"nurlesbar", "fehlt", "heim"},
        {"fehlt", "", "heim"},
    };
    for (const auto& fall : faelle) {
        auto start = AlsBenutzer([&] {
            Fenster g;
            g.plattform.programmordner = (ordner / fall.programm).string();
            g.plattform.dokumentordner = *fall.dokumente ? (ordner / fall.dokumente).string() : "";
            g.plattform.heimordner = (ordner / "heim").string();
            cmdLaden_Click(g.form);
            cmdSpeichern_Click(g.form);
            const auto& auftraege = g.plattform.dialogAuftraege;
            return auftraege.at(0).startordner + "|" + auftraege.at(1).startordner;
        });
        std::string erwartet = (ordner / fall.start).string() + "/";
        EXPECT_EQ(start, erwartet + "|" + erwartet) << fall.programm << " " << fall.dokumente;
    }
    chmod((ordner / "nurlesbar").c_str(), 0755);
}

}  // namespace
