// SPDX-License-Identifier: GPL-3.0-or-later
// A text counts as "at the left edge" when the cursor stands at its start with
// nothing selected, or when the whole text is selected (as it is right after the
// cell got the focus); likewise for the right edge. So one key press moves on
// from a cell just entered, and inside a longer text the arrows move the cursor.
#include "Zellentasten.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "Einheiten.h"

namespace {
bool GanzMarkiert(const QLineEdit* feld) { return feld->selectedText() == feld->text(); }

bool AmLinkenRand(const QLineEdit* feld) {
    if (feld->text().isEmpty() || GanzMarkiert(feld)) return true;
    return !feld->hasSelectedText() && feld->cursorPosition() == 0;
}

bool AmRechtenRand(const QLineEdit* feld) {
    if (feld->text().isEmpty() || GanzMarkiert(feld)) return true;
    return !feld->hasSelectedText() && feld->cursorPosition() == feld->text().size();
}
}  // namespace

Zellentasten::Zellentasten(const Gitter& links, const Gitter& rechts, QObject* eltern)
    : QObject(eltern), links_(links), rechts_(rechts) {
    for (const Gitter* gitter : {&links_, &rechts_})
        for (QLineEdit* feld : *gitter) feld->installEventFilter(this);
}

int Zellentasten::ZelleSuchen(QObject* objekt, const Gitter*& gitter) const {
    for (const Gitter* g : {&links_, &rechts_})
        for (int i = 0; i < 81; ++i)
            if ((*g)[i] == objekt) {
                gitter = g;
                return i;
            }
    return -1;
}

bool Zellentasten::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::FocusIn && art != QEvent::FocusOut && art != QEvent::MouseButtonRelease &&
        art != QEvent::KeyPress)
        return false;
    const Gitter* gitter = nullptr;
    int i = ZelleSuchen(objekt, gitter);
    if (i < 0) return false;
    QLineEdit* feld = (*gitter)[i];

    switch (art) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent*>(ereignis)->reason()) {
                case Qt::MouseFocusReason:
                    // The press that follows places the cursor; select after its release.
                    perKlickGekommen_ = feld;
                    break;
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::ShortcutFocusReason:
                case Qt::OtherFocusReason:
                    feld->selectAll();
                    break;
                default:  // the window or a popup gave the focus back: leave the cell as it was
                    break;
            }
            return false;
        case QEvent::FocusOut:
            if (perKlickGekommen_ == feld) perKlickGekommen_ = nullptr;
            return false;
        case QEvent::MouseButtonRelease:
            if (perKlickGekommen_ == feld) {
                perKlickGekommen_ = nullptr;
                feld->selectAll();
            }
            return false;
        default: {
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->modifiers() & ~Qt::KeypadModifier) return false;  // Shift+arrow selects, as always
            return PfeilGedrueckt(*gitter, i, taste->key());
        }
    }
}

// Moves the focus for an arrow key; false leaves the key to the cell.
bool Zellentasten::PfeilGedrueckt(const Gitter& gitter, int i, int taste) {
    const int reihe = ReiheDerZelle(i), spalte = SpalteDerZelle(i);
    const QLineEdit* feld = gitter[i];
    int ziel = -1;
    if (taste == Qt::Key_Up && reihe > 0) ziel = i - 9;
    if (taste == Qt::Key_Down && reihe < 8) ziel = i + 9;
    if (taste == Qt::Key_Left && spalte > 0 && AmLinkenRand(feld)) ziel = i - 1;
    if (taste == Qt::Key_Right && spalte < 8 && AmRechtenRand(feld)) ziel = i + 1;
    if (ziel < 0) return false;
    gitter[ziel]->setFocus(Qt::OtherFocusReason);
    return true;
}
