// The fast path of both solvers: on a clean board, the end the step engine
// would reach, written into the window at once. Each returns nothing when the
// board is not clean, so the caller runs the step engine instead.
#pragma once

#include <optional>

#include "Loeserlauf.h"

class frmSudoku;

// Which engine a solver runs: the fast path where the board is clean (the
// program's choice), or always the step engine (to compare the two).
enum class Suchweg { Schnell, Schritte };

// The candidate search. A solution: the first completion in cell order. No
// solution: the line the exhausted search ends on (each free cell its largest
// candidate, up to the first cell without one), then the failure end.
std::optional<LaufEnde> AusschlussSchnell(frmSudoku& form);

// The trial solver's ends on a clean board.
enum class ProbierEnde {
    Loesung,
    Abgebrochen,
    Fehlgeschlagen,
    ErstePruefung,
    ZweitePruefung,
    PruefenGesetzt
};

// A solution: the same first completion. No solution: every free cell stays
// empty, and the first check ends the run when cell 0 is free, else the second.
std::optional<ProbierEnde> ProbierenSchnell(frmSudoku& form);
