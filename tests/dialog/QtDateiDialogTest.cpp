// The real QFileDialog behind QtDateiDialogZeigen, on the offscreen platform: a
// timer finds the open modal dialog, types a name as the user would and accepts.
// Also "Speichern" and "Laden" through it, end to end on a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "Brett.h"
#include "Brettbefehle.h"
#include "Puzzledatei.h"
#include "QtDateiDialog.h"

using namespace std::string_literals;

namespace {

// Runs `tun` on the next modal widget of type T once it is shown; gives up after ~5 s.
template <class T>
void BeimNaechstenModalen(std::function<void(T*)> tun, int versuche = 500) {
    QTimer::singleShot(10, [tun, versuche] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) return tun(w);
        if (versuche > 0) return BeimNaechstenModalen<T>(tun, versuche - 1);
        ADD_FAILURE() << "no modal dialog appeared";
    });
}

// Types `name` into the dialog's name field and presses its OK button.
void NameEingeben(QFileDialog* dialog, const QString& name) {
    auto* feld = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(feld, nullptr);
    feld->setText(name);
    QMetaObject::invokeMethod(dialog, "accept");  // what the OK button does
}

DateiDialogAuftrag SudokuAuftrag(const QString& ordner, bool speichern) {
    DateiDialogAuftrag a;
    a.speichern = speichern;
    a.filter = "SUD-Dateien\0*.sud\0Text-Dateien\0*.txt\0Alle Dateien\0*.*\0"s;
    a.filterIndex = 1;
    a.titel = "Sudoku";
    a.startordner = ordner.toStdString() + "/";
    a.standardEndung = "sud";
    a.flags = speichern ? 2054 : 6145;
    return a;
}

TEST(QtDateiDialog, SpeichernHaengtDieEndungAn) {
    QTemporaryDir ordner;
    QString titel, filterAuswahl, start;
    QStringList filter;
    BeimNaechstenModalen<QFileDialog>([&](QFileDialog* d) {
        titel = d->windowTitle();
        filter = d->nameFilters();
        filterAuswahl = d->selectedNameFilter();
        start = d->directory().absolutePath();
        NameEingeben(d, "meinpuzzle");
    });
    auto pfad = QtDateiDialogZeigen(nullptr, SudokuAuftrag(ordner.path(), true));
    ASSERT_TRUE(pfad);
    EXPECT_EQ(*pfad, QDir(ordner.path()).filePath("meinpuzzle.sud").toStdString());
    EXPECT_EQ(titel.toStdString(), "Sudoku");
    // Qt itself shows "*.*" as "*", so files without a dot stay visible.
    EXPECT_EQ(filter.join(" | ").toStdString(),
              "SUD-Dateien (*.sud) | Text-Dateien (*.txt) | Alle Dateien (*)");
    EXPECT_EQ(filterAuswahl.toStdString(), "SUD-Dateien (*.sud)");
    EXPECT_EQ(start.toStdString(), QDir(ordner.path()).absolutePath().toStdString());
}

TEST(QtDateiDialog, AbbrechenGibtNichts) {
    QTemporaryDir ordner;
    BeimNaechstenModalen<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(QtDateiDialogZeigen(nullptr, SudokuAuftrag(ordner.path(), false)));
}

TEST(QtDateiDialog, FehlenderOrdnerHaeltDenDialogOffen) {
    QTemporaryDir ordner;
    bool gewarnt = false, nochOffen = false;
    BeimNaechstenModalen<QFileDialog>([&](QFileDialog* d) {
        BeimNaechstenModalen<QMessageBox>([&, d](QMessageBox* box) {
            gewarnt = box->text().contains("existiert nicht");
            box->accept();
            QTimer::singleShot(0, d, [&, d] {
                nochOffen = d->isVisible();
                d->reject();
            });
        });
        NameEingeben(d, ordner.path() + "/fehlt/neu");
    });
    auto pfad = QtDateiDialogZeigen(nullptr, SudokuAuftrag(ordner.path(), true));
    EXPECT_FALSE(pfad) << pfad.value_or("");
    EXPECT_TRUE(gewarnt);
    EXPECT_TRUE(nochOffen);
}

// The fake platform, but with the real dialog.
struct DialogPlattform : FakePlattform {
    std::optional<std::string> DateiDialog(const DateiDialogAuftrag& a) override {
        dialogAuftraege.push_back(a);
        return QtDateiDialogZeigen(nullptr, a);
    }
};

TEST(QtDateiDialog, SpeichernUndLadenDurchDenDialog) {
    QTemporaryDir ordner;
    DialogPlattform plattform;
    plattform.programmordner = ordner.path().toStdString();
    frmSudoku form(plattform);
    form.Form_Load();
    cmdTestdaten_Click(form);
    std::string puzzle = LinksLesen(form);

    BeimNaechstenModalen<QFileDialog>([](QFileDialog* d) { NameEingeben(d, "rund"); });
    cmdSpeichern_Click(form);
    QFileInfo datei(QDir(ordner.path()).filePath("rund.sud"));
    ASSERT_TRUE(datei.exists());
    EXPECT_EQ(datei.size(), 405);

    cmdLeer_Click(form);
    BeimNaechstenModalen<QFileDialog>([](QFileDialog* d) { NameEingeben(d, "rund.sud"); });
    cmdLaden_Click(form);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(form.AusText(0), " 1 ");
    for (int i = 0; i < 81; ++i) EXPECT_EQ(form.EinWert(i), puzzle[i] == '.' ? 0 : puzzle[i] - '0') << i;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
