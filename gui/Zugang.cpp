// SPDX-License-Identifier: GPL-3.0-or-later
// Names and hints of the window's controls. A button's hint is both its tooltip
// and its accessible description; the arrow buttons also get a name that can be
// spoken, since a screen reader would read their captions as punctuation.
#include "Zugang.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Einheiten.h"
#include "SudokuFenster.h"

namespace {
struct Hinweis {
    Knopf knopf;
    const char* name;  // nullptr: the caption is the name
    const char* text;  // UTF-8
};
constexpr Hinweis kHinweise[] = {
    {Knopf::cmdEinAus, "Pfeil nach rechts",
     "Linkes Gitter ins rechte kopieren; seine Ziffern werden Vorgaben"},
    {Knopf::cmdAusEin, "Pfeil nach links", "Rätsel aus dem rechten Gitter ins linke kopieren"},
    {Knopf::cmdTestdaten, nullptr, "Ein festes Testrätsel laden"},
    {Knopf::Command1, nullptr, "Linkes Gitter an der Diagonale gespiegelt ins rechte schreiben"},
    {Knopf::cmdLeer, nullptr, "Beide Gitter leeren"},
    {Knopf::cmdAusgabe, nullptr, "Linkes Gitter als HTML-Seite speichern und im Browser zeigen"},
};

// "Links, Zeile r, Spalte c" or "Rechts, ..." for cell index i = 0..80.
QString ZellenName(bool links, int i) {
    return QStringLiteral("%1, Zeile %2, Spalte %3")
        .arg(links ? QStringLiteral("Links") : QStringLiteral("Rechts"))
        .arg(ReiheDerZelle(i) + 1)
        .arg(SpalteDerZelle(i) + 1);
}
}  // namespace

void VorgabeBeschreiben(QLineEdit* zelle, bool vorgabe) {
    zelle->setAccessibleDescription(vorgabe ? QStringLiteral("Vorgabe") : QString());
}

void ZugangEinrichten(SudokuFenster& fenster) {
    for (int i = 0; i < 81; ++i) {
        fenster.EinSudoku(i)->setAccessibleName(ZellenName(true, i));
        fenster.AusSudoku(i)->setAccessibleName(ZellenName(false, i));
    }
    for (const Hinweis& h : kHinweise) {
        QPushButton* knopf = fenster.Schaltflaeche(h.knopf);
        if (h.name) knopf->setAccessibleName(QString::fromUtf8(h.name));
        knopf->setToolTip(QString::fromUtf8(h.text));
        knopf->setAccessibleDescription(QString::fromUtf8(h.text));
    }
    QComboBox* stufe = fenster.lstStufe();
    fenster.Label1()->setBuddy(stufe);  // on Linux a combo box is named by its label, its name is its text
    stufe->setAccessibleName(QStringLiteral("Stufe"));
    if (stufe->lineEdit()) stufe->lineEdit()->setAccessibleName(QStringLiteral("Stufe"));
}
