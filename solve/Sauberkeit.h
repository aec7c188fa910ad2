// Whether a board is clean for a solver, decided in this one place: no text in
// either grid overflows 16 bits, and every cell the solver treats as free has an
// empty left cell. On a clean board the pruned search (Schnellsuche.h) leaves
// exactly what the step-by-step engine would; on any other board the step engine runs.
#pragma once

#include <optional>

#include "Schnellsuche.h"

class frmSudoku;

enum class Loeser {
    Ausschluss,  // free: the right text is empty
    Probieren,   // free: the right value is 0; a repeat among givens blocks its units
};

// The search the solver would make on this board, or nothing when the board is not clean.
std::optional<Suchaufgabe> SaubereAufgabe(const frmSudoku& form, Loeser loeser);
