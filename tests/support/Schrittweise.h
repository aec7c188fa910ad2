// SPDX-License-Identifier: GPL-3.0-or-later
// A solver run that takes every step itself, without asking its guide: the step
// engine alone, the yardstick the tests hold the guided runs against.
#pragma once

#include "frmSudoku.h"

template <typename Loeser>
void Schrittweise(frmSudoku& form, Loeser loeser) {
    const long vorher = form.ungefragteSchritte;
    form.ungefragteSchritte = frmSudoku::kNieFragen;
    loeser(form);
    form.ungefragteSchritte = vorher;
}
