// SPDX-License-Identifier: GPL-3.0-or-later
// Index-order answers, built on the free search of Loesungssuche.h. A search that
// fills the cells in index order with ascending digits reaches completions in one
// fixed order; these functions name the completion it reaches first without making
// that search. They fix the cells one at a time in index order, each on its smallest
// digit for which the free search still finds a completion, and take the completion
// it found as a witness: digits at or above the witness's need no question.
#pragma once

#include <optional>

#include "Loesungssuche.h"

// The first completion of a propagated state in index order, or nothing.
std::optional<Gitter> ErsteVervollstaendigung(const Suchstand& stand, Suchbudget& budget);

// Where a search in index order stands when it goes on after a dead end. The
// variables before `ab` hold `ziffer`. The search first tries the digits
// `optionen[ab]` at cell `ab` (keeping all digits before it); when none leads to a
// completion it goes back to the variables before `ab`, the nearest first, and tries
// the digits `optionen[j]` at j while keeping the digits before j. Below a tried
// digit it searches the later variables afresh (every digit, index order).
struct Fortsetzung {
    Gitter ziffer{};
    std::array<uint16_t, 81> optionen{};
    int ab = 0;
};

// The first completion that search reaches, and the variable at which it took the
// digit that led there; nothing when the search exhausts.
struct Fortgesetzt {
    Gitter loesung;
    int bei;
};
std::optional<Fortgesetzt> Fortsetzen(const Aufgabe& aufgabe, const Fortsetzung& fortsetzung,
                                      Suchbudget& budget);
