// SPDX-License-Identifier: GPL-3.0-or-later
// The window's voice for screen readers. A screen reader speaks what has the focus, so
// what changes elsewhere (the lights, the status line, the grids after a command) is
// announced through this widget: its accessible role is Notification, and showing it
// anew with the text as its name makes a reader such as Orca speak it ("notification
// Zeile 4 vollständig") wherever the focus stands. Nobody sees it: it is one pixel in
// the window's corner that paints nothing and lets clicks through.
//
// An announcement gathers what happened (Ansagebuch) from the start of a reaction to a
// short pause after the last one, so the reaction's own events reach the reader first,
// and quick keystrokes make one announcement. A few seconds later it hides again, so a
// review of the screen meets only what the eyes see.
//
// Orca drops a notification's show event while its queue is long: it ignores one that
// arrives while more than 100 events wait, and it drops one still waiting (or skips it at
// its turn) while more than 50 wait. A command changes the words of many widgets off the
// focus (the 27 lights, up to 81 cells' "Vorgabe"). So from a reaction's start those name
// and description changes are held back, each widget's once, and told to the bus only a
// moment after the announcement, a few at a time: neither ahead of it nor right behind it
// does the queue grow long, and a light that changes many times in a run is told once.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Ansagetexte.h"

class frmSudoku;

class Ansage : public QWidget {
   public:
    Ansage(QWidget* fenster, const frmSudoku& form);

    // A reaction to the user begins: from here on its changes are collected. Reactions
    // may nest (a click while a solver processes events).
    void Beginnen();
    // The reaction ends, with its own sentence (a command's result, a removed entry; may
    // be empty). After the outermost one the announcement follows the pause.
    void Beenden(std::string satz);

    // A sentence of the running reaction said after the status line it wrote.
    void Nachtragen(std::string satz) { buch_.Nachtragen(std::move(satz)); }

    // A note of the platform ("Gespeichert: raetsel.sud"), said with what the running
    // reaction has to say, or on its own. Does nothing for a window without an Ansage.
    static void Hinweisen(QWidget* fenster, std::string_view text);

    // A run ("Abbrechen" shows) began or ended. One that still goes on after a moment
    // is said at once, with how to stop it (kLaufMeldung); what it ends with follows as
    // ever after the reaction.
    void LaufZeigen(bool laeuft);
    void LaufMomentSetzen(int ms) { lauf_.setInterval(ms); }  // a second unless a test shortens it

    // The pause after the last reaction (300 ms unless a test shortens it).
    void PauseSetzen(int ms) { pause_.setInterval(ms); }
    // The text of the latest announcement, and how many were made.
    QString Zuletzt() const { return accessibleName(); }
    int Anzahl() const { return anzahl_; }

    // Takes an accessibility event that is to wait for the announcement; false when it
    // goes to the bus at once.
    bool Zurueckhalten(QAccessibleEvent* ereignis);

    ~Ansage() override;

   private:
    void Sprechen();
    void Sagen(const QString& text);
    void Freigeben();  // tells the bus a few of the events held back

    QWidget* const fenster_;
    bool halten_ = false;  // from a reaction's start until its announcement went out
    std::vector<std::pair<QPointer<QObject>, QAccessible::Event>> gehalten_;  // oldest first
    QTimer freigabe_;                                                         // the next few held events

    const frmSudoku& form_;
    Ansagebuch buch_;
    int laufend_ = 0;  // reactions begun and not yet ended
    int anzahl_ = 0;
    QTimer pause_;
    QTimer verbergen_;
    QTimer lauf_;                // from the start of a run to the moment it is said
    bool laufSichtbar_ = false;  // "Abbrechen" shows
};
