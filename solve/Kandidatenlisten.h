// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate lists: the digits a free left cell may still take, read from the
// three unit tables (never from the right grid), kept in form.Kandidaten as
// strictly ascending digit texts; and the diagnostic dump of all 81 lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class frmSudoku;

// Sets Kandidaten(I) to the digits absent from the row, column and block of
// left cell I, or to the empty text when the cell's text is not empty.
void Ausschluss(frmSudoku& form, const int16_t& I);

// The list text of a candidate mask (bit d-1 set: digit d is a candidate), ascending.
std::string_view KandidatenText(uint16_t kandidaten);

// Recomputes all 81 lists and writes them to KandidatenDateipfad(form); a
// failure to write shows a message box, the lists stay computed.
void AusschlussTesten(frmSudoku& form);
void Command3_Click(frmSudoku& form);

// Where the dump goes: "sudoku.txt" in the user's home folder.
std::string KandidatenDateipfad(frmSudoku& form);
// The dump's bytes: per cell " i : list" and CR LF, 81 lines.
std::string KandidatenDump(const frmSudoku& form);
