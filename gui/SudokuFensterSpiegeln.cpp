// SPDX-License-Identifier: GPL-3.0-or-later
// Mirroring the model into the widgets. Each widget is touched only when the
// model's state differs from what it shows, so a call with nothing changed costs
// one comparison of the model's change counter. The words for screen readers (the
// lights' states, "Vorgabe" on the givens) follow when no reaction runs: a long
// reaction repaints many times, and every changed word is an event on the bus.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Ample.h"
#include "Anordnung.h"
#include "Ansage.h"
#include "Knopftasten.h"
#include "QtFarbe.h"
#include "SudokuFenster.h"
#include "Zugang.h"

namespace {
void TextSpiegeln(QLineEdit* feld, std::string& gezeigt, const std::string& text) {
    if (gezeigt == text) return;
    gezeigt = text;
    feld->setText(QString::fromStdString(text));
}

void HintergrundSetzen(QLineEdit* feld, uint32_t farbe) {
    if (IstSystemfarbe(farbe)) {
        feld->setPalette(QPalette());  // back to the window's own palette
        return;
    }
    QPalette palette;  // sets the base colour only; the rest stays inherited
    palette.setColor(QPalette::Base, QtFarbe(farbe, QColor()));
    feld->setPalette(palette);
}
}  // namespace

void SudokuFenster::Spiegeln() {
    amplenGeprueft_ |= form_.AmplenAktuell();
    if (form_.Stand() != standGezeigt_) {
        standGezeigt_ = form_.Stand();
        titel_.BrettStandSehen(form_.TextStand());
        ZellenSpiegeln();
        AmplenSpiegeln();
        SonstigeSpiegeln();
        zugangVeraltet_ = true;
    }
    if (zugangVeraltet_ && reaktionen_ == 0) {
        zugangVeraltet_ = false;
        ZugangSpiegeln();
    }
}

void SudokuFenster::ZellenSpiegeln() {
    for (int i = 0; i < 81; ++i) {
        TextSpiegeln(ein_[i], einGezeigt_[i], form_.EinText(i));
        TextSpiegeln(aus_[i], ausGezeigt_[i], form_.AusText(i));
        if (farbeGezeigt_[i] != form_.EinFarbe(i)) {
            farbeGezeigt_[i] = form_.EinFarbe(i);
            HintergrundSetzen(ein_[i], farbeGezeigt_[i]);
        }
    }
}

void SudokuFenster::AmplenSpiegeln() {
    for (int j = 0; j < 9; ++j) {
        const uint32_t farben[3] = {form_.AmpleReihe(j), form_.AmpleZeile(j), form_.AmpleBlock(j)};
        for (int art = 0; art < 3; ++art) {
            int n = art * 9 + j;
            if (amplenGezeigt_[n] == farben[art]) continue;
            amplenGezeigt_[n] = farben[art];
            update(AmpleRechteck(n));
        }
    }
}

void SudokuFenster::SonstigeSpiegeln() {
    QString zeit = QString::fromStdString(form_.lblZeit());
    if (lblZeit_->text() != zeit) lblZeit_->setText(zeit);
    const bool laeuft = form_.cmdAbbruchSichtbar();
    if (knopftasten_->AbbruchZeigen(laeuft)) ansage_->LaufZeigen(laeuft);
    bool an = form_.chkPruefen() == 1;
    if (chkPruefen_->isChecked() != an) chkPruefen_->setChecked(an);
    StufeSpiegeln();
}

// The lights show their units only after a check with the box checked; before the
// first one they are the start's green, and with the box unchecked they stand still.
Ampelstand SudokuFenster::Amplenstand() const {
    if (form_.chkPruefen() == 1 && form_.AmplenAktuell()) return Ampelstand::Aktuell;
    return amplenGeprueft_ ? Ampelstand::Stehend : Ampelstand::Ungeprueft;
}

void SudokuFenster::ZugangSpiegeln() {
    const Ampelstand stand = Amplenstand();
    for (int n = 0; n < 27; ++n) amplen_[n]->FarbeZeigen(amplenGezeigt_[n], stand);
    for (int i = 0; i < 81; ++i) {
        bool vorgabe = farbeGezeigt_[i] == kGegeben;
        if (vorgabe == vorgabeGesagt_[i]) continue;
        vorgabeGesagt_[i] = vorgabe;
        VorgabeBeschreiben(ein_[i], vorgabe);
    }
}

// A list index 0..2 selects that entry and shows its text; -1 selects none and
// clears the text. A user edit has already set stufeGezeigt_ and keeps its text.
void SudokuFenster::StufeSpiegeln() {
    int16_t stufe = form_.lstStufe();
    if (stufe == stufeGezeigt_) return;
    stufeGezeigt_ = stufe;
    bool gueltig = stufe >= 0 && stufe < lstStufe_->count();
    lstStufe_->setCurrentIndex(gueltig ? stufe : -1);
    lstStufe_->setEditText(gueltig ? lstStufe_->itemText(stufe) : QString());
}
