// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts are German although the tests run in an English locale (see
// CMakeLists.txt): the open and save dialogs with their labels, buttons and file
// list, the question before overwriting a file, and the context menu of a cell.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <memory>
#include <vector>

#include "QtDateiDialog.h"
#include "QtFenster.h"

namespace {
// The visible texts of a widget's children of type T, without the "&" of their shortcuts.
template <class T>
QStringList Texte(QWidget* w) {
    // Collects the texts in the order findChildren returns them, which searches all descendants,
    // not only direct children; hidden children such as unused buttons are left out.
    QStringList texte;
    for (T* kind : w->findChildren<T*>())
        if (kind->isVisibleTo(w)) texte << kind->text().remove(u'&');
    return texte;
}

// Builds the request both dialog tests pass to QtDateiDialogZeigen, starting in the temporary
// folder so the file list shows only what a test put there.
DateiDialogAuftrag Auftrag(const QTemporaryDir& ordner, bool speichern) {
    DateiDialogAuftrag a;
    a.speichern = speichern;
    // The explicit length 18 keeps the embedded NULs, which a plain C string would cut at the
    // first one: "SUD-Dateien" is 11 characters, plus 1 NUL, plus "*.sud" (5), plus the final NUL.
    a.filter = std::string("SUD-Dateien\0*.sud\0", 18);
    a.titel = "Sudoku";
    a.startordner = ordner.path().toStdString();
    a.standardEndung = "sud";
    a.flags = speichern ? 2054 : 6145;
    return a;
}

TEST(Deutsch, OeffnenDialogBeschriftetSeineFelderUndKnoepfe) {
    QTemporaryDir ordner;
    QStringList beschriftungen, knoepfe;
    // QtDateiDialogZeigen blocks in the dialog's own event loop, so the checks are queued with a
    // zero timer and run once that loop is going; the lambda must close the dialog, or the call
    // below would not return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        beschriftungen = Texte<QLabel>(dialog);
        knoepfe = Texte<QPushButton>(dialog->findChild<QDialogButtonBox*>());
        dialog->reject();
    });
    QtDateiDialogZeigen(nullptr, Auftrag(ordner, false));
    // The joined list is printed on failure so the actual German or English labels can be seen.
    EXPECT_TRUE(beschriftungen.contains("Suchen in:")) << beschriftungen.join(" | ").toStdString();
    EXPECT_TRUE(beschriftungen.contains("Dateiname:"));
    EXPECT_TRUE(beschriftungen.contains("Dateien des Typs:"));
    // Compared as an ordered list: the open button comes before the cancel button.
    EXPECT_EQ(knoepfe, QStringList({"Öffnen", "Abbrechen"}));
}

TEST(Deutsch, SpeichernFragtAufDeutschVorDemUeberschreiben) {
    QTemporaryDir ordner;
    // The temporary QFile creates an empty alt.sud and closes it when it is destroyed; that is the
    // file the save dialog later asks about.
    QFile(ordner.filePath("alt.sud")).open(QIODevice::WriteOnly);
    QStringList speichernKnoepfe, frageKnoepfe;
    QString frage;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        speichernKnoepfe = Texte<QPushButton>(dialog->findChild<QDialogButtonBox*>());
        // Queued before accept(), because accept() opens the overwrite question in a further modal
        // loop, and this timer only fires inside that loop. Clicking No returns to the file
        // dialog, which is then rejected so the call ends.
        QTimer::singleShot(0, [&, dialog] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            frage = box->text();
            frageKnoepfe = Texte<QPushButton>(box);
            box->button(QMessageBox::No)->click();
            dialog->reject();
        });
        // Only "alt" is typed; the test relies on the default ending "sud" from Auftrag to make
        // the name match the existing alt.sud.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("alt");
        static_cast<QDialog*>(dialog)->accept();
    });
    QtDateiDialogZeigen(nullptr, Auftrag(ordner, true));
    EXPECT_EQ(speichernKnoepfe, QStringList({"Speichern", "Abbrechen"}));
    EXPECT_TRUE(frage.contains("existiert bereits")) << frage.toStdString();
    // Sorted so that only the two texts are compared, not the order the style puts the buttons in.
    frageKnoepfe.sort();
    EXPECT_EQ(frageKnoepfe, QStringList({"Ja", "Nein"}));
}

// The file list writes size and time in German although the system's locale is
// English, and every column shows its text whole, the time too without scrolling.
TEST(Deutsch, DateilisteZeigtGroesseUndZeitDeutschUndUngekuerzt) {
    QTemporaryDir ordner;
    QFile datei(ordner.filePath("raetsel1.sud"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // 81 lines of 5 bytes each make 405 bytes, the size the list must show.
    datei.write(QByteArray(" 0 \r\n").repeated(81));
    datei.close();  // after the last write, which would set the time anew
    // Reopened read-only because setFileTime needs an open file and must not be followed by
    // another write.
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    ASSERT_TRUE(
        datei.setFileTime(QDateTime(QDate(2023, 12, 13), QTime(14, 2)), QFileDevice::FileModificationTime));
    datei.close();
    QStringList texte;
    std::vector<int> platz, noetig;
    int rechterRand = 0, sichtbar = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* liste = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(liste, nullptr);
        const QAbstractItemModel* modell = liste->model();
        // The file model fills in the background, so this waits up to 5 seconds for the single
        // file to appear before reading its row.
        ASSERT_TRUE(QTest::qWaitFor([&] { return modell->rowCount(liste->rootIndex()) == 1; }, 5000));
        QApplication::processEvents();
        const QFontMetrics masse(liste->font());
        // The width a column needs beyond its text: the focus frame margin plus one pixel, on both
        // sides.
        const int rand = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
        // The four columns of the detail view: name, size, type and modification time; the type
        // text is only checked for fitting.
        for (int spalte = 0; spalte < 4; ++spalte) {
            const QString text = modell->index(0, spalte, liste->rootIndex()).data().toString();
            texte << text;
            platz.push_back(liste->header()->sectionSize(spalte));
            noetig.push_back(masse.horizontalAdvance(text) + rand);
        }
        // The right edge of the last column in viewport coordinates; if it stays within the
        // viewport width, the time is seen without scrolling.
        rechterRand = liste->header()->sectionViewportPosition(3) + liste->header()->sectionSize(3);
        sichtbar = liste->viewport()->width();
        dialog->reject();
    });
    QtDateiDialogZeigen(nullptr, Auftrag(ordner, false));
    ASSERT_EQ(texte.size(), 4);
    EXPECT_EQ(texte[0].toStdString(), "raetsel1.sud");
    EXPECT_EQ(texte[1].toStdString(), "405 Bytes");
    EXPECT_EQ(texte[3].toStdString(), "13.12.23 14:02");
    for (int spalte = 0; spalte < 4; ++spalte)
        EXPECT_GE(platz[spalte], noetig[spalte]) << texte[spalte].toStdString();
    EXPECT_LE(rechterRand, sichtbar);
}

TEST_F(QtFenster, KontextmenueEinerZelleIstDeutsch) {
    // The caller owns the menu the line edit creates, so unique_ptr deletes it at the end of the
    // test.
    std::unique_ptr<QMenu> menue(fenster.EinSudoku(0)->createStandardContextMenu());
    QStringList eintraege;
    for (QAction* a : menue->actions())
        if (!a->isSeparator()) eintraege << a->text().remove(u'&');
    EXPECT_EQ(eintraege,
              QStringList({"Rückgängig\tStrg+Z", "Wiederherstellen\tStrg+Y", "Ausschneiden\tStrg+X",
                           "Kopieren\tStrg+C", "Einfügen\tStrg+V", "Löschen", "Alles auswählen\tStrg+A"}));
}
}  // namespace
