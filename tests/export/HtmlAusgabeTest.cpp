// SPDX-License-Identifier: GPL-3.0-or-later
// The export click: the file in the program folder, replaced on every export,
// handed to the viewer; when no folder can take it, that is reported instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "HtmlAusgabe.h"
#include "HtmlSeite.h"
#include "Seitenhilfen.h"
#include "ShellExec.h"
#include "TempOrdner.h"

namespace fs = std::filesystem;

namespace {

TEST(HtmlAusgabe, ZweiteAusgabeErsetztDieErste) {
    TempOrdner ordner("ausgabe");
    Fenster f;
    f.plattform.programmordner = ordner.pfad.string();
    f.plattform.dokumentOeffnenGelingt = false;  // a viewer that fails is not reported
    std::string pfad = (ordner.pfad / "sudoku.htm").string();

    GeloestesBrett(f.form);
    cmdAusgabe_Click(f.form);
    EXPECT_EQ(DateiLesen(pfad), Golden("geloest.htm"));

    cmdLeer_Click(f.form);
    f.form.lblZeitSetzen("");
    cmdAusgabe_Click(f.form);
    EXPECT_EQ(DateiLesen(pfad), HtmlSeite(f.form));
    EXPECT_EQ(Zeilen(DateiLesen(pfad)).size(), static_cast<size_t>(kSeitenzeilen));

    EXPECT_EQ(f.plattform.geoeffneteDokumente, (std::vector<std::string>{pfad, pfad}));
    EXPECT_EQ(f.plattform.hinweise, std::vector<std::string>(2, "Ausgegeben: " + pfad));  // the full path
    EXPECT_TRUE(f.plattform.meldungen.empty());
    EXPECT_EQ(ordner.Inhalt(), std::vector<std::string>{"sudoku.htm"});  // no temporary file left
}

// When neither the program folder nor the user's data folder can take the page,
// the box names the last place tried and why; nothing is opened. (How the page falls
// back from the program folder to the data folder is in DateisituationenTest.)
TEST(HtmlAusgabe, KeinOrdnerNimmtDieSeiteWirdGemeldet) {
    TempOrdner ordner("ausgabe_fehlt");
    Fenster f;
    cmdTestdaten_Click(f.form);
    std::ofstream(ordner.pfad / "datei") << "im Weg";
    f.plattform.programmordner = (ordner.pfad / "fehlt").string();
    std::string daten = (ordner.pfad / "datei" / "sudoku").string();  // a file stands in the way
    f.plattform.datenordner = daten;
    uint64_t stand = f.form.Stand();

    cmdAusgabe_Click(f.form);

    ASSERT_EQ(f.plattform.meldungen.size(), 1u);
    const AufgezeichneteMeldung& m = f.plattform.meldungen[0];
    EXPECT_EQ(m.titel, "Sudoku");
    EXPECT_EQ(m.symbol, MeldungsSymbol::Fehler);
    EXPECT_EQ(m.text, "Die Datei \"" + daten +
                          "/sudoku.htm\" kann nicht geschrieben werden.\n"
                          "Ein Teil des Pfades ist kein Ordner");
    EXPECT_TRUE(f.plattform.geoeffneteDokumente.empty());
    EXPECT_TRUE(f.plattform.hinweise.empty());
    EXPECT_EQ(f.form.Stand(), stand);  // the window is unchanged
    EXPECT_EQ(ordner.Inhalt(), std::vector<std::string>{"datei"});
}

TEST(HtmlAusgabe, SeitenpfadOhneDoppeltenTrenner) {
    Fenster f;
    f.plattform.programmordner = "/opt/sudoku";
    EXPECT_EQ(SeitenPfad(f.form), "/opt/sudoku/sudoku.htm");
    f.plattform.programmordner = "/";
    EXPECT_EQ(SeitenPfad(f.form), "/sudoku.htm");
    f.plattform.datenordner = "/home/anna/.local/share/sudoku/";
    EXPECT_EQ(ErsatzSeitenPfad(f.form), "/home/anna/.local/share/sudoku/sudoku.htm");
}

TEST(ShellExec, GibtPfadWeiterUndMeldetDasErgebnis) {
    Fenster f;
    for (bool gelingt : {true, false}) {
        f.plattform.dokumentOeffnenGelingt = gelingt;
        EXPECT_EQ(ShellExec(f.form, "/tmp/a b/sudoku.htm", kFensterNormal, "open"), gelingt);
    }
    EXPECT_FALSE(ShellExec(f.form, "/tmp/x.htm", kFensterNormal, "print"));  // unknown verb
    EXPECT_EQ(f.plattform.geoeffneteDokumente,
              (std::vector<std::string>{"/tmp/a b/sudoku.htm", "/tmp/a b/sudoku.htm"}));
}

}  // namespace
