// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform inside a running reaction: events are handled once per slice,
// the window shows a solver's partial grid, "Abbrechen" and closing the window
// reach a running loop; message boxes and folders as the program sees them; notes
// in the window title and the busy pointer while a viewer starts.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <iterator>

#include "Ereignistabelle.h"
#include "QtFenster.h"

namespace {
TEST(QtPlattformScheibe, VerarbeitetErstNachAblaufDerScheibe) {
    QtPlattform lang(60'000);
    int vorher = 0, gelaufen = 0;
    lang.FensterSetzen(nullptr, [&] { ++vorher; });
    QTimer::singleShot(0, [&] { ++gelaufen; });
    for (int k = 0; k < 100; ++k) lang.EreignisseVerarbeiten();
    EXPECT_EQ(gelaufen, 0);  // the first slice has not ended yet
    EXPECT_EQ(vorher, 0);

    QtPlattform kurz(1);
    kurz.FensterSetzen(nullptr, [&] { ++vorher; });
    QTest::qSleep(5);
    for (int k = 0; k < 16; ++k) kurz.EreignisseVerarbeiten();  // the clock is read at every 16th call
    EXPECT_EQ(gelaufen, 1);
    EXPECT_EQ(vorher, 1);  // the widgets are brought up to date before each processing

    QTimer::singleShot(0, [&] { ++gelaufen; });
    QtPlattform sofort(0);
    sofort.EreignisseVerarbeiten();
    EXPECT_EQ(gelaufen, 2);

    // A pause of the guide's searches, each after dozens of nodes, reads the clock at once:
    // sixteen of them could otherwise keep the window waiting for milliseconds past its slice.
    QtPlattform suche(1);
    suche.FensterSetzen(nullptr, [] {});
    QTimer::singleShot(0, [&] { ++gelaufen; });
    QTest::qSleep(5);
    suche.EreignisseNachSucheVerarbeiten();
    EXPECT_EQ(gelaufen, 3);
}

// A stand-in for a solver: writes digits step by step and processes events after each,
// stopping when the cancel flag is set. Records what the window showed meanwhile.
int schritte = 0;
QString gezeigtWaehrendDesLaufs;
SudokuFenster* laufenderFenster = nullptr;
void Loesen(frmSudoku& f) {
    f.Abbruch = 0;
    f.cmdAbbruchZeigen(true);
    for (schritte = 1; schritte <= 1000; ++schritte) {
        f.EinTextSetzen(schritte % 81, std::to_string(schritte % 9 + 1));
        f.plattform().EreignisseVerarbeiten();
        if (schritte == 1) gezeigtWaehrendDesLaufs = laufenderFenster->EinSudoku(1)->text();
        if (f.Abbruch == -1) return;
    }
}
void Abbrechen(frmSudoku& f) {
    f.Abbruch = -1;
    f.cmdAbbruchZeigen(false);
}

class QtLauf : public QtFenster {
   protected:
    void SetUp() override {
        QtFenster::SetUp();
        laufenderFenster = &fenster;
        form.ReaktionSetzen(Knopf::Command2, Loesen);
        form.ReaktionSetzen(Knopf::cmdAbbruch, Abbrechen);
    }
};

TEST_F(QtLauf, FensterZeigtDenStandWaehrendDesLaufs) {
    QTimer::singleShot(0,
                       [&] { QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdAbbruch), Qt::LeftButton); });
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::Command2), Qt::LeftButton);
    EXPECT_EQ(gezeigtWaehrendDesLaufs, "2");
    EXPECT_LE(schritte, 2);  // "Abbrechen" was handled within the first processing
    EXPECT_FALSE(fenster.Schaltflaeche(Knopf::cmdAbbruch)->isVisible());
}

TEST_F(QtLauf, SchliessenBeendetEinenLaufendenLauf) {
    QTimer::singleShot(0, [&] { fenster.close(); });
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::Command2), Qt::LeftButton);
    EXPECT_LE(schritte, 2);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(plattform.Angehalten());

    // A run started later (as the generator starts the search) stops at its first step,
    // and no event is handled any more.
    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    Loesen(form);
    EXPECT_EQ(schritte, 1);
    EXPECT_FALSE(gelaufen);
    QCoreApplication::processEvents();  // let the queued call go before the next test
}

struct MeldungsFall {
    MeldungsSymbol symbol;
    QMessageBox::Icon icon;
};

TEST_F(QtFenster, MeldungIstModalMitTitelTextUndSymbol) {
    for (MeldungsFall fall : {MeldungsFall{MeldungsSymbol::Fehler, QMessageBox::Critical},
                              MeldungsFall{MeldungsSymbol::Keines, QMessageBox::NoIcon}}) {
        QString titel, text;
        QMessageBox::Icon icon{};
        QWidget* besitzer = nullptr;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            titel = box->windowTitle();
            text = box->text();
            icon = box->icon();
            besitzer = box->parentWidget();
            box->accept();
        });
        plattform.Meldung("Datei nicht lesbar: Ä.sud", "Error_ShowOpennd Sub", fall.symbol);
        EXPECT_EQ(titel, "Error_ShowOpennd Sub");
        EXPECT_EQ(text, QString::fromUtf8("Datei nicht lesbar: Ä.sud"));
        EXPECT_EQ(icon, fall.icon);
        EXPECT_EQ(besitzer, &fenster);
    }
}

// After a message box or a file dialog the window is the active one again, so a screen
// reader goes on following it, also where no window manager hands the activation back.
TEST_F(QtFenster, NachMeldungUndDialogIstDasFensterWiederAktiv) {
    const std::function<void()> zeigen[] = {
        [&] { plattform.Meldung("Datei nicht lesbar", "Sudoku", MeldungsSymbol::Fehler); },
        [&] {
            DateiDialogAuftrag auftrag;
            auftrag.titel = "Datei öffnen";
            auftrag.startordner = QDir::tempPath().toStdString();
            plattform.DateiDialog(auftrag);
        },
    };
    for (size_t k = 0; k < std::size(zeigen); ++k) {
        QWidget* offen = nullptr;
        QTimer::singleShot(0, [&] {
            offen = QApplication::activeModalWidget();
            if (offen) offen->close();
        });
        zeigen[k]();
        ASSERT_NE(offen, nullptr) << k;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenster; }, 1000))
            << "Fall " << k << ": aktiv ist " << QApplication::activeWindow();
    }
}

TEST_F(QtFenster, OrdnerUndFensterhandle) {
    QString programm = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    EXPECT_EQ(plattform.Programmordner(), QFileInfo(programm).absolutePath().toStdString());
    EXPECT_EQ(plattform.Arbeitsordner(), QDir::currentPath().toStdString());
    // The user's own folders lie below the home folder, the data folder named after the program.
    std::string heim = plattform.Heimordner();
    EXPECT_TRUE(plattform.Dokumentordner().starts_with(heim + "/")) << plattform.Dokumentordner();
    EXPECT_TRUE(plattform.Datenordner().starts_with(heim + "/")) << plattform.Datenordner();
    EXPECT_EQ(QFileInfo(QString::fromStdString(plattform.Datenordner())).fileName(),
              QCoreApplication::applicationName());
    EXPECT_NE(plattform.Fensterhandle(), 0);
    int32_t jetzt = plattform.Tageszeit();
    EXPECT_GE(jetzt, 0);
    EXPECT_LT(jetzt, 86400);
}
// A note stands in front of the window's name until the board changes, whatever time
// passes; a second note replaces the first. lblZeit keeps its text throughout.
TEST_F(QtFenster, HinweisBleibtBisSichDasBrettAendert) {
    EreignistabelleVerdrahten(form);
    const QString name = QStringLiteral("Sudoku");
    EXPECT_EQ(fenster.windowTitle(), name);
    form.lblZeitSetzen("Lösung nach: 00:00:01");
    fenster.Spiegeln();
    plattform.Hinweis("Gespeichert: erstes.sud");
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Gespeichert: erstes.sud – Sudoku"));
    plattform.Hinweis("Gespeichert: Rätsel.sud");
    const QString zweiter = QString::fromUtf8("Gespeichert: Rätsel.sud – Sudoku");
    EXPECT_EQ(fenster.windowTitle(), zweiter);
    form.lblZeitSetzen("");  // a change beside the board leaves the note
    fenster.Spiegeln();
    QTest::qWait(50);
    EXPECT_EQ(fenster.windowTitle(), zweiter);

    // A key typed into either grid ends it.
    for (QLineEdit* zelle : {fenster.EinSudoku(3), fenster.AusSudoku(3)}) {
        plattform.Hinweis("Ausgegeben: /tmp/sudoku.htm");
        EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Ausgegeben: /tmp/sudoku.htm – Sudoku"));
        QTest::keyClicks(zelle, "7");
        EXPECT_EQ(fenster.windowTitle(), name) << zelle->accessibleName().toStdString();
    }

    // A note given after the command changed the board stays; the next command's change ends it.
    form.ReaktionSetzen(Knopf::cmdLaden, [](frmSudoku& f) {
        f.AusTextSetzen(0, "5");
        f.plattform().Hinweis("Geladen: raetsel.sud");
    });
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdLaden), Qt::LeftButton);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Geladen: raetsel.sud – Sudoku"));
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdLeer), Qt::LeftButton);
    EXPECT_EQ(fenster.windowTitle(), name);
}

// While a viewer starts, the pointer is busy: until the time is up, or until the
// program loses the focus (to the viewer's window). A second start waits anew and
// does not stack a second pointer, which one end would not take away.
TEST_F(QtFenster, ZeigerArbeitetWaehrendDerBetrachterStartet) {
    auto frei = [] { return QGuiApplication::overrideCursor() == nullptr; };
    ASSERT_TRUE(frei());
    plattform.StartDauerSetzen(20);
    plattform.StartZeigen();
    ASSERT_FALSE(frei());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    plattform.StartZeigen();
    EXPECT_TRUE(QTest::qWaitFor(frei, 5000));
    EXPECT_FALSE(plattform.StartZeigt());

    plattform.StartDauerSetzen(60'000);
    plattform.StartZeigen();
    ASSERT_FALSE(frei());
    // What Qt says when the viewer's window takes the focus (the offscreen platform has no other window).
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(frei());
    EXPECT_FALSE(plattform.StartZeigt());
}

}  // namespace
