// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt open and save dialogs as FileDialog orders them: title, start folder,
// filters in order with the first selected, the read-only box, the default
// extension, names typed into the name field, and choices the flags forbid
// refused while the dialog stays open. Last, "Speichern" and "Laden" through
// the real dialog on a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "Brett.h"
#include "Brettbefehle.h"
#include "Puzzledatei.h"
#include "QtDateiDialog.h"

namespace {
using namespace std::string_literals;

const std::string kFilter = "SUD-Dateien\0*.sud\0Text-Dateien\0*.txt\0Alle Dateien\0*.*\0"s;

// Types `name` into the dialog's name field, as the user does. The field has the
// focus then, so the dialog does not overwrite it with the files it highlights.
void NameTippen(QFileDialog* dialog, const QString& name) {
    auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(feld, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, name);
}

// The dialog's own "Öffnen"/"Speichern" answer (accept is public on QDialog).
void Bestaetigen(QFileDialog* d) { static_cast<QDialog*>(d)->accept(); }

class QtDateiDialog : public ::testing::Test {
   protected:
    QTemporaryDir ordner;
    QString Pfad(const QString& name) { return ordner.path() + u'/' + name; }
    void Anlegen(const QString& name) {
        QFile datei(Pfad(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }

    DateiDialogAuftrag Auftrag(bool speichern, int32_t flags) {
        DateiDialogAuftrag a;
        a.speichern = speichern;
        a.filter = kFilter;
        a.titel = "Sudoku";
        a.startordner = ordner.path().toStdString();
        a.standardEndung = "sud";
        a.flags = flags;
        return a;
    }

    // Shows the dialog and runs `bedienen` on it once it is open.
    std::optional<std::string> Zeigen(const DateiDialogAuftrag& a,
                                      std::function<void(QFileDialog*)> bedienen) {
        QTimer::singleShot(0, [bedienen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            bedienen(dialog);
        });
        return QtDateiDialogZeigen(nullptr, a);
    }
};

// Closes the message box a refused choice opens, once it is up, and keeps its text.
bool meldungGezeigt = false;
QString meldungText;
void MeldungSchliessen() {
    meldungGezeigt = false;
    meldungText.clear();
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        meldungGezeigt = box != nullptr;
        if (box) meldungText = box->text();
        if (box) box->accept();
    });
}

TEST_F(QtDateiDialog, OeffnenZeigtTitelOrdnerUndFilter) {
    Anlegen("alt.sud");
    auto pfad = Zeigen(Auftrag(false, 6145), [&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Sudoku");
        EXPECT_EQ(d->directory().absolutePath(), ordner.path());
        // Qt itself shows "*.*" as "*", so files without a dot stay visible.
        EXPECT_EQ(d->nameFilters(),
                  QStringList({"SUD-Dateien (*.sud)", "Text-Dateien (*.txt)", "Alle Dateien (*)"}));
        EXPECT_EQ(d->selectedNameFilter(), "SUD-Dateien (*.sud)");
        auto* schreibschutz = d->findChild<QCheckBox*>("Schreibschutz");
        ASSERT_NE(schreibschutz, nullptr);
        EXPECT_TRUE(schreibschutz->isChecked());
        NameTippen(d, "alt.sud");
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("alt.sud").toStdString());
}

TEST_F(QtDateiDialog, OeffnenVerlangtEineVorhandeneDatei) {
    Anlegen("da.sud");
    auto pfad = Zeigen(Auftrag(false, 6145), [&](QFileDialog* d) {
        NameTippen(d, "fehlt.sud");
        MeldungSchliessen();
        Bestaetigen(d);  // refused: the dialog stays open for another choice
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_TRUE(meldungGezeigt);
        NameTippen(d, "da");  // the default extension finds da.sud
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("da.sud").toStdString());
}

// A typed name that exists is opened as it stands; only a name that does not
// exist gets the default extension.
TEST_F(QtDateiDialog, OeffnenNimmtDenNamenWieGetipptWennEsIhnGibt) {
    struct Fall {
        QStringList vorhanden;
        QString getippt, geoeffnet;
    };
    const Fall faelle[] = {
        {{"noext"}, "noext", "noext"},
        {{"noext", "noext.sud"}, "noext", "noext"},
        {{"nur.sud"}, "nur", "nur.sud"},
        {{"rund.sud"}, "rund.sud", "rund.sud"},
    };
    for (const Fall& f : faelle) {
        QTemporaryDir fallordner;
        ordner.swap(fallordner);
        for (const QString& name : f.vorhanden) Anlegen(name);
        auto pfad = Zeigen(Auftrag(false, 6145), [&](QFileDialog* d) {
            d->selectNameFilter(QStringLiteral("Alle Dateien (*)"));
            NameTippen(d, f.getippt);
            MeldungSchliessen();
            Bestaetigen(d);
            if (d->isVisible()) d->reject();  // refused: fail below, not hang
        });
        EXPECT_EQ(pfad, Pfad(f.geoeffnet).toStdString()) << f.getippt.toStdString();
    }
}

TEST_F(QtDateiDialog, SpeichernHaengtDieEndungAn) {
    Anlegen("noext");  // saving never takes the name as typed
    auto pfad = Zeigen(Auftrag(true, 2054), [&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d->findChild<QCheckBox*>("Schreibschutz"), nullptr);
        NameTippen(d, "noext");
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("noext.sud").toStdString());
}

TEST_F(QtDateiDialog, SpeichernVerlangtEinenVorhandenenOrdner) {
    auto pfad = Zeigen(Auftrag(true, 2054), [&](QFileDialog* d) {
        NameTippen(d, Pfad("fehlt/neu.sud"));
        MeldungSchliessen();
        Bestaetigen(d);  // refused: the dialog stays open for another choice
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_TRUE(meldungGezeigt);
        NameTippen(d, "neu");
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("neu.sud").toStdString());
}

// A new name longer than the file system takes (255 bytes, umlauts count two) is
// refused on Return with a German message, and the dialog stays open; Qt alone
// would ignore the key without a word.
TEST_F(QtDateiDialog, ZuLangerNameWirdMitMeldungAbgelehnt) {
    for (const QString& zuLang : {QString(252, u'n'), QString(126, u'\u00E4')}) {
        const QString passt(251, u'n');
        auto pfad = Zeigen(Auftrag(true, 2054), [&](QFileDialog* d) {
            auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            NameTippen(d, QStringLiteral("x"));  // QTest types ASCII only: the rest goes in as pasted
            feld->setText(zuLang);
            MeldungSchliessen();
            QTest::keyClick(feld, Qt::Key_Return);
            EXPECT_NE(d->result(), QDialog::Accepted);
            EXPECT_TRUE(meldungGezeigt);
            EXPECT_EQ(meldungText,
                      QStringLiteral("Der Dateiname ist zu lang: erlaubt sind höchstens 255 Bytes, "
                                     "dieser hat 256.\n") +
                          zuLang + QStringLiteral(".sud"));
            NameTippen(d, passt);
            QTest::keyClick(feld, Qt::Key_Return);
            if (d->isVisible()) d->reject();  // refused: fail below, not hang
        });
        EXPECT_EQ(pfad, Pfad(passt + QStringLiteral(".sud")).toStdString());
    }
}

TEST_F(QtDateiDialog, AbbrechenGibtNichts) {
    auto pfad = Zeigen(Auftrag(true, 2054), [](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(pfad, std::nullopt);
}

// The fake platform, but with the real dialog.
struct DialogPlattform : FakePlattform {
    std::optional<std::string> DateiDialog(const DateiDialogAuftrag& a) override {
        dialogAuftraege.push_back(a);
        return QtDateiDialogZeigen(nullptr, a);
    }
};

// Runs `tun` on the file dialog once it is open.
void ImDialog(std::function<void(QFileDialog*)> tun) {
    QTimer::singleShot(0, [tun] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        tun(dialog);
    });
}

TEST_F(QtDateiDialog, SpeichernUndLadenDurchDenDialog) {
    DialogPlattform plattform;
    plattform.OrdnerSetzen(ordner.path().toStdString());
    frmSudoku form(plattform);
    form.Form_Load();
    cmdTestdaten_Click(form);
    std::string puzzle = LinksLesen(form);

    ImDialog([](QFileDialog* d) {
        NameTippen(d, "rund");
        Bestaetigen(d);
    });
    cmdSpeichern_Click(form);
    QFileInfo datei(Pfad("rund.sud"));
    ASSERT_TRUE(datei.exists());
    EXPECT_EQ(datei.size(), 405);

    cmdLeer_Click(form);
    ImDialog([](QFileDialog* d) {
        NameTippen(d, "rund");
        Bestaetigen(d);
    });
    cmdLaden_Click(form);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(form.AusText(0), " 1 ");
    for (int i = 0; i < 81; ++i) EXPECT_EQ(form.EinWert(i), puzzle[i] == '.' ? 0 : puzzle[i] - '0') << i;
}
}  // namespace
