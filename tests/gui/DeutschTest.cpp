// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts are German although the tests run in an English locale (see
// CMakeLists.txt): the open and save dialogs with their labels and buttons, the
// question before overwriting a file, and the context menu of a cell.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "QtDateiDialog.h"
#include "QtFenster.h"

namespace {
// The visible texts of a widget's children of type T, without the "&" of their shortcuts.
template <class T>
QStringList Texte(QWidget* w) {
    QStringList texte;
    for (T* kind : w->findChildren<T*>())
        if (kind->isVisibleTo(w)) texte << kind->text().remove(u'&');
    return texte;
}

DateiDialogAuftrag Auftrag(const QTemporaryDir& ordner, bool speichern) {
    DateiDialogAuftrag a;
    a.speichern = speichern;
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
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        beschriftungen = Texte<QLabel>(dialog);
        knoepfe = Texte<QPushButton>(dialog->findChild<QDialogButtonBox*>());
        dialog->reject();
    });
    QtDateiDialogZeigen(nullptr, Auftrag(ordner, false));
    EXPECT_TRUE(beschriftungen.contains("Suchen in:")) << beschriftungen.join(" | ").toStdString();
    EXPECT_TRUE(beschriftungen.contains("Dateiname:"));
    EXPECT_TRUE(beschriftungen.contains("Dateien des Typs:"));
    EXPECT_EQ(knoepfe, QStringList({"Öffnen", "Abbrechen"}));
}

TEST(Deutsch, SpeichernFragtAufDeutschVorDemUeberschreiben) {
    QTemporaryDir ordner;
    QFile(ordner.filePath("alt.sud")).open(QIODevice::WriteOnly);
    QStringList speichernKnoepfe, frageKnoepfe;
    QString frage;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        speichernKnoepfe = Texte<QPushButton>(dialog->findChild<QDialogButtonBox*>());
        QTimer::singleShot(0, [&, dialog] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            frage = box->text();
            frageKnoepfe = Texte<QPushButton>(box);
            box->button(QMessageBox::No)->click();
            dialog->reject();
        });
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("alt");
        static_cast<QDialog*>(dialog)->accept();
    });
    QtDateiDialogZeigen(nullptr, Auftrag(ordner, true));
    EXPECT_EQ(speichernKnoepfe, QStringList({"Speichern", "Abbrechen"}));
    EXPECT_TRUE(frage.contains("existiert bereits")) << frage.toStdString();
    frageKnoepfe.sort();
    EXPECT_EQ(frageKnoepfe, QStringList({"Ja", "Nein"}));
}

TEST_F(QtFenster, KontextmenueEinerZelleIstDeutsch) {
    std::unique_ptr<QMenu> menue(fenster.EinSudoku(0)->createStandardContextMenu());
    QStringList eintraege;
    for (QAction* a : menue->actions())
        if (!a->isSeparator()) eintraege << a->text().remove(u'&');
    EXPECT_EQ(eintraege,
              QStringList({"Rückgängig\tStrg+Z", "Wiederherstellen\tStrg+Y", "Ausschneiden\tStrg+X",
                           "Kopieren\tStrg+C", "Einfügen\tStrg+V", "Löschen", "Alles auswählen\tStrg+A"}));
}
}  // namespace
