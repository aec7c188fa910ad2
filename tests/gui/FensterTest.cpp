// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a user meets it: places of the controls, the start state, the
// keyboard order, typing into the grids, the lights and given colours as they
// are painted, and every button, the check box and the level box reaching the model.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "Farben.h"
#include "QtFenster.h"

namespace {
// Column and row edges in twips as the layout lists them.
constexpr int kEinSpalten[9] = {240, 600, 960, 1440, 1800, 2160, 2640, 3000, 3360};
// Dividing by 15 gives pixels: within a block columns are 360 twips (24 px) apart and across a
// block border 480 twips (32 px), so 240 becomes 16 and 3360 becomes 224; the right grid starts at
// 5040 / 15 = 336.
constexpr int kAusSpalten[9] = {5040, 5400, 5760, 6240, 6600, 6960, 7440, 7800, 8160};
constexpr int kZeilen[9] = {120, 480, 840, 1320, 1680, 2040, 2520, 2880, 3240};

TEST_F(QtFenster, ZellenStehenAnIhrenPlaetzen) {
    // Every cell is 17 by 19 pixels at the scaled edges, e.g. cell 40 (row 4, column 4 counted
    // from 0) at (1800 / 15, 1680 / 15) = (120, 112).
    EXPECT_EQ(fenster.size(), QSize(565, 320));
    for (int i = 0; i < 81; ++i) {
        int r = i / 9, c = i % 9;
        EXPECT_EQ(fenster.EinSudoku(i)->geometry(), QRect(kEinSpalten[c] / 15, kZeilen[r] / 15, 17, 19)) << i;
        EXPECT_EQ(fenster.AusSudoku(i)->geometry(), QRect(kAusSpalten[c] / 15, kZeilen[r] / 15, 17, 19)) << i;
    }
}

TEST_F(QtFenster, AndereSteuerelementeStehenAnIhrenPlaetzen) {
    EXPECT_EQ(fenster.Schaltflaeche(Knopf::cmdAbbruch)->geometry(), QRect(248, 256, 73, 25));
    EXPECT_EQ(fenster.Schaltflaeche(Knopf::Command3)->geometry(), QRect(272, 200, 49, 25));
    EXPECT_EQ(fenster.Schaltflaeche(Knopf::Command1)->geometry(), QRect(488, 288, 73, 25));
    EXPECT_EQ(fenster.lstStufe()->geometry(), QRect(272, 168, 57, 21));
    EXPECT_EQ(fenster.lblZeit()->geometry(), QRect(328, 256, 225, 17));
    EXPECT_EQ(fenster.chkPruefen()->geometry(), QRect(16, 264, 177, 17));
    EXPECT_EQ(fenster.Label1()->geometry(), QRect(272, 152, 33, 17));
    // Lights: right of row 4, below column 5, behind block 5.
    EXPECT_EQ(AmpleRechteck(3), QRect(248, 88, 17, 17));
    EXPECT_EQ(AmpleRechteck(9 + 4), QRect(120, 240, 17, 17));
    EXPECT_EQ(AmpleRechteck(18 + 4), QRect(88, 80, 81, 81));
}

TEST_F(QtFenster, StartzustandIstLeerUndGruen) {
    for (int i = 0; i < 81; ++i) {
        EXPECT_TRUE(fenster.EinSudoku(i)->text().isEmpty());
        EXPECT_TRUE(fenster.AusSudoku(i)->text().isEmpty());
    }
    // All 27 lights are green before anything is typed.
    for (int n = 0; n < 27; ++n) EXPECT_EQ(Ample(n), kQtGruen) << n;
    EXPECT_FALSE(fenster.Schaltflaeche(Knopf::cmdAbbruch)->isVisible());
    EXPECT_FALSE(fenster.Schaltflaeche(Knopf::Command3)->isVisible());
    EXPECT_TRUE(fenster.chkPruefen()->isChecked());
    EXPECT_EQ(fenster.lstStufe()->currentText(), "leicht");
    EXPECT_EQ(form.lstStufe(), 0);
    EXPECT_TRUE(fenster.lblZeit()->text().isEmpty());
    // The keyboard focus starts in the first cell of the right grid, which is also where the Tab
    // order begins.
    EXPECT_EQ(QApplication::focusWidget(), fenster.AusSudoku(0));
}

TEST_F(QtFenster, TabFolgtDerTastaturreihenfolge) {
    std::vector<QWidget*> erwartet{fenster.AusSudoku(0)};
    for (int i = 0; i < 81; ++i) erwartet.push_back(fenster.EinSudoku(i));
    for (int i = 1; i < 81; ++i) erwartet.push_back(fenster.AusSudoku(i));
    for (Knopf k : {Knopf::Command1, Knopf::cmdEinAus, Knopf::cmdAusEin, Knopf::cmdTestdaten})
        erwartet.push_back(fenster.Schaltflaeche(k));
    erwartet.push_back(fenster.chkPruefen());
    // Command3 and the hidden cmdAbbruch take no focus.
    for (Knopf k : {Knopf::Command6, Knopf::cmdLeer, Knopf::cmdSpeichern, Knopf::cmdLaden, Knopf::cmdAusgabe,
                    Knopf::Command2, Knopf::cmdErstellen})
        erwartet.push_back(fenster.Schaltflaeche(k));
    erwartet.push_back(fenster.lstStufe());
    erwartet.push_back(fenster.AusSudoku(0));  // and round again

    // Each step tabs from whatever has the focus now, so the chain is walked as a user would,
    // ending back at the start.
    fenster.AusSudoku(0)->setFocus();
    for (size_t k = 1; k < erwartet.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* fokus = QApplication::focusWidget();
        // The combo box passes its focus to its line edit.
        if (fokus && fokus->parentWidget() == fenster.lstStufe()) fokus = fenster.lstStufe();
        // ASSERT ends the test at the first wrong widget, since every later step would be off by
        // one.
        ASSERT_EQ(fokus, erwartet[k]) << "Schritt " << k;
    }
}

// One typing case: the keys, the text the cell keeps, and the value the model then holds.
struct Eingabe {
    const char* getippt;
    const char* bleibt;
    int16_t wert;
};

// "12" typed key by key is a 2: the second digit replaces the first (Zellentasten.h).
TEST_F(QtFenster, TippenLaeuftDurchDenEingabetest) {
    // "9.2" is removed entirely because it is above 9, while "9.0" stays and counts as 9; a text
    // that is not a number stays with value 0; halves go to the even neighbour, so 2.5 gives 2 and
    // 3.5 gives 4.
    const Eingabe faelle[] = {
        {"7", "7", 7},     {"12", "2", 2},    {"9.2", "", 0}, {"9.0", "9.0", 9},
        {"2.5", "2.5", 2}, {"abc", "abc", 0}, {"0", "0", 0},  {"3.5", "3.5", 4},
    };
    for (const Eingabe& f : faelle) {
        QLineEdit* feld = fenster.EinSudoku(40);
        // Both the widget and the model text are emptied so each case starts from an empty cell.
        feld->clear();
        form.EinTextSetzen(40, "");
        QTest::keyClicks(feld, f.getippt);
        EXPECT_EQ(feld->text(), f.bleibt) << f.getippt;
        EXPECT_EQ(form.EinText(40), f.bleibt) << f.getippt;
        // Cell 40 is row 5, column 5 counted from 1, the entry read through TabIndex(5, 5).
        EXPECT_EQ(form.TabReihe()[TabIndex(5, 5)], f.wert) << f.getippt;
    }
}

TEST_F(QtFenster, RechtesGitterGehtInsModell) {
    QTest::keyClicks(fenster.AusSudoku(80), "8");
    EXPECT_EQ(form.AusText(80), "8");
    EXPECT_EQ(form.AusWert(80), 8);
}

TEST_F(QtFenster, AmplenZeigenDieEinheiten) {
    QTest::keyClicks(fenster.EinSudoku(0), "5");
    QTest::keyClicks(fenster.EinSudoku(1), "5");
    // Two 5s in row 1 turn that row and block 1 red; every other unit turns yellow, being checked
    // but incomplete.
    EXPECT_EQ(Ample(0), kQtRot);        // row 1
    EXPECT_EQ(Ample(18), kQtRot);       // block 1
    EXPECT_EQ(Ample(9), kQtGelb);       // column 1
    EXPECT_EQ(Ample(10), kQtGelb);      // column 2
    EXPECT_EQ(Ample(5), kQtGelb);       // row 6, untouched but now checked
    EXPECT_EQ(Ample(18 + 8), kQtGelb);  // block 9
}

// Unchecked, the lights keep their colour while typing; checking again recomputes them from what
// is in the grid.
TEST_F(QtFenster, AbgehakteKontrolleHaeltDieAmplen) {
    QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton);
    EXPECT_EQ(form.chkPruefen(), 0);
    QTest::keyClicks(fenster.EinSudoku(0), "5");
    QTest::keyClicks(fenster.EinSudoku(1), "5");
    EXPECT_EQ(Ample(0), kQtGruen);
    QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton);
    EXPECT_EQ(form.chkPruefen(), 1);
    EXPECT_EQ(Ample(0), kQtRot);
    EXPECT_EQ(Ample(9), kQtGelb);
}

// Reactions wired in place of the real commands, so the test sees what the view does.
void GegebeneFaerben(frmSudoku& f) {
    f.EinFarbeSetzen(0, kGegeben);
    f.EinTextSetzen(0, "4");
}
void FarbeZuruecksetzen(frmSudoku& f) { f.EinFarbeSetzen(0, kFensterHintergrund); }

TEST_F(QtFenster, GegebeneZeigenIhreFarbe) {
    form.ReaktionSetzen(Knopf::cmdAusEin, GegebeneFaerben);
    form.ReaktionSetzen(Knopf::cmdLeer, FarbeZuruecksetzen);
    // Four pixels in from the bottom-right corner, away from the cell's frame and its left-aligned
    // text, so the sample sees only the background.
    QPoint innen = fenster.EinSudoku(0)->geometry().bottomRight() - QPoint(4, 4);
    QColor normal = Pixel(innen);

    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdAusEin), Qt::LeftButton);
    EXPECT_EQ(fenster.EinSudoku(0)->text(), "4");
    // The colour kGegeben is painted as this light green.
    EXPECT_EQ(Pixel(innen), QColor(128, 255, 128));
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdLeer), Qt::LeftButton);
    EXPECT_EQ(Pixel(innen), normal);
}

// Filled by the Merken<K> reactions; a template gives each button its own captureless function,
// which carries the button as a compile-time value.
std::vector<Knopf> gedrueckt;
template <Knopf K>
void Merken(frmSudoku&) {
    gedrueckt.push_back(K);
}

TEST_F(QtFenster, JederKnopfLoestSeineReaktionAus) {
    struct Beschriftung {
        Knopf knopf;
        const char* text;
    };
    const Beschriftung knoepfe[] = {
        {Knopf::cmdEinAus, "-->"},          {Knopf::cmdAusEin, "<--"},
        {Knopf::cmdTestdaten, "Test"},      {Knopf::cmdErstellen, "Erstellen"},
        {Knopf::Command3, "test"},          {Knopf::cmdAbbruch, "Abbrechen"},
        {Knopf::Command6, "Probieren"},     {Knopf::Command2, "Ausschluß"},
        {Knopf::cmdSpeichern, "Speichern"}, {Knopf::cmdLaden, "Laden"},
        {Knopf::cmdAusgabe, "Ausgabe"},     {Knopf::cmdLeer, "Leeren"},
        {Knopf::Command1, "Drehen"},
    };
    form.ReaktionSetzen(Knopf::cmdEinAus, Merken<Knopf::cmdEinAus>);
    form.ReaktionSetzen(Knopf::cmdAusEin, Merken<Knopf::cmdAusEin>);
    form.ReaktionSetzen(Knopf::cmdTestdaten, Merken<Knopf::cmdTestdaten>);
    form.ReaktionSetzen(Knopf::cmdErstellen, Merken<Knopf::cmdErstellen>);
    form.ReaktionSetzen(Knopf::Command3, Merken<Knopf::Command3>);
    form.ReaktionSetzen(Knopf::cmdAbbruch, Merken<Knopf::cmdAbbruch>);
    form.ReaktionSetzen(Knopf::Command6, Merken<Knopf::Command6>);
    form.ReaktionSetzen(Knopf::Command2, Merken<Knopf::Command2>);
    form.ReaktionSetzen(Knopf::cmdSpeichern, Merken<Knopf::cmdSpeichern>);
    form.ReaktionSetzen(Knopf::cmdLaden, Merken<Knopf::cmdLaden>);
    form.ReaktionSetzen(Knopf::cmdAusgabe, Merken<Knopf::cmdAusgabe>);
    form.ReaktionSetzen(Knopf::cmdLeer, Merken<Knopf::cmdLeer>);
    form.ReaktionSetzen(Knopf::Command1, Merken<Knopf::Command1>);
    // Shown so that cmdAbbruch can be clicked too; Spiegeln carries the model state into the
    // widgets.
    form.cmdAbbruchZeigen(true);
    fenster.Spiegeln();
    EXPECT_TRUE(fenster.Schaltflaeche(Knopf::cmdAbbruch)->isVisible());

    gedrueckt.clear();
    std::vector<Knopf> geklickt;
    for (const Beschriftung& b : knoepfe) {
        QPushButton* knopf = fenster.Schaltflaeche(b.knopf);
        EXPECT_EQ(knopf->text(), QString::fromUtf8(b.text));
        // Hidden buttons are not clicked, but their captions are still checked.
        if (!knopf->isVisible()) continue;
        QTest::mouseClick(knopf, Qt::LeftButton);
        geklickt.push_back(b.knopf);
    }
    // Equal lists prove each click reached exactly its own reaction, in the order of the table.
    EXPECT_EQ(gedrueckt, geklickt);
    EXPECT_EQ(geklickt.size(), 12u);  // all but the invisible Command3
}

void StatusZeigen(frmSudoku& f) {
    f.lblZeitSetzen("Lösung nach: 00:01:15");
    f.cmdAbbruchZeigen(true);
    // Index 1 is "mittel"; the combo box follows only after the reaction returns.
    f.lstStufeSetzen(1);
}
void StufeLeeren(frmSudoku& f) { f.lstStufeSetzen(-1); }

TEST_F(QtFenster, ProgrammschreibenErscheintNachDerReaktion) {
    form.ReaktionSetzen(Knopf::cmdTestdaten, StatusZeigen);
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdTestdaten), Qt::LeftButton);
    EXPECT_EQ(fenster.lblZeit()->text(), QString::fromUtf8("Lösung nach: 00:01:15"));
    EXPECT_TRUE(fenster.Schaltflaeche(Knopf::cmdAbbruch)->isVisible());
    EXPECT_EQ(fenster.lstStufe()->currentText(), "mittel");

    form.ReaktionSetzen(Knopf::cmdTestdaten, StufeLeeren);
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdTestdaten), Qt::LeftButton);
    // Index -1 leaves the box with no entry and an empty text.
    EXPECT_EQ(fenster.lstStufe()->currentText(), "");
}

TEST_F(QtFenster, StufeFolgtDerWahlUndDemTippen) {
    QComboBox* stufe = fenster.lstStufe();
    // Two steps down from "leicht" (index 0) reach index 2, "schwer".
    QTest::keyClick(stufe, Qt::Key_Down);
    QTest::keyClick(stufe, Qt::Key_Down);
    EXPECT_EQ(form.lstStufe(), 2);
    EXPECT_EQ(stufe->currentText(), "schwer");

    // Typed text that matches no entry makes the model level -1, while the box keeps showing what
    // was typed.
    QTest::keyClicks(stufe->lineEdit(), "x");
    EXPECT_EQ(form.lstStufe(), -1);
    EXPECT_EQ(stufe->currentText(), "schwerx");  // the typed text stays

    // Up from the typed text selects index 1 and replaces the text with that entry.
    QTest::keyClick(stufe, Qt::Key_Up);
    EXPECT_EQ(form.lstStufe(), 1);
    EXPECT_EQ(stufe->currentText(), "mittel");
}

// Qt completes nothing: what the user typed is what the box shows, and no entry is selected.
TEST_F(QtFenster, StufeZeigtNurWasGetipptWurde) {
    QLineEdit* text = fenster.lstStufe()->lineEdit();
    text->setFocus();
    // Ctrl+A selects the whole text so the typed "l" replaces it; no completion to "leicht" may
    // follow.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text, "l");
    EXPECT_EQ(fenster.lstStufe()->currentText(), "l");
    EXPECT_EQ(text->text(), "l");
    EXPECT_EQ(form.lstStufe(), -1);
}

// Each entry fits the box while it has the focus: with the cursor at the end, the
// text stands where it stands with the cursor at the start (nothing scrolled out
// on the left), and its end is inside the field. (Also run at twice the scale.)
int ErsteZeichengrenze(QLineEdit* text) {
    text->grab();  // a paint brings the scrolling up to date
    // Scans from the left for the first x that maps to a position after the first character, which
    // is where the text starts on screen; -1 if none does.
    for (int x = 0; x < text->width(); ++x)
        if (text->cursorPositionAt(QPoint(x, text->height() / 2)) >= 1) return x;
    return -1;
}

TEST_F(QtFenster, StufeZeigtJedenEintragGanz) {
    QComboBox* stufe = fenster.lstStufe();
    EXPECT_EQ(stufe->size(), QSize(57, 21));
    EXPECT_EQ(stufe->font().pixelSize(), 11);
    for (int k = 0; k < stufe->count(); ++k) {
        stufe->setCurrentIndex(k);
        QLineEdit* text = stufe->lineEdit();
        text->setFocus();
        const std::string eintrag = text->text().toStdString();
        // If the first character stands at the same x with the cursor at the start and at the end,
        // moving the cursor to the end scrolled nothing out.
        text->home(false);
        const int amAnfang = ErsteZeichengrenze(text);
        text->end(false);
        EXPECT_EQ(ErsteZeichengrenze(text), amAnfang) << eintrag;
        // The last pixel column maps to the end of the text, so the whole entry is inside the
        // field.
        EXPECT_EQ(text->cursorPositionAt(QPoint(text->width() - 1, text->height() / 2)), text->text().size())
            << eintrag;
        EXPECT_LE(text->geometry().right(), stufe->width() - 1) << eintrag;
    }
}

// A cell takes and shows any length of text, typed, pasted or written by the program.
TEST_F(QtFenster, ZellenHabenKeineLaengengrenze) {
    // Inserted in one go, then one typed key sends the edit on, so the model must hold all 40001
    // characters.
    const QString lang(40000, u'x');
    QLineEdit* rechts = fenster.AusSudoku(3);
    rechts->setFocus();
    rechts->insert(lang);
    QTest::keyClicks(rechts, "y");  // the edit that reaches the model
    EXPECT_EQ(form.AusText(3).size(), 40001u);

    QLineEdit* links = fenster.EinSudoku(3);
    // 50000 leading zeros followed by 7 still read as 7, and the view shows the text in full.
    form.EinTextSetzen(3, std::string(50000, '0') + "7");
    fenster.Spiegeln();
    EXPECT_EQ(links->text().size(), 50001);
    EXPECT_EQ(form.EinWert(3), 7);
}

TEST_F(QtFenster, ProgrammschreibenDerKontrolleLaeuftDurchDieAnsicht) {
    // The check box follows the model only through Spiegeln, not on its own.
    form.chkPruefenSetzen(0);
    fenster.Spiegeln();
    EXPECT_FALSE(fenster.chkPruefen()->isChecked());
    form.EinTextSetzen(0, "3");
    form.chkPruefenSetzen(1);
    fenster.Spiegeln();
    EXPECT_TRUE(fenster.chkPruefen()->isChecked());
    EXPECT_EQ(fenster.EinSudoku(0)->text(), "3");
    // Checking the box again recomputes the lights: the 3 makes row 1 incomplete, hence yellow.
    EXPECT_EQ(Ample(0), kQtGelb);
}
}  // namespace
