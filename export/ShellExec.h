// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a document to the user's default viewer, as the Windows shell's "open"
// verb would. True when the platform could start the viewer.
#pragma once

#include <cstdint>
#include <string>

class frmSudoku;

constexpr int32_t kFensterNormal = 1;  // show command of a normal window

// Only the verb "open" is known; the viewer picks its own window, so the style is a wish.
bool ShellExec(frmSudoku& form, const std::string& Path, const int32_t& WindowStyle,
               const std::string& Operation);
