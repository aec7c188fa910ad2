// The search both solvers perform, done with pruning: cells in index order,
// digits in ascending order, so the first completion found is the one a plain
// step-by-step search would reach first; dead branches are cut early by
// candidate bit masks, naked singles and (where it is sound) hidden singles.
//
// Fixed cells are the givens: their digit (0 when it counts for nothing) only
// takes digits away from free cells in their units; two fixed cells never
// constrain each other. Free cells take distinct digits across each unit.
#pragma once

#include <array>
#include <cstdint>

struct Suchaufgabe {
    std::array<bool, 81> frei{};      // the cells the search fills
    std::array<int8_t, 81> ziffer{};  // the digit 0..9 of each fixed cell; ignored for free cells
    // When set, a unit in which two fixed cells hold the same digit takes no digit in
    // any of its free cells (the trial solver's unit test reports that repeat for every trial).
    bool wiederholungSperrt = false;
};

using Gitter = std::array<int8_t, 81>;

// The first completion in cell order with ascending digits: true and the
// completed grid (fixed cells keep their digit), or false when there is none.
bool ErsteVervollstaendigung(const Suchaufgabe& aufgabe, Gitter& ergebnis);

// The line a fully exhausted search ends on: each free cell in turn takes its largest
// remaining candidate, until a free cell has none. Returns that cell's index (81 when
// every free cell got a digit); the cells of the path get their digits in `ergebnis`,
// all later free cells 0.
int LetzterPfad(const Suchaufgabe& aufgabe, Gitter& ergebnis);

// For each free cell before `bis`: its candidate mask (bit d-1 for digit d) when the
// free cells before it hold their digits from `gitter` and the later ones are empty,
// as the search computes it at that cell's last visit. Other entries are 0.
std::array<uint16_t, 81> LetzteListen(const Suchaufgabe& aufgabe, const Gitter& gitter, int bis);
