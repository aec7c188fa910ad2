// SPDX-License-Identifier: GPL-3.0-or-later
// Wires every button of the window to the procedure its click runs.
#pragma once

class frmSudoku;

void EreignistabelleVerdrahten(frmSudoku& form);
