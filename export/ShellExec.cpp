// SPDX-License-Identifier: GPL-3.0-or-later
// ShellExec on top of the platform: the path goes unchanged to DokumentOeffnen,
// which opens it as a file (never through a command line).
#include "ShellExec.h"

#include "frmSudoku.h"

bool ShellExec(frmSudoku& form, const std::string& Path, const int32_t& /*WindowStyle*/,
               const std::string& Operation) {
    if (Operation != "open") return false;
    return form.plattform().DokumentOeffnen(Path);
}
