// The Qt open and save dialogs as FileDialog orders them: title, start folder,
// filters in order with the first selected, the read-only box, the default
// extension, and choices the flags forbid refused while the dialog stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "QtDateiDialog.h"

namespace {
using namespace std::string_literals;

const std::string kFilter = "SUD-Dateien\0*.sud\0Text-Dateien\0*.txt\0Alle Dateien\0*.*\0"s;

class QtDateiDialog : public ::testing::Test {
   protected:
    QTemporaryDir ordner;
    QString Pfad(const char* name) { return ordner.path() + u'/' + QString::fromUtf8(name); }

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

// The dialog's own "Öffnen"/"Speichern" answer (accept is public on QDialog).
void Bestaetigen(QFileDialog* d) { static_cast<QDialog*>(d)->accept(); }

// Closes the message box a refused choice opens, once it is up.
bool meldungGezeigt = false;
void MeldungSchliessen() {
    meldungGezeigt = false;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        meldungGezeigt = box != nullptr;
        if (box) box->accept();
    });
}

TEST_F(QtDateiDialog, OeffnenZeigtTitelOrdnerUndFilter) {
    QFile datei(Pfad("alt.sud"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    auto pfad = Zeigen(Auftrag(false, 6145), [&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Sudoku");
        EXPECT_EQ(d->directory().absolutePath(), ordner.path());
        EXPECT_EQ(d->nameFilters(),
                  QStringList({"SUD-Dateien (*.sud)", "Text-Dateien (*.txt)", "Alle Dateien (*)"}));
        EXPECT_EQ(d->selectedNameFilter(), "SUD-Dateien (*.sud)");
        auto* schreibschutz = d->findChild<QCheckBox*>("Schreibschutz");
        ASSERT_NE(schreibschutz, nullptr);
        EXPECT_TRUE(schreibschutz->isChecked());
        d->selectFile("alt.sud");
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("alt.sud").toStdString());
}

TEST_F(QtDateiDialog, OeffnenVerlangtEineVorhandeneDatei) {
    QFile datei(Pfad("da.sud"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    auto pfad = Zeigen(Auftrag(false, 6145), [&](QFileDialog* d) {
        d->selectFile("fehlt.sud");
        MeldungSchliessen();
        Bestaetigen(d);  // refused: the dialog stays open for another choice
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_TRUE(meldungGezeigt);
        d->selectFile("da.sud");
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("da.sud").toStdString());
}

TEST_F(QtDateiDialog, SpeichernHaengtDieEndungAn) {
    auto pfad = Zeigen(Auftrag(true, 2054), [&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d->findChild<QCheckBox*>("Schreibschutz"), nullptr);
        d->selectFile("neu");
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("neu.sud").toStdString());
}

TEST_F(QtDateiDialog, SpeichernVerlangtEinenVorhandenenOrdner) {
    auto pfad = Zeigen(Auftrag(true, 2054), [&](QFileDialog* d) {
        d->selectFile(Pfad("fehlt/neu.sud"));
        MeldungSchliessen();
        Bestaetigen(d);  // refused: the dialog stays open for another choice
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_TRUE(meldungGezeigt);
        d->selectFile(Pfad("neu.sud"));
        Bestaetigen(d);
    });
    EXPECT_EQ(pfad, Pfad("neu.sud").toStdString());
}

TEST_F(QtDateiDialog, AbbrechenGibtNichts) {
    auto pfad = Zeigen(Auftrag(true, 2054), [](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(pfad, std::nullopt);
}
}  // namespace
