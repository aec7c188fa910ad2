// SPDX-License-Identifier: GPL-3.0-or-later
// The cell value rule ignores blanks, so " 5 " (as a loaded file gives it) counts as
// one digit too. A press and release that stay within the drag distance are a click;
// a drag keeps the part of the text it selected, as in any text box.
#include "Zellentasten.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "Einheiten.h"

namespace {
bool IstZiffer(QChar zeichen) { return zeichen >= u'0' && zeichen <= u'9'; }

// True when the text, without the blanks the value rule ignores, is a single digit.
bool EineZiffer(const QString& text) {
    int ziffern = 0;
    for (QChar zeichen : text) {
        if (zeichen == u' ' || zeichen == u'\t' || zeichen == u'\n') continue;
        if (!IstZiffer(zeichen) || ++ziffern > 1) return false;
    }
    return ziffern == 1;
}

// Selects the text of a cell that is getting the focus, without telling the accessibility
// bus: Qt tells it of the focus only after the FocusIn event, and a reader presents the
// focused cell with its selection ("5 ausgewählt"). A selection event ahead of the focus
// event made Orca say the digit twice.
void StillMarkieren(QLineEdit* feld) {
    QAccessible::UpdateHandler davor = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    feld->selectAll();
    QAccessible::installUpdateHandler(davor);
}

// The cell one step away in the arrow's direction, or -1 at the grid's edge.
int Nachbar(int i, int taste) {
    const int reihe = ReiheDerZelle(i), spalte = SpalteDerZelle(i);
    switch (taste) {
        case Qt::Key_Up:
            return reihe > 0 ? i - 9 : -1;
        case Qt::Key_Down:
            return reihe < 8 ? i + 9 : -1;
        case Qt::Key_Left:
            return spalte > 0 ? i - 1 : -1;
        default:  // Qt::Key_Right
            return spalte < 8 ? i + 1 : -1;
    }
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
    if (art != QEvent::FocusIn && art != QEvent::MouseButtonPress && art != QEvent::MouseButtonRelease &&
        art != QEvent::KeyPress)
        return false;
    const Gitter* gitter = nullptr;
    int i = ZelleSuchen(objekt, gitter);
    if (i < 0) return false;
    QLineEdit* feld = (*gitter)[i];

    switch (art) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent*>(ereignis)->reason()) {
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::ShortcutFocusReason:
                case Qt::OtherFocusReason:
                    StillMarkieren(feld);
                    break;
                default:  // a click selects at its release; the window or a popup leaves the cell as it was
                    break;
            }
            return false;
        case QEvent::MouseButtonPress: {
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            gedrueckt_ = maus->button() == Qt::LeftButton ? feld : nullptr;
            druckpunkt_ = maus->position().toPoint();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            const bool klick = gedrueckt_ == feld && maus->button() == Qt::LeftButton &&
                               (maus->position().toPoint() - druckpunkt_).manhattanLength() <
                                   QApplication::startDragDistance();
            gedrueckt_ = nullptr;
            if (klick) feld->selectAll();  // the press placed the cursor; the release leaves it as is
            return false;
        }
        default:
            return TasteGedrueckt(*gitter, i, *static_cast<QKeyEvent*>(ereignis));
    }
}

// Arrows move the focus; a digit over a single digit replaces it. False leaves the key to the cell.
bool Zellentasten::TasteGedrueckt(const Gitter& gitter, int i, const QKeyEvent& taste) {
    QLineEdit* feld = gitter[i];
    const Qt::KeyboardModifiers mod = taste.modifiers();
    const int k = taste.key();
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right) {
        if (mod & ~Qt::KeypadModifier) return false;  // Shift+arrow selects, as always
        const int ziel = Nachbar(i, k);
        if (ziel < 0)
            feld->selectAll();  // at the grid's edge the focus stays, ready to be typed over
        else
            gitter[ziel]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const QString text = taste.text();
    if (text.size() == 1 && IstZiffer(text[0]) &&
        !(mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && EineZiffer(feld->text()))
        feld->selectAll();  // the cell then inserts the digit in place of its text
    return false;
}
