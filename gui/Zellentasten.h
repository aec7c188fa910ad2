// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and focus in the two grids, as in every grid program: a cell that gets
// the focus (by click, Tab or arrow key) selects its text, so typing replaces it;
// Up and Down go to the cell above or below in the same grid, Left and Right to
// the neighbouring cell when the cursor stands at that edge of the text. No
// other key changes what it does in a cell, and the Tab order stays as it is.
#pragma once

#include <QObject>
#include <array>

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
    bool PfeilGedrueckt(const Gitter& gitter, int i, int taste);

    Gitter links_, rechts_;
    QLineEdit* perKlickGekommen_ = nullptr;  // focused by a mouse press not yet released
};
