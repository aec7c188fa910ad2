// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and mouse in the two grids, so that no gesture loses a digit: a cell
// that gets the focus (by Tab or arrow key) or is clicked, focused or not, selects
// its whole text, so typing replaces it; the four arrow keys always go to the
// neighbouring cell of the same grid; and a digit typed into a cell that holds one
// digit replaces it instead of joining it. No other key changes what it does in a
// cell, and the Tab order stays as it is.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>

class QKeyEvent;
class QLineEdit;

class Zellentasten : public QObject {
   public:
    using Gitter = std::array<QLineEdit*, 81>;  // cell index i = row * 9 + column

    // Watches the cells of both grids; the cells must outlive this object's use.
    Zellentasten(const Gitter& links, const Gitter& rechts, QObject* eltern);

   protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

   private:
    // The grid and index of a watched cell, or -1 when `objekt` is none of them.
    int ZelleSuchen(QObject* objekt, const Gitter*& gitter) const;
    bool TasteGedrueckt(const Gitter& gitter, int i, const QKeyEvent& taste);

    Gitter links_, rechts_;
    QLineEdit* gedrueckt_ = nullptr;  // the cell of the left button press not yet released
    QPoint druckpunkt_;
};
