// SPDX-License-Identifier: GPL-3.0-or-later
// "Speichern" and "Ausgabe" against the situations a file can be in, as one table.
// Each row builds its situation around the target (as root where the tests run as
// root, so it can give a file to another owner), then the command runs as an
// ordinary user (nobody under root, see AlsBenutzer.h) with umask 027, and the
// outcome is checked from outside:
// - Atomar: the target holds the new bytes in a new inode (a temporary file renamed over it);
// - ImOrt: the target holds the new bytes in its old inode;
// - Abgelehnt: one error box in the one message form, and nothing changed.
// "Speichern" then says "Gespeichert: <name>" exactly when it wrote. "Ausgabe" writes
// sudoku.htm into the program folder when it can, and otherwise into the user's data
// folder, opening the page from where it went.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "AlsBenutzer.h"
#include "Brett.h"
#include "Brettbefehle.h"
#include "Dateien.h"
#include "HtmlAusgabe.h"
#include "HtmlSeite.h"
#include "Puzzledatei.h"
#include "Puzzleformat.h"

namespace fs = std::filesystem;

namespace {

enum class Ausgang { Atomar, ImOrt, Abgelehnt };

// The content of a regular file (through links); empty for anything else, which
// must not be opened (a FIFO would wait for a writer).
std::string Inhalt(const fs::path& p) {
    std::error_code kein;
    if (!fs::is_regular_file(p, kein)) return {};
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether anything stands at the path itself (a dangling link counts).
bool Vorhanden(const fs::path& p) {
    struct stat info {};
    return lstat(p.c_str(), &info) == 0;
}

struct stat Status(const fs::path& p) {
    struct stat info {};
    if (stat(p.c_str(), &info) != 0) info.st_ino = 0;
    return info;
}

// A file of the ordinary user (or, with `fremd`, root's) with the given mode.
void Datei(const fs::path& p, const std::string& inhalt, mode_t modus, bool fremd = false) {
    std::ofstream(p, std::ios::binary) << inhalt;
    chmod(p.c_str(), modus);
    if (!fremd) Uebergeben(p);
}
void Ordner(const fs::path& p, mode_t modus = 0755) {
    fs::create_directories(p);
    chmod(p.c_str(), modus);
    Uebergeben(p);
}
void Verknuepfung(const fs::path& ziel, const fs::path& link) {
    fs::create_symlink(ziel, link);
    Uebergeben(link);
}

const std::string kAlt = "alter Inhalt\r\n";

struct Situation {
    const char* name;
    // Builds the situation for a target called `datei` in `ordner`; returns the path
    // the command is given (its last part is `datei`).
    std::function<fs::path(const fs::path& ordner, const std::string& datei)> aufbauen;
    Ausgang ausgang;
    const char* grund = "";     // the reason line of a refusal
    bool nurSpeichern = false;  // the page's name is fixed
    bool nurAlsRoot = false;    // needs root to build (a file of another owner)
    // Further checks afterwards, given the folder and the target path.
    std::function<void(const fs::path& ordner, const fs::path& pfad)> danach = nullptr;
};

void ModusBleibt(const fs::path& p, mode_t modus) { EXPECT_EQ(Status(p).st_mode & 07777, modus) << p; }

const Situation kSituationen[] = {
    {"neue Datei", [](auto& o, auto& d) { return o / d; }, Ausgang::Atomar, "", false, false,
     [](auto&, auto& p) { ModusBleibt(p, 0640); }},  // 0666 & ~027
    {"Datei 0644", [](auto& o, auto& d) { return Datei(o / d, kAlt, 0644), o / d; }, Ausgang::Atomar, "",
     false, false, [](auto&, auto& p) { ModusBleibt(p, 0644); }},
    {"Datei 0600 bleibt privat", [](auto& o, auto& d) { return Datei(o / d, kAlt, 0600), o / d; },
     Ausgang::Atomar, "", false, false, [](auto&, auto& p) { ModusBleibt(p, 0600); }},
    {"symbolische Verknüpfung",
     [](auto& o, auto& d) {
         Ordner(o / "echt");
         Datei(o / "echt" / "ziel.txt", kAlt, 0640);
         Verknuepfung("echt/ziel.txt", o / d);
         return o / d;
     },
     Ausgang::Atomar, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_TRUE(fs::is_symlink(p));
         EXPECT_EQ(fs::read_symlink(p), "echt/ziel.txt");
         ModusBleibt(o / "echt" / "ziel.txt", 0640);
     }},
    {"Kette absoluter Verknüpfungen",
     [](auto& o, auto& d) {
         Datei(o / "ziel.txt", kAlt, 0644);
         Verknuepfung(o / "ziel.txt", o / "mitte");
         Verknuepfung(o / "mitte", o / d);
         return o / d;
     },
     Ausgang::Atomar, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_TRUE(fs::is_symlink(p));
         EXPECT_TRUE(fs::is_symlink(o / "mitte"));
     }},
    {"Verknüpfung ins Leere",
     [](auto& o, auto& d) {
         Verknuepfung("neu.txt", o / d);
         return o / d;
     },
     Ausgang::Atomar, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_TRUE(fs::is_symlink(p));
         EXPECT_TRUE(fs::is_regular_file(o / "neu.txt"));
     }},
    {"Verknüpfungsschleife",
     [](auto& o, auto& d) {
         Verknuepfung(o / "b", o / d);
         Verknuepfung(o / d, o / "b");
         return o / d;
     },
     Ausgang::Abgelehnt, "Zu viele symbolische Verknüpfungen hintereinander"},
    {"harte Verknüpfung",
     [](auto& o, auto& d) {
         Datei(o / d, kAlt, 0644);
         fs::create_hard_link(o / d, o / "zweiter.sud");
         return o / d;
     },
     Ausgang::ImOrt, "", false, false,
     [](auto& o, auto& p) {
         EXPECT_EQ(Inhalt(o / "zweiter.sud"), Inhalt(p));
         EXPECT_EQ(Status(p).st_nlink, 2u);
     }},
    {"schreibgeschützte Datei 0444", [](auto& o, auto& d) { return Datei(o / d, kAlt, 0444), o / d; },
     Ausgang::Abgelehnt, "Die Datei ist schreibgeschützt", false, false,
     [](auto&, auto& p) { ModusBleibt(p, 0444); }},
    {"schreibgeschützte Datei hinter Verknüpfung",
     [](auto& o, auto& d) {
         Datei(o / "ziel.txt", kAlt, 0444);
         Verknuepfung("ziel.txt", o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Die Datei ist schreibgeschützt"},
    {"Datei eines anderen, nur für ihn beschreibbar",
     [](auto& o, auto& d) { return Datei(o / d, kAlt, 0644, true), o / d; }, Ausgang::Abgelehnt,
     "Zugriff verweigert", false, true},
    {"Datei eines anderen, für alle beschreibbar",
     [](auto& o, auto& d) { return Datei(o / d, kAlt, 0666, true), o / d; }, Ausgang::ImOrt, "", false, true,
     [](auto&, auto& p) {
         EXPECT_EQ(Status(p).st_uid, 0u);  // a new file could not have kept the owner
         ModusBleibt(p, 0666);
     }},
    {"beschreibbare Datei im schreibgeschützten Ordner",
     [](auto& o, auto& d) {
         Ordner(o / "ro");
         Datei(o / "ro" / d, kAlt, 0600);  // the folder turns read-only once the file is in it
         chmod((o / "ro").c_str(), 0555);
         return o / "ro" / d;
     },
     Ausgang::ImOrt, "", false, false, [](auto&, auto& p) { ModusBleibt(p, 0600); }},
    {"neue Datei im schreibgeschützten Ordner",
     [](auto& o, auto& d) {
         Ordner(o / "ro", 0555);
         return o / "ro" / d;
     },
     Ausgang::Abgelehnt, "Zugriff verweigert"},
    {"Ordner fehlt", [](auto& o, auto& d) { return o / "fehlt" / d; }, Ausgang::Abgelehnt,
     "Ordner nicht gefunden"},
    {"Ordner ohne Zugang",
     [](auto& o, auto& d) {
         Ordner(o / "zu");
         Datei(o / "zu" / d, kAlt, 0644);
         chmod((o / "zu").c_str(), 0);
         return o / "zu" / d;
     },
     Ausgang::Abgelehnt, "Zugriff verweigert"},
    {"FIFO",
     [](auto& o, auto& d) {
         mkfifo((o / d).c_str(), 0644);
         Uebergeben(o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Das ist eine Pipe (FIFO), keine gewöhnliche Datei", false, false,
     [](auto&, auto& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
    {"Gerät hinter Verknüpfung",
     [](auto& o, auto& d) {
         Verknuepfung("/dev/null", o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Das ist ein Gerät, keine gewöhnliche Datei", false, false,
     [](auto&, auto&) { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
    {"Ordner statt Datei",
     [](auto& o, auto& d) {
         Ordner(o / d);
         return o / d;
     },
     Ausgang::Abgelehnt, "Das ist ein Ordner", false, false,
     [](auto&, auto& p) { EXPECT_TRUE(fs::is_directory(p)); }},
    {"Name von 255 Bytes", [](auto& o, auto&) { return o / (std::string(251, 'n') + ".sud"); },
     Ausgang::Atomar, "", true},
    {"Name von 255 Bytes, bestehend",
     [](auto& o, auto&) {
         fs::path p = o / (std::string(251, 'b') + ".sud");
         Datei(p, kAlt, 0644);
         return p;
     },
     Ausgang::Atomar, "", true},
    {"Name von 256 Bytes", [](auto& o, auto&) { return o / (std::string(252, 'n') + ".sud"); },
     Ausgang::Abgelehnt, "Der Dateiname ist zu lang", true},
};

// One record of what the fake platform saw in the child, as a line ('\n' in a text
// travels as '\r', which no recorded text holds).
std::string Zeile(char art, std::string text) {
    for (char& c : text)
        if (c == '\n') c = '\r';
    return art + text + "\n";
}
std::string Bericht(const FakePlattform& p) {
    std::string bericht;
    for (const auto& m : p.meldungen) bericht += Zeile('M', m.titel + "|" + m.text);
    for (const auto& h : p.hinweise) bericht += Zeile('H', h);
    for (const auto& d : p.geoeffneteDokumente) bericht += Zeile('O', d);
    return bericht;
}

struct Befehl {
    const char* name;
    bool ausgabe;
    friend std::ostream& operator<<(std::ostream& aus, const Befehl& b) { return aus << b.name; }
};

class Dateisituationen : public ::testing::TestWithParam<Befehl> {
   protected:
    void SetUp() override {
        basis = fs::temp_directory_path() / ("dateisituationen_" + std::to_string(getpid()));
        fs::remove_all(basis);
        fs::create_directories(basis);
        chmod(basis.c_str(), 0755);
        Fenster f;
        cmdTestdaten_Click(f.form);
        seite = HtmlSeite(f.form);
        std::array<int16_t, 81> werte;
        for (int k = 0; k < 81; ++k) werte[k] = f.form.AusWert(k);
        puzzle = PuzzleSchreiben(werte);
    }
    void TearDown() override {
        std::error_code kein;
        for (auto& e : fs::recursive_directory_iterator(basis, fs::directory_options::skip_permission_denied))
            if (e.is_directory(kein) && !e.is_symlink(kein)) chmod(e.path().c_str(), 0755);
        chmod(basis.c_str(), 0755);
        fs::remove_all(basis);
    }

    // Runs the command as the ordinary user on `pfad` and returns what the platform recorded.
    std::string Ausfuehren(const fs::path& pfad, const fs::path& datenordner) {
        bool ausgabe = GetParam().ausgabe;
        auto bericht = AlsBenutzer(
            [&] {
                Fenster f;
                f.plattform.programmordner = pfad.parent_path().string();
                f.plattform.datenordner = datenordner.string();
                f.plattform.dialogAntwort = pfad.string();
                cmdTestdaten_Click(f.form);
                if (ausgabe)
                    cmdAusgabe_Click(f.form);
                else
                    cmdSpeichern_Click(f.form);
                return Bericht(f.plattform);
            },
            027);
        EXPECT_TRUE(bericht) << "the child did not run";
        return bericht.value_or("");
    }

    // No temporary file is left anywhere in the row's folders.
    void KeineReste(const fs::path& ordner) {
        for (auto& e :
             fs::recursive_directory_iterator(ordner, fs::directory_options::skip_permission_denied))
            EXPECT_EQ(e.path().filename().string().find(".sudoku-"), std::string::npos) << e.path();
    }

    // Builds one situation, runs the command, checks the outcome.
    void Pruefen(const Situation& s, int nummer);

    fs::path basis;
    std::string seite, puzzle;
};

void Dateisituationen::Pruefen(const Situation& s, int nummer) {
    const bool ausgabe = GetParam().ausgabe;
    fs::path ordner = basis / std::to_string(nummer);
    fs::path heim = basis / (std::to_string(nummer) + "-heim");
    Ordner(ordner);
    Ordner(heim);
    fs::path datenordner = heim / ".local" / "share" / "sudoku";
    fs::path pfad = s.aufbauen(ordner, ausgabe ? "sudoku.htm" : "puzzle.sud");

    struct stat vorher = Status(pfad);
    std::string alterInhalt = Inhalt(pfad);
    bool gabEs = Vorhanden(pfad);
    std::string bericht = Ausfuehren(pfad, datenordner);
    const std::string& neu = ausgabe ? seite : puzzle;

    if (s.ausgang == Ausgang::Abgelehnt) {
        EXPECT_EQ(Vorhanden(pfad), gabEs);
        std::error_code kein;
        if (gabEs && fs::is_regular_file(pfad, kein)) {
            EXPECT_EQ(Inhalt(pfad), alterInhalt);
            EXPECT_EQ(Status(pfad).st_ino, vorher.st_ino);
        }
        if (ausgabe) {  // the page goes to the user's data folder instead, without a word
            fs::path ersatz = datenordner / "sudoku.htm";
            EXPECT_EQ(Inhalt(ersatz), seite);
            EXPECT_EQ(bericht, Zeile('O', ersatz.string()));
        } else {
            EXPECT_EQ(bericht, Zeile('M', "Sudoku|" + Dateimeldung("gespeichert", pfad.string(), s.grund)));
        }
    } else {
        EXPECT_EQ(Inhalt(pfad), neu);
        ino_t inode = Status(pfad).st_ino;
        if (s.ausgang == Ausgang::ImOrt) {
            EXPECT_EQ(inode, vorher.st_ino) << "not written in place";
        }
        if (s.ausgang == Ausgang::Atomar && vorher.st_ino != 0) {
            EXPECT_NE(inode, vorher.st_ino) << "not atomic";
        }
        EXPECT_EQ(bericht, ausgabe ? Zeile('O', pfad.string())
                                   : Zeile('H', "Gespeichert: " + pfad.filename().string()));
        EXPECT_FALSE(fs::exists(datenordner));
    }
    if (s.danach) s.danach(ordner, pfad);
    chmod(ordner.c_str(), 0755);
    for (const char* unter : {"ro", "zu"})
        if (fs::is_directory(fs::symlink_status(ordner / unter))) chmod((ordner / unter).c_str(), 0755);
    KeineReste(ordner);
}

TEST_P(Dateisituationen, Tabelle) {
    int nummer = 0;
    for (const Situation& s : kSituationen) {
        SCOPED_TRACE(s.name);
        if ((GetParam().ausgabe && s.nurSpeichern) || (s.nurAlsRoot && !AlsRootGestartet())) continue;
        try {
            Pruefen(s, ++nummer);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Befehle, Dateisituationen,
                         ::testing::Values(Befehl{"Speichern", false}, Befehl{"Ausgabe", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
