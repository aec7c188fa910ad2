// SPDX-License-Identifier: GPL-3.0-or-later
// Other visible changes than a cell text (a label, a colour) leave the search's work valid.
#include "LaufPause.h"

#include "frmSudoku.h"

LaufPause::LaufPause(frmSudoku& form, bool pruefenHaelt)
    : form_(form), pruefenHaelt_(pruefenHaelt), textStand_(form.TextStand()) {}

void LaufPause::operator()() {
    form_.plattform().EreignisseVerarbeiten();
    if (form_.Abbruch == -1) throw LaufAbgebrochen{};
    if (pruefenHaelt_ && form_.chkPruefen() == 1) throw PruefenGesetzt{};
    if (form_.TextStand() != textStand_) throw BrettGeaendert{};
}
