// SPDX-License-Identifier: GPL-3.0-or-later
// What the guide's search does between two stretches of nodes: it processes pending
// events, as the step engine does at every step, so "Abbrechen", closing the window
// and typing work while a question is searched. When the run must stop, or a cell
// text changed, the question is cut short by throwing LaufUnterbrochen; the engine
// then steps on and meets the change at its own next poll.
#pragma once

#include <cstdint>

class frmSudoku;

struct LaufUnterbrochen {};

class LaufPause {
   public:
    // With `pruefenHaelt`, a checked chkPruefen stops the run (the trial solver's rule).
    LaufPause(frmSudoku& form, bool pruefenHaelt);
    void operator()();

   private:
    frmSudoku& form_;
    bool pruefenHaelt_;
    uint64_t textStand_;  // the cell texts as the question was put
};
