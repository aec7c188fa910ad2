// SPDX-License-Identifier: GPL-3.0-or-later
// What both solvers share around their main loops: the start steps, the three
// common ends (solution with its time, cancel, failure) and the cancel button.
// Abbruch is 0 (go on) or -1 (stop); chkPruefen is 0 or 1 as the box shows it.
#pragma once

#include <cstdint>

class frmSudoku;

// How a main loop ended.
enum class LaufEnde { Geloest, Abgebrochen, Fehlgeschlagen };

// Abbruch to 0, show cmdAbbruch, read the start time, clear lblZeit, chkPruefen
// to 0 (its click reaction runs when it was checked). Returns the start time.
int32_t LaufBeginnen(frmSudoku& form);

// Hide cmdAbbruch, "Lösung nach: " with the elapsed time, chkPruefen to 1, input check.
void LaufGeloest(frmSudoku& form, int32_t startzeit);

// Hide cmdAbbruch, "Fehlerhafte Daten", chkPruefen to 1, input check. Never throws.
void LaufFehlgeschlagen(frmSudoku& form);

// The ends of a main loop as the search takes them; a cancel changes nothing more.
void LaufBeenden(frmSudoku& form, LaufEnde ende, int32_t startzeit);

// "Abbrechen": Abbruch to -1, hide cmdAbbruch, "Lösung abgebrochen".
void cmdAbbruch_Click(frmSudoku& form);
