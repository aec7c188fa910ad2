// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of the buttons: Enter presses a focused button as Space does, and Esc
// presses "Abbrechen" while it is visible. When "Abbrechen" hides while it has
// the focus, the focus goes back to the control that had it when the button
// appeared (the button that started the run, when it was clicked or pressed
// by key), not where Qt would move it.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QPushButton;
class QShortcut;
class QWidget;

class Knopftasten : public QObject {
   public:
    Knopftasten(const std::vector<QPushButton*>& knoepfe, QPushButton* abbruch, QWidget* fenster);

    // Shows or hides "Abbrechen"; the view shows and hides it only through this.
    // True when that changed its visibility.
    bool AbbruchZeigen(bool sichtbar);

   protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

   private:
    QWidget* fenster_;
    QPushButton* abbruch_;
    QShortcut* esc_;
    QPointer<QWidget> fokusVorDemLauf_;
};
