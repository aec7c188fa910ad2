// SPDX-License-Identifier: GPL-3.0-or-later
// Instant solving, headless: the solvers as the buttons run them (through the window
// model, with the fake platform), on
//   - every puzzle set (general.txt has 1000 puzzles): puzzles per second, next to the
//     plain reference of Referenz.h (naked and hidden singles, branching on the
//     lowest-index cell), puzzle by puzzle in turn with it;
//   - hard.txt as given, and with 1, 5 or 20 of the user's digits typed into free cells
//     (the solution's digit, or any digit): the slowest puzzle;
//   - the stress boards of Belastungsbretter.h: the slowest board;
//   - a few single boards that are hard for the solvers' guide.
// Times are the thread's CPU time. A "slowest" figure takes each board's fastest of a
// few runs, so a preempted run does not count, and reports the largest of those.
//
//   build/bench/schnell_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Ausschlussverfahren.h"
#include "Belastungsbretter.h"
#include "Brett.h"
#include "Brettbefehle.h"
#include "CpuZeit.h"
#include "Getippt.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"
#include "Referenz.h"

namespace {

// A board as the user leaves it before pressing a solver: the puzzle in both grids, then typing.
void Aufbauen(frmSudoku& form, const GetipptesBrett& brett) {
    RechtsSchreiben(form, brett.vorgaben);
    cmdAusEin_Click(form);
    for (auto [i, d] : brett.getippt) form.EinTextSetzen(i, std::string(1, d));
}

void Loesen(frmSudoku& form, bool ausschluss) {
    if (ausschluss)
        Ausschlussverfahren(form);
    else
        Probieren(form);
}

// The slowest board of a set, in microseconds; the set up is not timed.
double Langsamstes(const std::vector<GetipptesBrett>& bretter, bool ausschluss) {
    double langsamste = 0;
    for (const GetipptesBrett& brett : bretter) {
        double beste = 1e9;
        for (int lauf = 0; lauf < 3; ++lauf) {
            Fenster f;
            Aufbauen(f.form, brett);
            double start = CpuSekunden();
            Loesen(f.form, ausschluss);
            beste = std::min(beste, CpuSekunden() - start);
        }
        langsamste = std::max(langsamste, beste);
    }
    return langsamste * 1e6;
}

// Args: solver (1 "Ausschluß", 0 "Probieren"), digits typed, typed right (1) or any (0).
void Hard_langsamstes(benchmark::State& state) {
    const bool ausschluss = state.range(0) == 1;
    const std::vector<GetipptesBrett> bretter =
        HarteGetippt(static_cast<int>(state.range(1)), state.range(2) == 1);
    double us = 0;
    for (auto _ : state) us = Langsamstes(bretter, ausschluss);
    state.counters["langsamstes_us"] = us;
    state.SetLabel(std::string(ausschluss ? "Ausschluss" : "Probieren") + ", " +
                   std::to_string(state.range(1)) +
                   (state.range(2) ? " right digits typed" : " digits typed"));
}
BENCHMARK(Hard_langsamstes)
    ->ArgsProduct({{1, 0}, {0, 1, 5, 20}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void Belastung_langsamstes(benchmark::State& state) {
    const bool ausschluss = state.range(0) == 1;
    std::vector<GetipptesBrett> bretter;
    for (const std::string& b : Belastungsbretter(1000)) bretter.push_back({b, {}});
    double us = 0;
    for (auto _ : state) us = Langsamstes(bretter, ausschluss);
    state.counters["langsamstes_us"] = us;
    state.SetLabel(ausschluss ? "Ausschluss, 1000 stress boards" : "Probieren, 1000 stress boards");
}
BENCHMARK(Belastung_langsamstes)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// Single boards that stress the guide rather than the sets: each solver, the board set
// up as a user would, the click timed (CPU time of the run, best of the iterations).
struct BesonderesBrett {
    const char* name;
    std::function<void(frmSudoku&)> aufbau;
};
const std::vector<BesonderesBrett>& BesondereBretter() {
    static const std::vector<BesonderesBrett> bretter = {
        {"empty board", [](frmSudoku&) {}},
        {"hole: a given deleted on the left",
         [](frmSudoku& form) {
             LinksSchreiben(form, kLochBrett);
             cmdEinAus_Click(form);
             form.EinTextSetzen(kLochZelle, "");
         }},
        {"trap with two typed digits",
         [](frmSudoku& form) {
             RechtsSchreiben(form, kFalleInDerLetztenReihe);
             cmdAusEin_Click(form);
             form.EinTextSetzen(39, "1");
             form.EinTextSetzen(71, "9");
         }},
    };
    return bretter;
}

// Args: board (index into BesondereBretter), solver (1 "Ausschluß", 0 "Probieren").
void Besonderes(benchmark::State& state) {
    const BesonderesBrett& brett = BesondereBretter()[static_cast<size_t>(state.range(0))];
    const bool ausschluss = state.range(1) == 1;
    double beste = 1e9;
    for (auto _ : state) {
        Fenster f;
        brett.aufbau(f.form);
        double start = CpuSekunden();
        Loesen(f.form, ausschluss);
        beste = std::min(beste, CpuSekunden() - start);
    }
    state.counters["bester_us"] = beste * 1e6;
    state.SetLabel(std::string(brett.name) + (ausschluss ? ", Ausschluss" : ", Probieren"));
}
BENCHMARK(Besonderes)->ArgsProduct({{0, 1, 2}, {1, 0}})->Iterations(5)->Unit(benchmark::kMillisecond);

// Every set of bench/data: the reference and both solvers, puzzle by puzzle in turn, so
// that all three meet the machine alike: a drift of its speed during the run, and the
// work just before each solve (every solve follows another's). Run one after the other,
// each over the whole set, their ratios moved by up to a sixth between runs, and the
// reference alone had its caches to itself. Only the solve is timed: before a solver's
// click the puzzle is put into both grids ("<--").
void Satz(benchmark::State& state, const std::string& name) {
    const std::vector<Puzzle> satz = PuzzlesatzLesen(name);
    ReferenzLoeser referenz;
    Fenster f;
    double referenzZeit = 0, ausschlussZeit = 0, probierenZeit = 0;
    for (auto _ : state)
        for (const Puzzle& p : satz) {
            double start = CpuSekunden();
            benchmark::DoNotOptimize(referenz.Loesen(p.vorgaben));
            referenzZeit += CpuSekunden() - start;
            for (bool ausschluss : {true, false}) {
                RechtsSchreiben(f.form, p.vorgaben);
                cmdAusEin_Click(f.form);
                start = CpuSekunden();
                Loesen(f.form, ausschluss);
                (ausschluss ? ausschlussZeit : probierenZeit) += CpuSekunden() - start;
            }
        }
    const double geloest = double(satz.size()) * double(state.iterations());
    state.counters["reference/s"] = geloest / referenzZeit;
    state.counters["Ausschluss/s"] = geloest / ausschlussZeit;
    state.counters["Probieren/s"] = geloest / probierenZeit;
    state.counters["Ausschluss_x"] = referenzZeit / ausschlussZeit;  // above 1: ahead of the reference
    state.counters["Probieren_x"] = referenzZeit / probierenZeit;
    state.SetLabel(name);
}
void Satz_general(benchmark::State& state) { Satz(state, "general"); }
void Satz_hard(benchmark::State& state) { Satz(state, "hard"); }
void Satz_extreme(benchmark::State& state) { Satz(state, "extreme"); }
void Satz_unsolvable(benchmark::State& state) { Satz(state, "unsolvable"); }
BENCHMARK(Satz_general)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Satz_hard)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Satz_extreme)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Satz_unsolvable)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
