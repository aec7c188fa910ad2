// SPDX-License-Identifier: GPL-3.0-or-later
// What a solver's fast path does between two stretches of its search: it processes
// pending events, as the step engine does at every step, so "Abbrechen", closing
// the window and typing work while the search runs, and it tells the search how the
// run stands afterwards, by throwing.
#pragma once

#include <cstdint>

class frmSudoku;

struct LaufAbgebrochen {};  // "Abbrechen" pressed (or the window closed): Abbruch is -1
struct PruefenGesetzt {};   // the trial solver's box checked: the run stops
struct BrettGeaendert {};   // a reaction changed a cell text: the search must start over

class LaufPause {
   public:
    // With `pruefenHaelt`, a checked chkPruefen stops the run (the trial solver's rule).
    LaufPause(frmSudoku& form, bool pruefenHaelt);
    void operator()();

   private:
    frmSudoku& form_;
    bool pruefenHaelt_;
    uint64_t textStand_;  // the cell texts as the search began
};
