// SPDX-License-Identifier: GPL-3.0-or-later
// The free search: decides whether a board can be completed, and finds up to two
// completions, branching wherever it is cheapest (the open cell with the fewest
// candidates). It answers the existence questions of the step engines' guide
// (Wegweiser.h), and finds none in particular; a second search, in index order,
// finds the first completion, where the board lets it do so quickly.
//
// The board is generalised so that every situation a solver meets fits it: some
// cells are variables that must take a digit; every other cell only takes its
// digit (if any) away from its units. Variables take distinct digits within each
// unit. A unit whose variables are exactly as many as the digits its other cells
// leave free must place each of those digits once (its `pflicht` digits). A unit
// with fewer variables than free digits has slack (`schlupf`): its variables only
// differ from each other, and which free digits it leaves out is open. Slack comes
// from a cell that is neither a variable nor holds a digit (a hole), or from a digit
// held twice in a unit.
//
// Masks: bit d-1 stands for digit d. Cells 0..80 and units 0..26 as in Einheiten.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "Zellmenge.h"

using Gitter = std::array<int8_t, 81>;  // a digit 1..9 per cell, 0 where none

// What the cells other than the variables hold: the digits of each unit, and the units
// in which a digit is held twice (bit u).
struct Umfeld {
    std::array<uint16_t, 27> gehalten{};
    uint32_t wiederholt = 0;
};

// The board handed to the search.
struct Aufgabe {
    Zellmenge variablen;                 // the cells that must take a digit
    std::array<uint16_t, 81> maske{};    // each variable's candidates before any propagation
    std::array<uint16_t, 27> pflicht{};  // the digits each unit must place (see above)
    uint32_t schlupf = 0;                // bit u: unit u has slack
    Umfeld umfeld;
};

// Builds the board from the digit each cell holds (0..9) and which cells are
// variables. The held digits of variables are ignored. With `wiederholungSperrt`,
// a unit in which two non-variable cells hold the same digit admits no digit in
// any of its variables.
Aufgabe AufgabeBauen(const Gitter& ziffern, Zellmenge variablen, bool wiederholungSperrt);

// Counts the search nodes of one solver run. Every kPauseAlle nodes it calls `pause`,
// where the caller processes pending events (and may throw to end the search).
class Knotenzaehler {
   public:
    static constexpr long kPauseAlle = 64;

    explicit Knotenzaehler(std::function<void()> pause = {}) : pause_(std::move(pause)) {}
    void Zaehlen() {
        if (++knoten_ % kPauseAlle == 0 && pause_) pause_();
    }
    long Knoten() const { return knoten_; }

   private:
    long knoten_ = 0;
    std::function<void()> pause_;
};

// Which rules propagation applies (Folgerung.cpp): all of them, or only naked and hidden
// singles. Singles cost little per node; the other rules pay off where a search must
// refute large subtrees, not where it mostly walks straight down to a completion.
enum class Regeln { Alle, NurEinzelne };

// A state of the search: the open variables' candidates, the settled variables'
// digits, and what each unit must still place.
struct Suchstand {
    std::array<uint16_t, 81> maske;    // candidates of each open variable; 0 for every other cell
    Gitter ziffer;                     // the digit of each settled variable; 0 for every other cell
    std::array<uint16_t, 27> pflicht;  // digits each unit must still place (slack units gain some)
    std::array<uint16_t, 27> gesetzt;  // digits placed in each unit's variables
    int offen;                         // open variables
    uint32_t schlupf;                  // as in Aufgabe
    uint32_t unruhig;                  // bit u: unit u changed since propagation last collected the marks

    // The propagated state before any choice; nothing when propagation alone shows
    // that the board has no completion (a variable without candidates included).
    static std::optional<Suchstand> Anfang(const Aufgabe& aufgabe, Regeln regeln = Regeln::Alle);
};

// Applies the other rules as well to a state propagated with singles only, as to every
// unit. False when that shows the state has no completion.
bool AlleRegelnAnwenden(Suchstand& stand);

// Settles open variable `zelle` on digit d (one of its candidates) and propagates
// (see Loesungssuche.cpp). False when that shows the state has no completion.
bool Festlegen(Suchstand& stand, int zelle, int d, Regeln regeln = Regeln::Alle);

// The first completion of a propagated state in index order: the one whose digits,
// read cell by cell from cell 0, come first. Found by branching on the open variable
// with the lowest index, digits ascending, propagating singles only: this search is
// meant for boards whose first completion lies a short walk away, where each node's
// cost counts more than the nodes saved. Returns 1 (found, in `erste`) or 0 (none).
// After `hoechstKnoten` nodes the search stops and sets `*offen`: 0 then proves nothing.
int ErsteInReihenfolgeSuchen(const Suchstand& stand, Gitter& erste, Knotenzaehler& zaehler,
                             long hoechstKnoten, bool* offen);

// Up to `hoechstens` (1 or 2) completions of a propagated state, the first one in
// `erste` and the second in `zweite` (when given). Returns how many were found. After
// `hoechstKnoten` nodes the search stops and sets `*offen`: a count below `hoechstens`
// then proves nothing.
int LoesungenSuchen(const Suchstand& stand, int hoechstens, Gitter& erste, Gitter* zweite,
                    Knotenzaehler& zaehler, long hoechstKnoten = std::numeric_limits<long>::max(),
                    bool* offen = nullptr);
