// SPDX-License-Identifier: GPL-3.0-or-later
// The fast path of both solvers, and its contract with the step engines.
//
// The step engines (AusschlussSchleife, ProbierSchleife) define what "Ausschluß" and
// "Probieren" do. The fast path computes where a step engine's run would end and
// writes that end into the window at once. Like the step engine's first iteration
// it processes pending events and polls `Abbruch` (and, for the trial solver,
// `chkPruefen`), and it does so again every Suchbudget::kPauseAlle search nodes
// (LaufPause.h): "Abbrechen" then ends the run with nothing written, a checked box
// stops the trial solver, and a reaction that changed a cell text makes the search
// start over on the board as it now stands.
//
// What the fast path reproduces, on every board without a text beyond 16 bits in
// the left grid of the candidate search (that one fails at once either way):
//   - the end: solution, failure, the trial solver's two checks;
//   - every left text the run leaves (digits, emptied cells, texts it never reached),
//     and with them the unit tables and, through the common end steps, the lights,
//     the label, `cmdAbbruch`, `chkPruefen` and `Abbruch`;
//   - `Kandidaten` of every cell the candidate search visited on the line it ends on.
// What it deliberately does not:
//   - the number of event processings: one per stretch of search instead of one per
//     step. A reaction during the search sees the board as the run began (nothing is
//     written before the end), and a cell it changes makes the search begin anew,
//     where the step engine would go on from where it stood;
//   - after a failing candidate search, `Kandidaten` of the cells behind the dead end
//     keep what they held (the step engine leaves lists from earlier visits there);
//     the dump recomputes every list before it writes, so no user sees them.
//
// Why the two are equal. A step engine is a depth-first search over the free cells in
// index order, trying digits in ascending order; in which order it meets the
// assignments is fixed by that order alone. A left cell that is not empty when the run
// starts changes the search in a way the engines' steps fix exactly:
//   - Candidate search. Until its first step back the search takes each free cell's
//     smallest candidate (typed texts count in the tables), and a free cell holding any
//     text ends that first line. The step back keeps the counters and the lists of that
//     line, empties every later free cell, and from then on the board is clean: a cell
//     of the first line is tried again only when its first list held two candidates or
//     more, and then with the candidates from the second place on of its list computed
//     anew (AusschlussSchnell.cpp).
//   - Trial solver. A free cell's text is its trials' starting point the first time the
//     search reaches it, and counts in its units until then; the search never empties
//     cells ahead of it. So the run falls into stretches between the cells holding a text,
//     each a search in index order over the cells before the next such cell
//     (ProbierenSchnell.cpp).
// Each stretch asks "which completion, or which assignment of a prefix of the cells,
// does the search in index order reach first?". Indexfolge.h answers it from existence
// questions put to a free search that branches where it likes (Loesungssuche.h), so a
// board whose dead branches the index order would enumerate for ever is refuted at once.
//
// The free search runs under a budget of search nodes (frmSudoku::knotenbudget). Should
// a board ever exhaust it, the fast path gives up before it has changed anything, and
// the solver runs its step engine from the start: slow, but it processes events at
// every step, so "Abbrechen" and closing the window keep working.
#pragma once

#include <optional>

#include "Loeserlauf.h"

class frmSudoku;

// Which engine a solver runs: the fast path (the program's choice), or always the
// step engine (to compare the two).
enum class Suchweg { Schnell, Schritte };

// The candidate search's end, written into the window; nothing when the step engine
// must run instead (the budget ran out, or the board changed to one the fast path
// does not take during the event processing).
std::optional<LaufEnde> AusschlussSchnell(frmSudoku& form);

// The trial solver's six ends.
enum class ProbierEnde {
    Loesung,
    Abgebrochen,
    Fehlgeschlagen,
    ErstePruefung,
    ZweitePruefung,
    PruefenGesetzt
};

std::optional<ProbierEnde> ProbierenSchnell(frmSudoku& form);
