// SPDX-License-Identifier: GPL-3.0-or-later
// The second stage of the guide's questions: a board of the free search
// (Loesungssuche.h) put to CaDiCaL, a conflict-driven clause-learning SAT solver.
// The free search refutes most boards in a few nodes; on the rare board whose refutation
// needs counting across many units with slack, the clauses it learns get there in
// milliseconds where the search needs millions of nodes.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "Einheiten.h"
#include "Loesungssuche.h"

struct CCaDiCaL;

// One board put to the solver. It stays with what it has learned, so that the questions
// below the board (the same board with some variables held on digits) are answered
// faster one after another.
class Klauselloeser {
   public:
    explicit Klauselloeser(const Aufgabe& aufgabe);
    ~Klauselloeser();
    Klauselloeser(const Klauselloeser&) = delete;
    Klauselloeser& operator=(const Klauselloeser&) = delete;

    // Up to `hoechstens` (1 or 2) completions of the board in which every cell of `fest`
    // (variables of the board) holds the digit `werte` gives it, as LoesungenSuchen gives
    // them: every variable's digit, 0 elsewhere. Returns how many were found. `pause` runs
    // every few milliseconds of solving; when it throws, the solver stops and the
    // exception goes on to the caller. `aufhoeren`, when given, is asked all the time
    // (from the thread that solves) whether to stop; when it stops the call undecided,
    // `*offen` is set, and a count below `hoechstens` then proves nothing. When none is
    // found, `*kern` (when given) gets the cells of `fest` the proof needed: the board has
    // no completion with just those cells on their digits either.
    int Loesen(Zellmenge fest, const Gitter& werte, int hoechstens, Gitter& erste, Gitter* zweite,
               const std::function<void()>& pause, const std::function<bool()>& aufhoeren = {},
               bool* offen = nullptr, Zellmenge* kern = nullptr);

   private:
    // A literal for "a variable of unit `einheit` holds digit d", or kImmer / kNie where
    // the board decides it; made on first use. Negating one negates the other two alike.
    static constexpr int kImmer = std::numeric_limits<int>::max(), kNie = -kImmer;
    int Platziert(int einheit, int d);
    // Adds the clause of `literale`, leaving out those that are kNie; none where one is kImmer.
    void Klausel(std::span<const int> literale);
    void Klausel(std::initializer_list<int> literale) {
        Klausel(std::span(literale.begin(), literale.size()));
    }
    void Ablesen(Gitter& ziel) const;
    void SchlupfZaehlen(int einheit);
    void KernKuerzen(Zellmenge& kern, const Gitter& werte);
    void StreifenZaehlen(const Streifen& streifen, int d);

    CCaDiCaL* c_;
    Aufgabe aufgabe_;
    // The next literal beyond the cells' own: for Platziert, and to switch off clauses
    // that hold for one call only.
    int naechsteHilfsvariable_;
    std::array<std::array<int, 10>, 27> platziert_{};  // Platziert's literals, 0 where not made yet
};
