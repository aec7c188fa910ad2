// SPDX-License-Identifier: GPL-3.0-or-later
// The window title: the program's name, and in front of it the last confirmation
// ("Gespeichert: raetsel.sud – Sudoku"). A confirmation stays until the board
// changes or the next one replaces it, so a user who looked away still finds it.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

class Titelzeile {
   public:
    // Gives `fenster` the title `name`; the window must outlive this object.
    Titelzeile(QWidget* fenster, QString name);

    // Shows the note; `brettStand` counts the board's changes up to this moment.
    void HinweisZeigen(const QString& text, uint64_t brettStand);
    // The board's change count as the view shows it now: when the board changed
    // since the note, the title is the name alone again.
    void BrettStandSehen(uint64_t brettStand);

   private:
    QWidget* fenster_;
    QString name_;
    std::optional<uint64_t> hinweisStand_;  // set while a note shows
};
