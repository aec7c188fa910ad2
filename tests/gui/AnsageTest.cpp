// SPDX-License-Identifier: GPL-3.0-or-later
// What the window announces to a screen reader after the user's keys and clicks,
// through the real widgets and the event table, read off the announcement widget
// (Ansage.h) as the accessibility bus sees it. The journey "orca" hears the same
// from Orca itself.
#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "Ansage.h"
#include "Ereignistabelle.h"
#include "QtFenster.h"

namespace {

const std::string kNichts = "(nichts)";

class Ansagen : public QtFenster {
   protected:
    void SetUp() override {
        QtFenster::SetUp();
        EreignistabelleVerdrahten(form);
        fenster.Ansager()->PauseSetzen(0);
    }

    // What one action makes the window announce (UTF-8): one announcement, or kNichts.
    std::string Gesagt(const std::function<void()>& tun) {
        const int vorher = fenster.Ansager()->Anzahl();
        tun();
        QTest::qWait(30);  // the pause, and a little more
        const int neu = fenster.Ansager()->Anzahl() - vorher;
        EXPECT_LE(neu, 1) << "one action, one announcement";
        return neu == 0 ? kNichts : fenster.Ansager()->Zuletzt().toStdString();
    }
    std::string Getippt(int zelle, const char* tasten) {
        return Gesagt([&] { QTest::keyClicks(fenster.EinSudoku(zelle), tasten); });
    }
    std::string Geklickt(Knopf knopf) {
        return Gesagt([&] { QTest::mouseClick(fenster.Schaltflaeche(knopf), Qt::LeftButton); });
    }
};

TEST_F(Ansagen, TastenSagenWelcheEinheitenSichWieAendern) {
    EXPECT_EQ(Getippt(0, "5"), "Alle Zeilen, Spalten und Blöcke unvollständig");
    EXPECT_EQ(Getippt(1, "5"), "Zeile 1 und Block 1: doppelte Ziffer");
    EXPECT_EQ(Getippt(50, "7"), kNichts);  // no light changes
    EXPECT_EQ(Gesagt([&] { QTest::keyClick(fenster.EinSudoku(1), Qt::Key_Backspace); }),
              "Zeile 1 und Block 1 unvollständig");
    EXPECT_EQ(Getippt(40, "9.2"), "9.2 entfernt, größer als 9");
    EXPECT_EQ(Getippt(41, "1e1"), "1e1 entfernt, größer als 9");
    EXPECT_EQ(Gesagt([&] { QTest::keyClicks(fenster.AusSudoku(3), "4"); }),
              kNichts);  // the right grid has no lights

    // Row 4 complete: the keys typed one after the other make one announcement.
    EXPECT_EQ(Gesagt([&] {
                  for (int k = 0; k < 9; ++k)
                      QTest::keyClicks(fenster.EinSudoku(27 + k), QByteArray::number(k + 1));
              }),
              "Zeile 4 vollständig");
    // A digit typed and taken back before the pause ends says nothing.
    EXPECT_EQ(Gesagt([&] {
                  QTest::keyClicks(fenster.EinSudoku(2), "5");
                  QTest::keyClick(fenster.EinSudoku(2), Qt::Key_Backspace);
              }),
              kNichts);
}

TEST_F(Ansagen, AbgehakteKontrolleSchweigtBisSieWiederAnIst) {
    Getippt(0, "5");
    EXPECT_EQ(Gesagt([&] { QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton); }), kNichts);
    EXPECT_EQ(Getippt(1, "5"), kNichts);  // the lights stand still
    EXPECT_EQ(Gesagt([&] { QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton); }),
              "Zeile 1 und Block 1: doppelte Ziffer");
}

// Every command that ends with a status text or changes the board makes one
// announcement: its result, the status line it wrote, and the lights it changed.
TEST_F(Ansagen, BefehleSagenIhrErgebnis) {
    struct Schritt {
        Knopf knopf;
        const char* satz;  // a pattern of the whole announcement
    };
    const Schritt schritte[] = {
        {Knopf::cmdTestdaten,
         "Testrätsel geladen, 21 Vorgaben\\. Alle Zeilen, Spalten und Blöcke unvollständig"},
        {Knopf::Command2, "Lösung nach: 00:00:0\\d\\. Alle Zeilen, Spalten und Blöcke vollständig"},
        {Knopf::Command2, "Fehlerhafte Daten"},  // the grid is full: no candidate anywhere
        {Knopf::Command6, "Abbruch bei zweiter Prüfung -2\\. Zeile 1, Spalte 2 und Block 1 unvollständig"},
        {Knopf::cmdAbbruch, "Lösung abgebrochen"},  // still shown after that end
        {Knopf::cmdAusEin,
         "Ins linke Gitter kopiert, 21 Vorgaben\\. 8 Zeilen, 8 Spalten und 8 Blöcke unvollständig"},
        {Knopf::cmdLeer, "Beide Gitter geleert"},  // the lights stay yellow
        {Knopf::Command6, "Lösung nach: 00:00:0\\d\\. Alle Zeilen, Spalten und Blöcke vollständig"},
        {Knopf::Command6, "Abbruch bei erster Prüfung -2\\. Zeile 1, Spalte 1 und Block 1 unvollständig"},
        {Knopf::Command1, "Ins rechte Gitter gespiegelt"},
        {Knopf::cmdEinAus, "Ins rechte Gitter kopiert, 80 Vorgaben"},
        {Knopf::cmdErstellen, "Neues Rätsel, 30 Vorgaben(\\. .*)?"},
    };
    for (const Schritt& s : schritte) {
        std::string gesagt = Geklickt(s.knopf);
        QRegularExpression muster(QRegularExpression::anchoredPattern(QString::fromUtf8(s.satz)));
        EXPECT_TRUE(muster.match(QString::fromStdString(gesagt)).hasMatch())
            << "Knopf " << static_cast<int>(s.knopf) << ": " << s.satz << "\n  gesagt: " << gesagt;
    }
}

// A solver checks the box at its end: when the user had unchecked it, that is said,
// after the status line and before the lights it brings up to date.
TEST_F(Ansagen, LoeserSagenDassSieDieKontrolleWiederAnschalten) {
    Geklickt(Knopf::cmdTestdaten);
    struct Schritt {
        std::function<void()> tun;
        const char* satz;  // a pattern of the whole announcement, or kNichts
    };
    auto haken = [&] { QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton); };
    auto knopf = [&](Knopf k) {
        return [&, k] { QTest::mouseClick(fenster.Schaltflaeche(k), Qt::LeftButton); };
    };
    const Schritt schritte[] = {
        {haken, "\\(nichts\\)"},  // the reader says the box's own state
        {knopf(Knopf::Command6),
         "Lösung nach: 00:00:0\\d\\. Direkter Eingabetest wieder an\\. Alle Zeilen, Spalten und Blöcke "
         "vollständig"},
        {knopf(Knopf::Command2), "Fehlerhafte Daten"},  // checked before and after: nothing to add
        {haken, "\\(nichts\\)"},
        {knopf(Knopf::Command2), "Fehlerhafte Daten\\. Direkter Eingabetest wieder an"},
    };
    for (const Schritt& s : schritte) {
        std::string gesagt = Gesagt(s.tun);
        QRegularExpression muster(QRegularExpression::anchoredPattern(QString::fromUtf8(s.satz)));
        EXPECT_TRUE(muster.match(QString::fromStdString(gesagt)).hasMatch())
            << s.satz << "\n  gesagt: " << gesagt;
    }
    EXPECT_EQ(form.chkPruefen(), 1);
}

// A stand-in for a long run: it processes events until it is cancelled, with the box
// unchecked as the solvers do (the real ones end at once on most boards).
void LangerLauf(frmSudoku& f) {
    f.Abbruch = 0;
    f.cmdAbbruchZeigen(true);
    f.chkPruefenSetzen(0);
    QElapsedTimer uhr;
    uhr.start();
    while (f.Abbruch != -1 && uhr.elapsed() < 10'000) f.plattform().EreignisseVerarbeiten();
}

// A run that goes on says so while it runs, with how to stop it, once; its end follows
// as usual, with the box it left unchecked. A run that ends at once says only its end.
TEST_F(Ansagen, LangerLaufSagtWieManIhnAnhaelt) {
    form.ReaktionSetzen(Knopf::Command2, LangerLauf);
    fenster.Ansager()->LaufMomentSetzen(100);
    Ansage* ansage = fenster.Ansager();
    const int vorher = ansage->Anzahl();
    QString imLauf;
    int gesagtImLauf = -1;
    QTimer::singleShot(400, [&] {
        imLauf = ansage->Zuletzt();
        gesagtImLauf = ansage->Anzahl() - vorher;
        QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdAbbruch), Qt::LeftButton);
    });
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::Command2), Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_EQ(imLauf, QString::fromUtf8("Läuft noch. Anhalten mit Esc oder dem Knopf Abbrechen"));
    EXPECT_EQ(gesagtImLauf, 1);
    EXPECT_EQ(ansage->Anzahl() - vorher, 2);
    EXPECT_EQ(ansage->Zuletzt(), QString::fromUtf8("Lösung abgebrochen. Direkter Eingabetest aus"));

    // "Probieren" may end with "Abbrechen" still showing: nothing runs then, nothing is said.
    form.ReaktionSetzen(Knopf::Command6, [](frmSudoku& f) {
        f.cmdAbbruchZeigen(true);
        f.plattform().EreignisseVerarbeiten();
        f.lblZeitSetzen("stehen gelassen");
    });
    EXPECT_EQ(Gesagt([&] {
                  QTest::mouseClick(fenster.Schaltflaeche(Knopf::Command6), Qt::LeftButton);
                  QTest::qWait(200);
              }),
              "stehen gelassen");
    // A run started while it shows is said all the same.
    const int davor = ansage->Anzahl();
    imLauf.clear();
    QTimer::singleShot(400, [&] {
        imLauf = ansage->Zuletzt();
        QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdAbbruch), Qt::LeftButton);
    });
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::Command2), Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_EQ(imLauf, QString::fromUtf8("Läuft noch. Anhalten mit Esc oder dem Knopf Abbrechen"));
    EXPECT_EQ(ansage->Anzahl() - davor, 2);

    form.ReaktionSetzen(Knopf::Command2, [](frmSudoku& f) {  // shows "Abbrechen" and hides it at once
        f.cmdAbbruchZeigen(true);
        f.plattform().EreignisseVerarbeiten();
        f.cmdAbbruchZeigen(false);
        f.lblZeitSetzen("fertig");
    });
    EXPECT_EQ(Gesagt([&] {
                  QTest::mouseClick(fenster.Schaltflaeche(Knopf::Command2), Qt::LeftButton);
                  QTest::qWait(200);  // longer than the moment: a stopped timer stays quiet
              }),
              "fertig");
}

TEST_F(Ansagen, FehlerDerLoeserWerdenGesagt) {
    Getippt(0, "1");  // a digit in the left grid only: the candidate search finds no candidate for it
    EXPECT_EQ(Geklickt(Knopf::Command2), "Fehlerhafte Daten");
    form.AusTextSetzen(5, "40000");  // a given no 16 bits hold
    fenster.Spiegeln();
    EXPECT_EQ(Geklickt(Knopf::Command6), "Fehlerhafte Daten");
}

// A note of the platform, such as the saved-file confirmation, is said as well.
TEST_F(Ansagen, HinweiseWerdenGesagt) {
    EXPECT_EQ(Gesagt([&] { plattform.Hinweis("Gespeichert: raetsel.sud"); }), "Gespeichert: raetsel.sud");
}

// The announcement is a notification on the accessibility bus, and nothing on the screen.
TEST_F(Ansagen, AnsageIstHoerbarAberUnsichtbar) {
    QImage vorher = fenster.grab().toImage();
    Getippt(0, "5");
    QImage mitFuenf = fenster.grab().toImage();
    Gesagt([&] { plattform.Hinweis("Gespeichert: raetsel.sud"); });

    Ansage* ansage = fenster.Ansager();
    ASSERT_TRUE(ansage->isVisible());
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(ansage);
    EXPECT_EQ(schnittstelle->role(), QAccessible::Notification);
    EXPECT_EQ(schnittstelle->text(QAccessible::Name), QStringLiteral("Gespeichert: raetsel.sud"));
    EXPECT_EQ(fenster.grab().toImage(), mitFuenf) << "the shown announcement changed pixels";
    EXPECT_NE(mitFuenf, vorher);  // the comparison can see a change: the 5 and the lights
    EXPECT_EQ(fenster.childAt(ansage->geometry().center()), nullptr) << "it takes clicks";
    EXPECT_FALSE(ansage->focusPolicy() & Qt::TabFocus);
}

}  // namespace
