// SPDX-License-Identifier: GPL-3.0-or-later
// FileDialog: the filter list, the defaults each show fills in, the name buffer and
// the failure boxes, observed through the dialog orders the fake platform records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakePlattform.h"
#include "FileDialog.h"

using namespace std::string_literals;

// The tests' view of the private members (declared a friend by the class).
struct FileDialogEinblick {
    // Forwarders to private members; the string readers return references to the dialog's own
    // fields, while lngFlags returns a copy.
    static std::string BuildFilter(FileDialog& d) { return d.BuildFilter(); }
    static void CheckFlags(FileDialog& d, const std::string& intention) { d.CheckFlags(intention); }
    static const std::string& strTitle(const FileDialog& d) { return d.strTitle; }
    static const std::string& strFilter(const FileDialog& d) { return d.strFilter; }
    static const std::string& strDefaultExt(const FileDialog& d) { return d.strDefaultExt; }
    static const std::string& strInitDir(const FileDialog& d) { return d.strInitDir; }
    static int32_t lngFlags(const FileDialog& d) { return d.lngFlags; }
};

namespace {

using Einrichtung = std::function<void(FileDialog&)>;

// Each case builds a fresh dialog and sets some of the numbered text and pattern pairs or the free
// filter. It then checks the built list, the stored free filter after building, and what one
// ShowOpen hands the platform.
TEST(FileDialog, FilterlisteUndErsteAuswahl) {
    struct Fall {
        const char* name;
        Einrichtung einrichten;
        std::string gebaut;  // BuildFilter's text
    } faelle[] = {
        {"nichts gesetzt", [](FileDialog&) {}, "Alle Dateien\0*.*\0\0"s},
        {"drei Paare",
         [](FileDialog& d) {
             d.Filter1Text("SUD-Dateien"), d.Filter1Suffix("*.sud");
             d.Filter2Text("Text-Dateien"), d.Filter2Suffix("*.txt");
             d.Filter3Text("Alle Dateien"), d.Filter3Suffix("*.*");
         },
         "SUD-Dateien\0*.sud\0Text-Dateien\0*.txt\0Alle Dateien\0*.*\0\0\0"s},
        {"nur Paar 2", [](FileDialog& d) { d.Filter2Text("Text-Dateien"), d.Filter2Suffix("*.txt"); },
         "Text-Dateien\0*.txt\0\0\0"s},
        {"Paar 3 ohne Muster",
         [](FileDialog& d) {
             // A pair counts only with both text and pattern: pair 3 has no pattern and is left
             // out, and the gap at pair 4 does not keep pair 5 out.
             d.Filter1Text("A"), d.Filter1Suffix("*.a");
             d.Filter3Text("C");
             d.Filter5Text("E"), d.Filter5Suffix("*.e");
         },
         "A\0*.a\0E\0*.e\0\0\0"s},
        {"freier Filter vor Paar 1",
         [](FileDialog& d) {
             // The free filter is placed ahead of every numbered pair in the built list.
             d.Filter("Text-Dateien\0*.txt"s), d.Filter1Text("SUD-Dateien"), d.Filter1Suffix("*.sud");
         },
         "Text-Dateien\0*.txt\0SUD-Dateien\0*.sud\0\0\0"s},
        {"freier Filter mit zwei NUL",
         [](FileDialog& d) {
             // Ending the free filter in two NULs yields the same list as ending it in none.
             d.Filter("Text-Dateien\0*.txt\0\0"s), d.Filter1Text("SUD-Dateien"), d.Filter1Suffix("*.sud");
         },
         "Text-Dateien\0*.txt\0SUD-Dateien\0*.sud\0\0\0"s},
    };
    for (const Fall& fall : faelle) {
        FakePlattform p;
        FileDialog d(p);
        fall.einrichten(d);
        // With nothing set, the list falls back to one all-files entry closed by two NULs. With
        // any entry set, it ends in three NULs: one closing the last pattern and two more.
        EXPECT_EQ(FileDialogEinblick::BuildFilter(d), fall.gebaut) << fall.name;
        // The Filter setter appends NULs, yet after BuildFilter the stored free filter must end in
        // a non-NUL byte or be empty. For an empty string, npos + 1 wraps to 0.
        EXPECT_EQ(FileDialogEinblick::strFilter(d).find_last_not_of('\0') + 1,
                  FileDialogEinblick::strFilter(d).size())
            << fall.name << ": the free filter keeps no trailing NUL";
        d.ShowOpen(1);
        // ASSERT because the lines below index the first order. The order carries the list cut
        // after the first NUL of its first double NUL, so "Alle Dateien\0*.*\0\0" arrives as "Alle
        // Dateien\0*.*\0".
        ASSERT_EQ(p.dialogAuftraege.size(), 1u) << fall.name;
        // The platform reads the list up to its first empty entry.
        EXPECT_EQ(p.dialogAuftraege[0].filter, fall.gebaut.substr(0, fall.gebaut.find("\0\0"s) + 1))
            << fall.name;
        // The first entry is preselected whatever the list holds.
        EXPECT_EQ(p.dialogAuftraege[0].filterIndex, 1) << fall.name;
    }
}

// The Filter setter appends two NULs unless the value already ends in two. For example, "a\0"
// becomes "a\0\0\0", "a\0\0" stays as it is, and the empty string becomes "\0\0".
TEST(FileDialog, FilterEigenschaftHaengtZweiNulAn) {
    struct {
        std::string gesetzt, gespeichert;
    } faelle[] = {
        {"", "\0\0"s}, {"\0"s, "\0\0\0"s}, {"a\0"s, "a\0\0\0"s}, {"a\0\0"s, "a\0\0"s}, {"\0\0"s, "\0\0"s}};
    for (const auto& fall : faelle) {
        FakePlattform p;
        FileDialog d(p);
        d.Filter(fall.gesetzt);
        // The case is named by its length, since the values hold NULs.
        EXPECT_EQ(FileDialogEinblick::strFilter(d), fall.gespeichert) << fall.gesetzt.size();
    }
}

// A show fills in title and flags only where they are unset. Open uses "Datei öffnen" and 6145,
// save uses "Datei speichern unter" and 2054, and the filled values stay in the instance for later
// shows.
TEST(FileDialog, VorgabenJeAktion) {
    struct Fall {
        const char* name;
        Einrichtung einrichten;
        bool speichern;
        std::string titel;
        int32_t flags;
    } faelle[] = {
        {"öffnen ohne Einstellungen", [](FileDialog&) {}, false, "Datei öffnen", 6145},
        {"speichern ohne Einstellungen", [](FileDialog&) {}, true, "Datei speichern unter", 2054},
        {"eigene Flags bleiben", [](FileDialog& d) { d.flags(2); }, false, "Datei öffnen", 2},
        {"Flags 0 heißt Vorgabe", [](FileDialog& d) { d.flags(4), d.flags(0); }, true,
         "Datei speichern unter", 2054},
        {"eigener Titel beim Öffnen", [](FileDialog& d) { d.DialogTitle("Sudoku"); }, false, "Sudoku", 6145},
        {"eigener Titel beim Speichern", [](FileDialog& d) { d.DialogTitle("Sudoku"); }, true, "Sudoku",
         2054},
        {"leerer Titel ist gesetzt", [](FileDialog& d) { d.DialogTitle(""); }, false, "", 6145},
        {"zweite Anzeige erbt die erste", [](FileDialog& d) { d.ShowOpen(1); }, true, "Datei öffnen", 6145},
    };
    // A flags value of 0 counts as unset while a title of "" counts as set. So the fourth case
    // shows 2054 and the seventh an empty title, and the last case's save inherits open's title
    // and flags.
    for (const Fall& fall : faelle) {
        FakePlattform p;
        p.arbeitsordner = "/start/ordner";
        FileDialog d(p);
        p.arbeitsordner = "/spaeter";  // the folder of the moment the instance was created counts
        fall.einrichten(d);
        // The handle given to the show becomes the order's owner.
        fall.speichern ? d.ShowSave(77) : d.ShowOpen(77);
        const DateiDialogAuftrag& a = p.dialogAuftraege.back();
        EXPECT_EQ(a.speichern, fall.speichern) << fall.name;
        EXPECT_EQ(a.titel, fall.titel) << fall.name;
        EXPECT_EQ(a.flags, fall.flags) << fall.name;
        EXPECT_EQ(a.besitzer, 77) << fall.name;
        EXPECT_EQ(a.startordner, "/start/ordner") << fall.name;
        // Neither a default extension nor a file name was set, so both arrive empty once their
        // stored NUL is cut.
        EXPECT_EQ(a.standardEndung, "") << fall.name;
        EXPECT_EQ(a.dateiname, "") << fall.name;
    }
}

// Setters store their value with one NUL appended, and the order receives it without:
// DefaultExt("sud") is held as "sud\0" and arrives as "sud". A fresh instance holds an empty
// title, so DialogTitle("") storing "\0" is what marks an empty title as set.
TEST(FileDialog, EigenschaftenTragenIhrNulUndErreichenDenDialog) {
    FakePlattform p;
    FileDialog d(p);
    EXPECT_EQ(FileDialogEinblick::strDefaultExt(d), "\0"s);
    // The start folder is the fake platform's working folder at construction, here /tmp, plus its
    // NUL.
    EXPECT_EQ(FileDialogEinblick::strInitDir(d), "/tmp\0"s);
    EXPECT_TRUE(FileDialogEinblick::strTitle(d).empty());
    d.DefaultExt("sud");
    d.InitDir("/home/anna/Rätsel/");
    d.DialogTitle("");
    EXPECT_EQ(FileDialogEinblick::strDefaultExt(d), "sud\0"s);
    EXPECT_EQ(FileDialogEinblick::strInitDir(d), "/home/anna/Rätsel/\0"s);
    EXPECT_EQ(FileDialogEinblick::strTitle(d), "\0"s);
    d.ShowSave(1);
    EXPECT_EQ(p.dialogAuftraege[0].standardEndung, "sud");
    EXPECT_EQ(p.dialogAuftraege[0].startordner, "/home/anna/Rätsel/");
}

// Records what FileName reads while the dialog is open.
struct PufferPlattform : FakePlattform {
    // Must point at the dialog under test before any show, since the override reads through it.
    FileDialog* dialog = nullptr;
    std::string pufferImDialog;
    // Runs while the dialog is open, so it captures the buffer as the dialog sees it, then returns
    // the fake's scripted answer.
    std::optional<std::string> DateiDialog(const DateiDialogAuftrag& a) override {
        pufferImDialog = dialog->FileName();
        return FakePlattform::DateiDialog(a);
    }
};

// Before any show, FileName returns the whole 512-byte buffer. A default name is padded with NULs
// to that size, here 11 characters plus 501 NULs, while the order gets the name alone. After a
// show, FileName returns the chosen path cut at its first NUL, and a cancel empties it without any
// message box.
TEST(FileDialog, NamenspufferUndErgebnis) {
    PufferPlattform p;
    FileDialog d(p);
    p.dialog = &d;
    EXPECT_EQ(d.FileName(), std::string(512, '\0'));

    d.DefaultFileName("puzzle1.sud");
    p.dialogAntwort = "/home/anna/puzzle1.sud";
    EXPECT_EQ(d.ShowOpen(1), "/home/anna/puzzle1.sud");
    EXPECT_EQ(p.pufferImDialog, "puzzle1.sud" + std::string(501, '\0'));
    EXPECT_EQ(p.dialogAuftraege[0].dateiname, "puzzle1.sud");
    EXPECT_EQ(d.FileName(), "/home/anna/puzzle1.sud");

    p.dialogAntwort = "/home/anna/ä.sud\0Rest"s;  // the path ends at the first NUL
    EXPECT_EQ(d.ShowSave(1), "/home/anna/ä.sud");
    EXPECT_EQ(d.FileName(), "/home/anna/ä.sud");

    p.dialogAntwort.reset();  // cancel
    EXPECT_EQ(d.ShowOpen(1), "");
    EXPECT_EQ(d.FileName(), "");
    EXPECT_TRUE(p.meldungen.empty());
}

// A default name over 512 characters, or an owner handle outside 32 bits, makes the show put up
// one box titled after the action, with no symbol. The dialog is not opened and the show returns
// an empty path.
TEST(FileDialog, FehlerWerdenGemeldetOhneDialog) {
    struct Fall {
        const char* name;
        std::string standardname;
        int64_t handle;
        bool speichern;
        const char* titel;  // of the failure box; nullptr: no failure
    } faelle[] = {
        {"513 Zeichen beim Öffnen", std::string(513, 'a'), 1, false, "Error_ShowOpennd Sub"},
        {"513 Zeichen beim Speichern", std::string(513, 'a'), 1, true, "Error_ShowSavend Sub"},
        {"Handle über 32 Bit", "", int64_t{1} << 40, false, "Error_ShowOpennd Sub"},
        {"512 Zeichen passen", std::string(512, 'a'), 1, false, nullptr},
        {"512 Umlaute passen",
         [] {
             // 512 two-byte characters, 1024 bytes in UTF-8, still pass, so the limit is on
             // characters rather than bytes; the handle -1 passes as well.
             std::string s;
             for (int i = 0; i < 512; ++i) s += "ö";
             return s;
         }(),
         -1, true, nullptr},
    };
    for (const Fall& fall : faelle) {
        FakePlattform p;
        // Scripted answer, so each accepted case returns /x.sud.
        p.dialogAntwort = "/x.sud";
        FileDialog d(p);
        d.DefaultFileName(fall.standardname);
        std::string pfad = fall.speichern ? d.ShowSave(fall.handle) : d.ShowOpen(fall.handle);
        if (fall.titel) {
            ASSERT_EQ(p.meldungen.size(), 1u) << fall.name;
            EXPECT_EQ(p.meldungen[0].titel, fall.titel) << fall.name;
            EXPECT_EQ(p.meldungen[0].symbol, MeldungsSymbol::Keines) << fall.name;
            EXPECT_FALSE(p.meldungen[0].text.empty()) << fall.name;
            EXPECT_TRUE(p.dialogAuftraege.empty()) << fall.name;
            EXPECT_EQ(pfad, "") << fall.name;
        } else {
            EXPECT_TRUE(p.meldungen.empty()) << fall.name;
            ASSERT_EQ(p.dialogAuftraege.size(), 1u) << fall.name;
            EXPECT_EQ(p.dialogAuftraege[0].dateiname, fall.standardname) << fall.name;
            EXPECT_EQ(pfad, "/x.sud") << fall.name;
        }
    }
}

// A working folder the platform cannot read gives one box from the constructor. The instance keeps
// an empty start folder and still shows with the default open flags.
TEST(FileDialog, UnlesbarerArbeitsordnerLaesstDieInstanzBenutzbar) {
    FakePlattform p;
    p.arbeitsordnerFehler = true;
    FileDialog d(p);
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].titel, "Error_Class_InitializeSub");
    EXPECT_EQ(p.meldungen[0].text, "Das aktuelle Verzeichnis ist nicht lesbar.");
    EXPECT_EQ(FileDialogEinblick::strInitDir(d), "");
    EXPECT_EQ(FileDialogEinblick::strDefaultExt(d), "\0"s);  // the steps before the failure hold
    EXPECT_EQ(d.FileName(), std::string(512, '\0'));

    p.dialogAntwort = "/a.sud";
    EXPECT_EQ(d.ShowOpen(1), "/a.sud");
    EXPECT_EQ(p.dialogAuftraege[0].startordner, "");
    EXPECT_EQ(p.dialogAuftraege[0].flags, 6145);
}

// CheckFlags acts only while flags are 0: "open" reports an error box and leaves 0, and "Save"
// sets 2054. Once flags are set, neither "Open" nor an unknown word changes them or reports
// anything, as the message count staying at 1 shows.
TEST(FileDialog, CheckFlagsKenntNurOpenUndSave) {
    FakePlattform p;
    FileDialog d(p);
    FileDialogEinblick::CheckFlags(d, "open");  // case counts
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].text, "Unbekannte Intention: open");
    EXPECT_EQ(p.meldungen[0].titel, "CheckFlags");
    EXPECT_EQ(p.meldungen[0].symbol, MeldungsSymbol::Fehler);
    EXPECT_EQ(FileDialogEinblick::lngFlags(d), 0);

    FileDialogEinblick::CheckFlags(d, "Save");
    EXPECT_EQ(FileDialogEinblick::lngFlags(d), 2054);
    FileDialogEinblick::CheckFlags(d, "Open");  // set flags stand
    FileDialogEinblick::CheckFlags(d, "Unsinn");
    EXPECT_EQ(FileDialogEinblick::lngFlags(d), 2054);
    EXPECT_EQ(p.meldungen.size(), 1u);
}

}  // namespace
