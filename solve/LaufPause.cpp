// SPDX-License-Identifier: GPL-3.0-or-later
// Other visible changes than a cell text (a label, a colour) leave the question as it was.
#include "LaufPause.h"

#include "frmSudoku.h"

LaufPause::LaufPause(frmSudoku& form, bool pruefenHaelt)
    : form_(form), pruefenHaelt_(pruefenHaelt), textStand_(form.TextStand()) {}

void LaufPause::operator()() {
    form_.plattform().EreignisseNachSucheVerarbeiten();
    const bool stoppen = form_.Abbruch == -1 || (pruefenHaelt_ && form_.chkPruefen() == 1);
    if (stoppen || form_.TextStand() != textStand_) throw LaufUnterbrochen{};
}
