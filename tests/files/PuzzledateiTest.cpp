// "Speichern" and "Laden" on real files in a temporary folder, with the fake platform
// standing in for the dialog: the dialog set-up, saved bytes, loading with "<--",
// cancel, and the refusals that must leave grids and files alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Brett.h"
#include "Brettbefehle.h"
#include "Farben.h"
#include "Puzzledatei.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string Inhalt(const fs::path& p) {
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
        EXPECT_EQ(Inhalt(ordner / "p.sud"), erwartet) << fall.text;
        EXPECT_TRUE(Abbild(f.form) == vorher) << fall.text;
    }
    EXPECT_TRUE(f.plattform.meldungen.empty());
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
    EXPECT_TRUE(fs::is_empty(ordner));
}

TEST_F(Puzzledatei, NichtLadbaresWirdGemeldetUndAendertNichts) {
    Schreiben(ordner / "kurz.sud", " 1 \r\n 2 \r\n 3 \r\n");
    std::string binaer(4096, '\0');
    binaer += "\r\n\xFF\xFE";
    Schreiben(ordner / "binaer.sud", binaer);
    fs::create_directories(ordner / "ordner.sud");
    const fs::path pfade[] = {ordner / "kurz.sud", ordner / "fehlt.sud", ordner / "ordner.sud",
                              ordner / "binaer.sud"};
    for (const fs::path& p : pfade) {
        cmdTestdaten_Click(f.form);
        f.form.EinTextSetzen(1, "5");
        Abbild vorher(f.form);
        f.plattform.meldungen.clear();
        Laden(p);
        FehlerGemeldet(p);
        EXPECT_TRUE(Abbild(f.form) == vorher) << p;
    }
    EXPECT_EQ(Inhalt(ordner / "kurz.sud"), " 1 \r\n 2 \r\n 3 \r\n");
}

TEST_F(Puzzledatei, NichtSpeicherbaresWirdGemeldetUndLaesstDieDateiStehen) {
    cmdTestdaten_Click(f.form);
    Abbild vorher(f.form);
    Speichern(ordner / "fehlt" / "neu.sud");
    FehlerGemeldet(ordner / "fehlt" / "neu.sud");
    EXPECT_TRUE(Abbild(f.form) == vorher);

    if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    Schreiben(ordner / "alt.sud", "alter Inhalt");
    chmod(ordner.c_str(), 0500);
    f.plattform.meldungen.clear();
    Speichern(ordner / "alt.sud");
    FehlerGemeldet(ordner / "alt.sud");
    EXPECT_EQ(Inhalt(ordner / "alt.sud"), "alter Inhalt");
    EXPECT_TRUE(Abbild(f.form) == vorher);
}

TEST_F(Puzzledatei, BinaereUndUeberlangeZeilenLadenOhneAbsturz) {
    std::string bytes(1'000'000, 'y');
    bytes.front() = '3';
    bytes += "\r\n";
    for (int k = 1; k < 81; ++k) bytes += k == 2 ? "\0\0\0\r\n"s : " 0 \r\n"s;
    Schreiben(ordner / "gross.sud", bytes);
    Laden(ordner / "gross.sud");
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(f.form.AusText(0).size(), 4096u);
    EXPECT_EQ(f.form.AusWert(0), 3);
    EXPECT_EQ(f.form.AusText(2), "");
    EXPECT_EQ(f.form.EinFarbe(0), kGegeben);
}

}  // namespace
