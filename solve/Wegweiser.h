// SPDX-License-Identifier: GPL-3.0-or-later
// The step engines' guide. A step engine (Ausschlussverfahren.cpp, Probieren.cpp) is
// a depth-first search in index order, and most of its subtrees hold no end of the run:
// it walks them in full and leaves them exactly as it found them. Before it descends
// below a step, an engine may put the guide a question whose "no" proves that; it then
// skips the subtree by its own step back. Each engine says which question fits its
// steps; the guide only answers, and the engine stays the one definition of its run.
// An engine may put the question even before it writes the step, to Erinnerte, which
// answers from memory, or from the propagation of a new root, and processes no events:
// a "no" there spares the write.
//
// A question: can the cells of `variablen` take digits 1..9 so that no unit holding
// one of them repeats a digit among them, or a digit that `werte` gives one of its other
// cells? With `wiederholungSperrt`, a unit holding a variable and two other cells of the
// same digit admits nothing either. `gesetzt` names the cells whose digits the engine
// placed on its way to the question.
//
// The guide answers from memory where it can, and otherwise searches: the free search
// (Loesungssuche.h) first, and when that has not decided within its budget, the clause
// solver (Klauselsuche.h) beside it, in a thread of its own, until one decides. It
// remembers two searched questions, each with one completion and whether there are
// more: the last one, and the root of the run, which frees the `gesetzt` cells as well. A root without
// completion answers "no" to every question below it, and a root with one completion
// answers each by comparison; a run on a board that is unsolvable or has a single
// solution then searches once. For a root, the guide first looks for its first
// completion in index order (cells ascending, digits ascending), for up to
// kReihenfolgeKnoten nodes: that one answers every question an engine puts on its way
// there, since an engine holds cells before its variables and tries digits in ascending
// order; a run that ends on it searches once, however many solutions the board has.
// A sparse root without slack is first propagated with singles only, and so searched for
// up to kReihenfolgeKnotenNurEinzelne nodes, before the other rules join. A
// question below the root goes to the root's own clause solver, with the `gesetzt`
// digits as assumptions, so that what the solver learned for one question serves the
// next. Where it finds none, the guide also remembers which of those digits the proof
// needed: a later question below the root that holds them too gets "no" at once.
//
// An answer is "yes" whenever the question was cut short: the search processes pending
// events every few milliseconds, and stops when "Abbrechen" was pressed, the trial
// solver's box was checked, or a cell text changed. A "yes" is always safe, since the
// engine then takes its step as it would unguided.
//
// A small example. Ausschluß has put 1, 2, 3 into the free cells 0..2 of a board and
// asks whether the free cells from 3 on can be completed. The root frees cells 0..2 as
// well; say its search finds exactly one completion, with 1, 2, 4 in cells 0..2. Then
// this question's answer is "no" (cell 2 disagrees), and so is every later one until the
// engine has stepped back to 1, 2, 4. From there a question is answered "yes" when the
// cells it holds agree with that completion, and "no" when one of them does not.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Klauselsuche.h"
#include "LaufPause.h"
#include "Loesungssuche.h"

class frmSudoku;

struct Frage {
    Gitter werte{};
    Zellmenge variablen;
    Zellmenge gesetzt;
    bool wiederholungSperrt = false;
};

// What the free search may spend on a question before the clause solver joins it.
// Tests make them small, so that both search at once on many questions.
struct Suchbudget {
    long knoten = 100;             // nodes of the free search alone
    long knotenNachKlauseln = 16;  // the same below a root that has needed the clause solver
    bool nurKlauseln = false;      // past its budget, the free search waits for the clause solver
};

class Wegweiser {
   public:
    // Nodes of the search in index order for a root's first completion. It propagates
    // singles only, and gives up early: on the boards where it did not finish within a
    // hundred nodes, more nodes of it cost more than the free search that follows.
    static constexpr long kReihenfolgeKnoten = 100;
    // The same, first, on a sparse root without slack, propagated with singles only.
    // Fewer than kEindeutigAbVorgaben held digits never make a puzzle with a single
    // solution: such a board has none or many, and with many the walk to the first one
    // costs some twenty nodes for a dozen givens and at most about thirty for ten, which
    // the other rules do not shorten but make dearer. On a board without completion the
    // walk is spent in vain (some 20 µs on the stress boards), so it stays short. On a
    // proper puzzle the other rules save more than they cost, and slack is where the
    // counting rules refute at once what singles would search.
    static constexpr long kReihenfolgeKnotenNurEinzelne = 32;
    static constexpr int kEindeutigAbVorgaben = 17;

    // With `pruefenHaelt`, a checked chkPruefen cuts a question short (the trial solver).
    Wegweiser(frmSudoku& form, bool pruefenHaelt, Suchbudget budget = Suchbudget{});
    bool Loesbar(const Frage& frage);
    // The answer Loesbar would give, where the guide remembers it, or where propagation
    // alone refutes the question's root (which then becomes the root of the run); nothing
    // otherwise. Never searches, so it processes no events. With `zelle`, one of the held
    // cells, it sets `jedeFreieZiffer` to whether a remembered "no" holds just as well when
    // that cell takes any other digit that no other cell of its units holds, and when
    // besides more variables are held, each on such a digit.
    std::optional<bool> Erinnerte(const Frage& frage, int zelle = -1, bool* jedeFreieZiffer = nullptr);
    // Nodes of the free search on its own: the walks in index order, and each question's
    // search up to its budget. Limits check these: they do not depend on how long the
    // clause solver takes once a question is past its budget. Which search decided a
    // question may still change the completion kept, and so which later questions are
    // searched: that moves the count by up to a fifth on the hunted boards (636 to 772
    // nodes on one), never by the length of a race.
    long Knoten() const { return knoten_; }
    // Nodes of the free search while it races the clause solver: as many as fit into the
    // time the clause solver takes, so they change from run to run (one board: 5,445, 453
    // and 325). They are bounded by time, which the benchmarks measure, not by a count.
    long Rennknoten() const { return rennknoten_; }
    // Clause solver threads that every guide of this process has started so far: tests and
    // the corpus replays read it to know that a board reaches the clause solver.
    static long FaedenGestartet();
    // How many answers came from remembered refutations.
    long Widerlegt() const { return widerlegt_; }

   private:
    // A searched question and what the search found.
    struct Befund {
        bool gueltig = false;
        Frage frage;
        Umfeld umfeld;
        int loesungen = 0;                // 0, 1, or 2 for one kept and maybe more
        Gitter zeuge{};                   // the completion kept
        bool ersteInReihenfolge = false;  // the one kept is the first in index order
        // FestgelegteVertraeglich for all of `festgelegt` against this question's held
        // cells, looking only at the cells that changed since the last call: questions in
        // a row mostly hold the same cells as the one before, give or take one or two.
        bool AlleVertraeglich(const Frage& neu, Zellmenge festgelegt) const;

        // The cells found to fit by the last call, with their digits and what they hold per unit.
        mutable Zellmenge geprueft;
        mutable Gitter gepruefteWerte{};
        mutable std::array<uint16_t, 27> gepruefteZiffern{};
    };
    // A question's board, built and propagated, before any search.
    struct Angefangen {
        Aufgabe aufgabe;
        std::optional<Suchstand> anfang;  // nothing: propagation alone refuted it
        bool nurEinzelne = false;         // propagated with singles only (see Suchen)
    };

    static bool GleichesUmfeld(const Frage& alt, const Frage& frage);
    // Whether the root of the run, searched or begun, is the root of `frage`: the same
    // board with the cells it holds set freed as well.
    bool WurzelIstDieVon(const Frage& frage) const;
    static bool FestgelegteVertraeglich(const Frage& neu, Zellmenge pruefen, const Umfeld& vorher,
                                        Zellmenge gehalten = {});
    // The answer a searched question implies for `frage`, when it implies one.
    static bool Erinnert(const Befund& befund, const Frage& frage, bool& antwort);
    // Begins `befund` for a question: builds its board and propagates. Where that refutes
    // it, `befund` is complete (in place: a Befund is large).
    Angefangen Anfangen(const Frage& frage, Befund& befund, bool wurzel);
    // Makes the root of `frage` the root of the run and begins it, which processes no
    // events; what the guide kept for the root before goes.
    void WurzelAnfangen(const Frage& frage);
    // Searches a begun question whose propagation left it open into `befund`. Throws
    // LaufUnterbrochen, and leaves `befund` invalid then.
    void Suchen(const Frage& frage, bool wurzel, const Angefangen& angefangen, Befund& befund);
    // The free search, then also the clause solver, until one decides the question.
    void BeideSuchen(const Frage& frage, bool wurzel, const Aufgabe& aufgabe, const Suchstand& anfang,
                     LaufPause& pause, Befund& befund);

    // Held cells with their digits that the root's clause solver found no completion of
    // the root with: the failed part of a refuted question's held cells. Any question below
    // the root that holds them too has none either. Valid for the present root only.
    struct Widerlegung {
        Zellmenge zellen;
        Gitter werte;
    };
    static constexpr size_t kWiderlegungen = 64;  // the newest kept

    frmSudoku& form_;
    bool pruefenHaelt_;
    Suchbudget budget_;
    long knoten_ = 0, rennknoten_ = 0;
    Befund letzte_, wurzel_;
    std::optional<Angefangen> wurzelAngefangen_;  // the root's board while wurzel_ is begun but not searched
    std::unique_ptr<Klauselloeser> wurzelKlauseln_;  // the root put to the clause solver, once it needed it
    std::vector<Widerlegung> widerlegungen_;
    long widerlegt_ = 0;
};
