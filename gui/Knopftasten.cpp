// SPDX-License-Identifier: GPL-3.0-or-later
// Esc is a window shortcut that is enabled only while "Abbrechen" shows, so at
// any other time Esc does in every control what it did before.
#include "Knopftasten.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

Knopftasten::Knopftasten(const std::vector<QPushButton*>& knoepfe, QPushButton* abbruch, QWidget* fenster)
    : QObject(fenster), fenster_(fenster), abbruch_(abbruch) {
    for (QPushButton* knopf : knoepfe) knopf->installEventFilter(this);
    esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), fenster, abbruch, &QPushButton::click,
                         Qt::WindowShortcut);
    esc_->setEnabled(abbruch->isVisibleTo(fenster));
}

bool Knopftasten::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) return false;
    if (taste->modifiers() & ~Qt::KeypadModifier) return false;
    if (!taste->isAutoRepeat()) static_cast<QPushButton*>(objekt)->click();  // held down: one press
    return true;
}

bool Knopftasten::AbbruchZeigen(bool sichtbar) {
    if (abbruch_->isVisibleTo(fenster_) == sichtbar) return false;
    if (sichtbar) {
        fokusVorDemLauf_ = fenster_->focusWidget();  // the window's focus, active or not
        abbruch_->setVisible(true);
        esc_->setEnabled(true);
        return true;
    }
    const bool hatteFokus = fenster_->focusWidget() == abbruch_;
    esc_->setEnabled(false);
    abbruch_->setVisible(false);
    if (hatteFokus && fokusVorDemLauf_ && fokusVorDemLauf_->isVisible() && fokusVorDemLauf_->isEnabled())
        fokusVorDemLauf_->setFocus(Qt::OtherFocusReason);
    return true;
}
