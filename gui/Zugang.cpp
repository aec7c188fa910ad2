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
// A hint is two sentences: what the button does to which grid, then whether that
// can be undone (no button's change can) or that it changes no grid.
struct Hinweis {
    Knopf knopf;
    const char* name;   // nullptr: the caption is the name
    const char* was;    // UTF-8
    const char* folge;  // UTF-8
};
constexpr Hinweis kHinweise[] = {
    {Knopf::cmdEinAus, "Pfeil nach rechts",
     "Linkes Gitter ins rechte kopieren; seine Ziffern werden Vorgaben.",
     "Überschreibt das rechte Gitter und lässt sich nicht rückgängig machen."},
    {Knopf::cmdAusEin, "Pfeil nach links", "Rätsel aus dem rechten Gitter ins linke kopieren.",
     "Überschreibt das linke Gitter und lässt sich nicht rückgängig machen."},
    {Knopf::cmdTestdaten, nullptr, "Ein festes Testrätsel in beide Gitter laden.",
     "Überschreibt beide Gitter und lässt sich nicht rückgängig machen."},
    {Knopf::cmdErstellen, nullptr, "Ein neues Rätsel der gewählten Stufe in beide Gitter schreiben.",
     "Überschreibt beide Gitter und lässt sich nicht rückgängig machen."},
    {Knopf::Command6, nullptr, "Rätsel durch Probieren lösen: füllt die Zellen links, die rechts leer sind.",
     "Überschreibt dort getippte Ziffern und lässt sich nicht rückgängig machen."},
    {Knopf::Command2, nullptr,
     "Rätsel durch Ausschließen von Kandidaten lösen: füllt die Zellen links, die rechts leer sind.",
     "Überschreibt dort getippte Ziffern und lässt sich nicht rückgängig machen."},
    {Knopf::cmdAbbruch, nullptr, "Laufendes Lösen oder Erstellen anhalten (Esc).",
     "Das linke Gitter behält, was bis dahin eingetragen ist."},
    {Knopf::cmdSpeichern, nullptr, "Nur das rechte Gitter als Rätsel in eine Datei speichern.",
     "Ändert kein Gitter. Getippte Ziffern vorher mit --> nach rechts kopieren."},
    {Knopf::cmdLaden, nullptr, "Ein Rätsel aus einer Datei in beide Gitter laden.",
     "Überschreibt beide Gitter und lässt sich nicht rückgängig machen."},
    {Knopf::cmdAusgabe, nullptr, "Linkes Gitter als HTML-Seite speichern und im Browser zeigen.",
     "Ändert kein Gitter."},
    {Knopf::cmdLeer, nullptr, "Beide Gitter leeren.", "Lässt sich nicht rückgängig machen."},
    {Knopf::Command1, nullptr, "Linkes Gitter an der Diagonale gespiegelt ins rechte schreiben.",
     "Überschreibt das rechte Gitter und lässt sich nicht rückgängig machen."},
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
        const QString was = QString::fromUtf8(h.was), folge = QString::fromUtf8(h.folge);
        knopf->setToolTip(was + u'\n' + folge);  // two short lines rather than one too wide
        knopf->setAccessibleDescription(was + u' ' + folge);
    }
    QComboBox* stufe = fenster.lstStufe();
    fenster.Label1()->setBuddy(stufe);  // on Linux a combo box is named by its label, its name is its text
    stufe->setAccessibleName(QStringLiteral("Stufe"));
    if (stufe->lineEdit()) stufe->lineEdit()->setAccessibleName(QStringLiteral("Stufe"));
}
