// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of a failed file operation: the file module words the message,
// the platform shows it.
#include "Dateien.h"
#include "Plattform.h"

void DateifehlerMelden(Plattform& plattform, std::string_view taetigkeit, std::string_view pfad,
                       std::string_view grund) {
    plattform.Meldung(Dateimeldung(taetigkeit, pfad, grund), "Sudoku", MeldungsSymbol::Fehler);
}
