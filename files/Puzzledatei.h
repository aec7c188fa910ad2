// SPDX-License-Identifier: GPL-3.0-or-later
// "Speichern" and "Laden": the right grid as a puzzle file of the user's choice.
// Loading ends with "<--"; a file that cannot be read, written or understood is
// reported in a message box and leaves both grids as they were. A save or load
// that worked says so in a note ("Gespeichert: raetsel.sud", "Geladen: raetsel.sud");
// a load from a collection names the puzzle's place in it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class frmSudoku;
class Plattform;

// Where both dialogs start: the program folder when the user may write it, else
// the user's documents folder when it exists, else the home folder.
std::string DialogStartordner(Plattform& plattform);

// The note after the first puzzle of a collection of `anzahl` (at least, when the
// count stopped early): "Rätsel 1 von 1000 geladen: general.txt".
std::string SammlungsHinweis(std::size_t anzahl, bool mindestens, std::string_view dateiname);

void cmdSpeichern_Click(frmSudoku& form);
void cmdLaden_Click(frmSudoku& form);
