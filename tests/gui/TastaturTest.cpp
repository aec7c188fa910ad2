// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and focus as a user meets them: a cell that gets the focus selects its
// text, so typing replaces it; the arrow keys move between the cells of a grid;
// Enter presses a focused button; Esc presses "Abbrechen" while it shows; and
// the focus goes back where it was when "Abbrechen" hides itself.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>

#include "Ereignistabelle.h"
#include "QtFenster.h"

namespace {
class Tastatur : public QtFenster {
   protected:
    void SetUp() override {
        QtFenster::SetUp();
        EreignistabelleVerdrahten(form);
    }
    QLineEdit* Zelle(bool links, int i) { return links ? fenster.EinSudoku(i) : fenster.AusSudoku(i); }
    QPushButton* Knopf_(Knopf k) { return fenster.Schaltflaeche(k); }
    static QWidget* Fokus() { return QApplication::focusWidget(); }
};

// The left grid runs the input check, the right one does not: both replace alike.
TEST_F(Tastatur, KlickInEineZelleMarkiertIhrenText) {
    for (bool links : {true, false}) {
        QLineEdit* feld = Zelle(links, 40);
        Zelle(links, 0)->setFocus();  // the click comes from another cell
        if (links)
            form.EinTextSetzen(40, "4");
        else
            form.AusTextSetzen(40, "4");
        fenster.Spiegeln();
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 2, feld->height() / 2));
        EXPECT_EQ(Fokus(), feld);
        EXPECT_EQ(feld->selectedText(), "4") << links;
        QTest::keyClicks(feld, "7");
        EXPECT_EQ(feld->text(), "7") << links;
        EXPECT_EQ(links ? form.EinText(40) : form.AusText(40), "7");
    }
    EXPECT_EQ(form.TabReihe()[TabIndex(5, 5)], 7);  // the check ran on the replaced text
}

// A click into the cell that has the focus selects its text too, so the digit typed
// after it replaces the one typed before; a drag still selects part of a text.
TEST_F(Tastatur, EinZweiterKlickMarkiertDenTextAuch) {
    for (bool links : {true, false}) {
        QLineEdit* feld = Zelle(links, 10);
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() / 2, feld->height() / 2));
        ASSERT_EQ(Fokus(), feld);
        QTest::keyClicks(feld, "5");
        ASSERT_FALSE(feld->hasSelectedText());
        for (int x : {feld->width() - 2, 1}) {  // behind the digit and in front of it
            QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(x, feld->height() / 2));
            EXPECT_EQ(feld->selectedText(), "5") << links << " x " << x;
        }
        QTest::keyClicks(feld, "4");
        EXPECT_EQ(links ? form.EinText(10) : form.AusText(10), "4") << links;
    }

    QLineEdit* feld = Zelle(false, 11);
    form.AusTextSetzen(11, "123456789");
    fenster.Spiegeln();
    feld->setFocus();
    const QPoint von(1, feld->height() / 2), bis = von + QPoint(QApplication::startDragDistance() + 1, 0);
    QTest::mousePress(feld, Qt::LeftButton, {}, von);
    QMouseEvent ziehen(QEvent::MouseMove, bis, feld->mapToGlobal(bis), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(feld, &ziehen);
    QTest::mouseRelease(feld, Qt::LeftButton, {}, bis);
    EXPECT_FALSE(feld->selectedText().isEmpty());  // Qt's own drag selection, left alone
    EXPECT_LT(feld->selectedText().size(), 9);
}

TEST_F(Tastatur, TabUndPfeilMarkierenDenText) {
    form.EinTextSetzen(1, "5");
    form.EinTextSetzen(10, "6");
    form.EinTextSetzen(11, "8");
    fenster.Spiegeln();
    Zelle(true, 0)->setFocus();
    QTest::keyClick(Zelle(true, 0), Qt::Key_Tab);
    ASSERT_EQ(Fokus(), Zelle(true, 1));
    QTest::keyClicks(Fokus(), "3");
    EXPECT_EQ(form.EinText(1), "3");

    QTest::keyClick(Fokus(), Qt::Key_Down);
    ASSERT_EQ(Fokus(), Zelle(true, 10));
    QTest::keyClicks(Fokus(), "2");
    EXPECT_EQ(form.EinText(10), "2");

    QTest::keyClick(Fokus(), Qt::Key_Right);  // the cursor stands after the 2
    ASSERT_EQ(Fokus(), Zelle(true, 11));
    EXPECT_EQ(Zelle(true, 11)->selectedText(), "8");
    QTest::keyClick(Fokus(), Qt::Key_Left);  // a cell just entered is left at once
    ASSERT_EQ(Fokus(), Zelle(true, 10));
    QTest::keyClicks(Fokus(), "4");
    EXPECT_EQ(form.EinText(10), "4");
    EXPECT_EQ(form.EinText(11), "8");
}

struct Pfeilfall {
    bool links;
    int von;
    Qt::Key taste;
    int nach;  // -1: the focus stays
};

TEST_F(Tastatur, PfeileGehenZurNachbarzelleImSelbenGitter) {
    const Pfeilfall faelle[] = {
        {true, 40, Qt::Key_Up, 31},
        {true, 40, Qt::Key_Down, 49},
        {true, 40, Qt::Key_Left, 39},
        {true, 40, Qt::Key_Right, 41},
        {false, 40, Qt::Key_Up, 31},
        {false, 40, Qt::Key_Down, 49},
        {false, 40, Qt::Key_Left, 39},
        {false, 40, Qt::Key_Right, 41},
        // Rows 3/4 and columns 3/4 lie in different blocks: still neighbours.
        {true, 26, Qt::Key_Down, 35},
        {true, 29, Qt::Key_Right, 30},
        // At the grid's edge the focus stays: no wrap, no jump into the other grid.
        {true, 4, Qt::Key_Up, -1},
        {true, 76, Qt::Key_Down, -1},
        {true, 9, Qt::Key_Left, -1},
        {true, 8, Qt::Key_Right, -1},
        {false, 0, Qt::Key_Left, -1},
        {false, 80, Qt::Key_Right, -1},
    };
    for (const Pfeilfall& f : faelle) {
        QLineEdit* start = Zelle(f.links, f.von);
        start->setFocus();
        QTest::keyClick(start, f.taste);
        EXPECT_EQ(Fokus(), f.nach < 0 ? start : Zelle(f.links, f.nach))
            << (f.links ? "links " : "rechts ") << f.von << " Taste " << f.taste;
    }
}

// Left and Right leave a cell wherever the cursor stands, as Up and Down do, so typing
// after an arrow goes into the neighbour; at the grid's edge the cell selects its text.
TEST_F(Tastatur, LinksUndRechtsGehenImmerZurNachbarzelle) {
    for (bool links : {true, false}) {
        const char* seite = links ? "links" : "rechts";
        auto text = [&](int i) { return links ? form.EinText(i) : form.AusText(i); };
        QTest::mouseClick(Zelle(links, 40), Qt::LeftButton);
        QTest::keyClicks(Fokus(), "5");  // the cursor now stands behind the 5
        QTest::keyClick(Fokus(), Qt::Key_Left);
        ASSERT_EQ(Fokus(), Zelle(links, 39)) << seite;
        QTest::keyClicks(Fokus(), "4");
        QTest::keyClick(Fokus(), Qt::Key_Right);
        ASSERT_EQ(Fokus(), Zelle(links, 40)) << seite;
        QTest::keyClicks(Fokus(), "6");
        EXPECT_EQ(text(39), "4") << seite;
        EXPECT_EQ(text(40), "6") << seite;

        // At the left edge the cell stays and selects its text: the next digit replaces.
        QTest::mouseClick(Zelle(links, 36), Qt::LeftButton);
        QTest::keyClicks(Fokus(), "5");
        QTest::keyClick(Fokus(), Qt::Key_Left);
        EXPECT_EQ(Fokus(), Zelle(links, 36)) << seite;
        EXPECT_EQ(Zelle(links, 36)->selectedText(), "5") << seite;
        QTest::keyClicks(Fokus(), "3");
        EXPECT_EQ(text(36), "3") << seite;
    }

    // Inside a longer text the arrows leave the cell all the same; the text stays.
    form.AusTextSetzen(41, "abc");
    fenster.Spiegeln();
    QLineEdit* feld = Zelle(false, 41);
    for (auto [taste, nach] : {std::pair{Qt::Key_Left, 40}, std::pair{Qt::Key_Right, 42}}) {
        feld->setFocus();
        feld->setCursorPosition(1);
        QTest::keyClick(feld, taste);
        EXPECT_EQ(Fokus(), Zelle(false, nach));
        EXPECT_EQ(form.AusText(41), "abc");
    }

    // Shift with an arrow selects, as always; it never leaves the cell.
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Home);
    QTest::keyClick(feld, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(feld->selectedText(), "a");
    QTest::keyClick(feld, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(feld, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), feld);
}

// A digit typed into a cell that holds one digit (blanks aside) replaces it, wherever
// the cursor stands; anything else is typed as in any text box.
struct Tippfall {
    bool links;
    const char* vorher;
    bool cursorVorne;  // Home before typing; otherwise End
    const char* getippt;
    const char* nachher;
};

TEST_F(Tastatur, EineZifferErsetztDieEinzigeZifferDerZelle) {
    const Tippfall faelle[] = {
        {true, "5", false, "4", "4"},     {true, "5", true, "4", "4"},
        {true, " 5 ", false, "7", "7"},   {true, "0", false, "6", "6"},
        {true, "", false, "12", "2"},     {true, "2", false, ".5", "2.5"},
        {true, "-", false, "3", "-3"},    {true, "9.", false, "2", ""},  // 9.2 is above 9: removed
        {true, "5", false, "x", "5x"},    {false, "5", false, "4", "4"},
        {false, "12", false, "3", "123"},  // the right grid keeps any text; only one digit is replaced
    };
    for (const Tippfall& f : faelle) {
        const int i = 20;
        if (f.links)
            form.EinTextSetzen(i, f.vorher);
        else
            form.AusTextSetzen(i, f.vorher);
        fenster.Spiegeln();
        QLineEdit* feld = Zelle(f.links, i);
        feld->setFocus();
        QTest::keyClick(feld, f.cursorVorne ? Qt::Key_Home : Qt::Key_End);
        QTest::keyClicks(feld, f.getippt);
        const std::string wo =
            std::string(f.links ? "links " : "rechts ") + "\"" + f.vorher + "\" + " + f.getippt;
        EXPECT_EQ(feld->text(), f.nachher) << wo;
        EXPECT_EQ(f.links ? form.EinText(i) : form.AusText(i), f.nachher) << wo;
    }
}

// The value rule still holds for every text that is not typed key by key: "12" pasted is removed.
TEST_F(Tastatur, EingefuegteZahlUeber9VerschwindetWeiterhin) {
    QLineEdit* feld = Zelle(true, 30);
    QApplication::clipboard()->setText(QStringLiteral("12"));
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), "");
    EXPECT_EQ(form.EinText(30), "");
    QApplication::clipboard()->setText(QStringLiteral("8"));
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.EinText(30), "8");
}

TEST_F(Tastatur, EnterDruecktDenKnopfMitDemFokus) {
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        Knopf_(Knopf::cmdLeer)->setFocus();
        QTest::keyClick(Knopf_(Knopf::cmdLeer), Qt::Key_Space);  // an empty board first, by Space
        EXPECT_TRUE(form.AusBelegt().leer());
        Knopf_(Knopf::cmdTestdaten)->setFocus();
        QTest::keyClick(Knopf_(Knopf::cmdTestdaten), taste,
                        taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(form.AusBelegt().anzahl(), 21) << taste;
        EXPECT_EQ(fenster.AusSudoku(0)->text(), "1");
        EXPECT_EQ(Fokus(), Knopf_(Knopf::cmdTestdaten));
    }
}

// A key held down on a focused button presses it once, however long the keyboard's
// auto-repeat goes on: holding Enter on "Erstellen" makes one puzzle, not one a repeat.
// X11 repeats a held key as pairs of release and press, each marked as a repeat.
struct Haltefall {
    Knopf knopf;
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
};

TEST_F(Tastatur, GehalteneTasteDruecktDenKnopfEinmal) {
    const Haltefall faelle[] = {
        {Knopf::cmdErstellen, Qt::Key_Return, Qt::NoModifier},
        {Knopf::cmdErstellen, Qt::Key_Enter, Qt::KeypadModifier},
        {Knopf::cmdTestdaten, Qt::Key_Return, Qt::NoModifier},
        {Knopf::cmdTestdaten, Qt::Key_Space, Qt::NoModifier},
    };
    for (const Haltefall& f : faelle) {
        QPushButton* knopf = Knopf_(f.knopf);
        int klicks = 0;
        auto verbindung = QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
        knopf->setFocus();
        auto senden = [&](QEvent::Type art, bool wiederholt) {
            QKeyEvent taste(art, f.taste, f.mod, f.taste == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                            wiederholt);
            QApplication::sendEvent(knopf, &taste);
        };
        senden(QEvent::KeyPress, false);
        for (int k = 0; k < 5; ++k) {
            senden(QEvent::KeyRelease, true);
            senden(QEvent::KeyPress, true);
        }
        senden(QEvent::KeyRelease, false);
        QObject::disconnect(verbindung);
        EXPECT_EQ(klicks, 1) << "Knopf " << static_cast<int>(f.knopf) << " Taste " << f.taste;
    }
}

// Enter in a cell does what it did before: nothing reaches a button.
TEST_F(Tastatur, EnterInEinerZelleDruecktKeinenKnopf) {
    Zelle(true, 0)->setFocus();
    QTest::keyClick(Zelle(true, 0), Qt::Key_Return);
    EXPECT_TRUE(form.AusBelegt().leer());
    EXPECT_EQ(Fokus(), Zelle(true, 0));
}

// A stand-in for a solver run that goes on until it is cancelled (the real solvers
// end at once on most boards): it processes events at every step, as they do.
int laufSchritte = 0;
void LaufBisZumAbbruch(frmSudoku& f) {
    f.Abbruch = 0;
    f.cmdAbbruchZeigen(true);
    for (laufSchritte = 1; laufSchritte <= 200000; ++laufSchritte) {
        f.plattform().EreignisseVerarbeiten();
        if (f.Abbruch == -1) return;
    }
    f.cmdAbbruchZeigen(false);
    f.lblZeitSetzen("kein Abbruch");
}

class TastaturImLauf : public Tastatur {
   protected:
    void SetUp() override {
        Tastatur::SetUp();
        form.ReaktionSetzen(Knopf::Command2, LaufBisZumAbbruch);
    }
    // Starts the run with `starten` and, once it runs, does `imLauf` a few steps in.
    void Lauf(std::function<void()> starten, std::function<void()> imLauf) {
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(Knopf_(Knopf::cmdAbbruch)->isVisible());
            imLauf();
        });
        starten();
    }
};

TEST_F(TastaturImLauf, EscDruecktAbbrechen) {
    Knopf_(Knopf::Command2)->setFocus();
    Lauf([&] { QTest::keyClick(Knopf_(Knopf::Command2), Qt::Key_Return); },
         [&] { QTest::keyClick(Fokus(), Qt::Key_Escape); });
    EXPECT_LT(laufSchritte, 200000);
    EXPECT_EQ(fenster.lblZeit()->text(), "Lösung abgebrochen");
    EXPECT_FALSE(Knopf_(Knopf::cmdAbbruch)->isVisible());
}

// Without a run, Esc is the key it always was: in a cell it changes nothing.
TEST_F(Tastatur, EscOhneLaufTutNichts) {
    form.EinTextSetzen(0, "4");
    form.lblZeitSetzen("Lösung nach: 00:00:01");
    fenster.Spiegeln();
    Zelle(true, 0)->setFocus();
    QTest::keyClick(Zelle(true, 0), Qt::Key_Escape);
    EXPECT_EQ(form.EinText(0), "4");
    EXPECT_EQ(fenster.lblZeit()->text(), "Lösung nach: 00:00:01");
    EXPECT_EQ(Fokus(), Zelle(true, 0));
}

// However the run is cancelled, the focus ends on the button that started it,
// not on the first cell of the right grid where Qt would put it.
TEST_F(TastaturImLauf, FokusKehrtNachAbbrechenZumStartknopfZurueck) {
    QPushButton* start = Knopf_(Knopf::Command2);
    QPushButton* abbruch = Knopf_(Knopf::cmdAbbruch);
    const std::function<void()> abbrechen[] = {
        [&] { QTest::mouseClick(abbruch, Qt::LeftButton); },
        [&] {
            abbruch->setFocus(Qt::TabFocusReason);
            QTest::keyClick(abbruch, Qt::Key_Space);
        },
        [&] {
            abbruch->setFocus(Qt::TabFocusReason);
            QTest::keyClick(abbruch, Qt::Key_Return);
        },
        [&] { QTest::keyClick(Fokus(), Qt::Key_Escape); },
    };
    for (size_t k = 0; k < std::size(abbrechen); ++k) {
        Zelle(true, 40)->setFocus();
        Lauf([&] { QTest::mouseClick(start, Qt::LeftButton); }, abbrechen[k]);
        EXPECT_FALSE(abbruch->isVisible()) << k;
        EXPECT_EQ(Fokus(), start) << "Fall " << k;
    }
}

// A cell the user went to during the run keeps the focus when Esc cancels it.
TEST_F(TastaturImLauf, FokusBleibtInDerZelleDesLaufs) {
    Lauf([&] { QTest::mouseClick(Knopf_(Knopf::Command2), Qt::LeftButton); },
         [&] {
             QTest::mouseClick(Zelle(true, 5), Qt::LeftButton);
             QTest::keyClick(Fokus(), Qt::Key_Escape);
         });
    EXPECT_EQ(Fokus(), Zelle(true, 5));
}
}  // namespace
