// SPDX-License-Identifier: GPL-3.0-or-later
// Names and hints of the window's controls. A button's hint is both its tooltip
// and its accessible description; the arrow buttons also get a name that can be
// spoken, since a screen reader would read their captions as punctuation.
#include "Zugang.h"

#include <QCheckBox>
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
    // A digit typed into such a cell: the trials start above it, so a right one is never
    // tried again; the search meets a cell holding a text as a dead end and empties it
    // when it steps back, or fails when there is no earlier choice to step back to.
    {Knopf::Command6, nullptr, "Rätsel durch Probieren lösen: füllt die Zellen links, die rechts leer sind.",
     "Eine dort getippte Ziffer gilt als schon probiert, es versucht nur höhere; eine richtige endet so in "
     "einem Abbruch. Lässt sich nicht rückgängig machen."},
    {Knopf::Command2, nullptr,
     "Rätsel durch Ausschließen von Kandidaten lösen: füllt die Zellen links, die rechts leer sind.",
     "Eine dort getippte Ziffer ist eine Sackgasse: Die Suche leert sie beim Zurückgehen oder endet mit "
     "„Fehlerhafte Daten“. Lässt sich nicht rückgängig machen."},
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

// The check box and the level box: what they do, then what follows from it.
constexpr const char* kPruefenWas =
    "Nach jeder Eingabe zeigen die Ampeln, welche Zeilen, Spalten und Blöcke vollständig sind, "
    "unvollständig oder mit doppelter Ziffer.";
constexpr const char* kPruefenFolge =
    "Ausgeschaltet bleiben die Ampeln stehen; die Löser schalten es im Lauf aus und am Ende wieder ein.";
constexpr const char* kStufeWas = "Stufe des Rätsels, das Erstellen schreibt.";
constexpr const char* kStufeFolge = "Leicht 30, mittel 25, schwer 20 Vorgaben.";

// The two sentences as tooltip (two short lines rather than one too wide) and as the
// accessible description.
void HinweisSetzen(QWidget* widget, const char* was, const char* folge) {
    const QString w = QString::fromUtf8(was), f = QString::fromUtf8(folge);
    widget->setToolTip(w + u'\n' + f);
    widget->setAccessibleDescription(w + u' ' + f);
}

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
        HinweisSetzen(knopf, h.was, h.folge);
    }
    HinweisSetzen(fenster.chkPruefen(), kPruefenWas, kPruefenFolge);
    QComboBox* stufe = fenster.lstStufe();
    HinweisSetzen(stufe, kStufeWas, kStufeFolge);
    fenster.Label1()->setBuddy(stufe);  // on Linux a combo box is named by its label, its name is its text
    stufe->setAccessibleName(QStringLiteral("Stufe"));
    if (stufe->lineEdit()) {  // the reader may meet either as the focus
        stufe->lineEdit()->setAccessibleName(QStringLiteral("Stufe"));
        stufe->lineEdit()->setAccessibleDescription(stufe->accessibleDescription());
    }
}
