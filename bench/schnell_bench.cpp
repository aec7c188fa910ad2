// SPDX-License-Identifier: GPL-3.0-or-later
// Instant solving, headless: the solvers as the buttons run them (through the window
// model, with the fake platform), on
//   - general.txt (1000 puzzles): puzzles per second, next to the plain reference of
//     Referenz.h (naked and hidden singles, branching on the lowest-index cell), in one run;
//   - hard.txt as given, and with 1, 5 or 20 of the user's digits typed into free cells
//     (the solution's digit, or any digit): the slowest puzzle;
//   - the stress boards of Belastungsbretter.h: the slowest board.
// Times are the thread's CPU time. A "slowest" figure takes each board's fastest of a
// few runs, so a preempted run does not count, and reports the largest of those.
//
//   build/bench/schnell_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "AufgabeAusZeile.h"
#include "Ausschlussverfahren.h"
#include "Belastungsbretter.h"
#include "Brett.h"
#include "Brettbefehle.h"
#include "Getippt.h"
#include "Indexfolge.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"
#include "Referenz.h"

namespace {

double CpuSekunden() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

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

// general.txt: the reference and both solvers, each over all 1000 puzzles per iteration.
void General(benchmark::State& state, const std::function<void(const Puzzle&)>& loesen) {
    const std::vector<Puzzle> satz = PuzzlesatzLesen("general");
    double zeit = 0;
    for (auto _ : state) {
        double start = CpuSekunden();
        for (const Puzzle& p : satz) loesen(p);
        zeit += CpuSekunden() - start;
    }
    state.counters["puzzles/s"] = double(satz.size()) * double(state.iterations()) / zeit;
}

void Referenz_general(benchmark::State& state) {
    ReferenzLoeser referenz;
    General(state, [&](const Puzzle& p) { benchmark::DoNotOptimize(referenz.Loesen(p.vorgaben)); });
}
BENCHMARK(Referenz_general)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void Suche_general(benchmark::State& state) {
    General(state, [](const Puzzle& p) {
        Suchbudget budget(1'000'000);
        std::optional<Suchstand> anfang = Suchstand::Anfang(AufgabeAusZeile(p.vorgaben));
        benchmark::DoNotOptimize(ErsteVervollstaendigung(*anfang, budget));
    });
}
BENCHMARK(Suche_general)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Only the click is timed: the puzzle is put into both grids ("<--") before it.
void Fenster_general(benchmark::State& state, bool ausschluss) {
    const std::vector<Puzzle> satz = PuzzlesatzLesen("general");
    Fenster f;
    double zeit = 0;
    for (auto _ : state)
        for (const Puzzle& p : satz) {
            RechtsSchreiben(f.form, p.vorgaben);
            cmdAusEin_Click(f.form);
            double start = CpuSekunden();
            Loesen(f.form, ausschluss);
            zeit += CpuSekunden() - start;
        }
    state.counters["puzzles/s"] = double(satz.size()) * double(state.iterations()) / zeit;
}
void Ausschluss_general(benchmark::State& state) { Fenster_general(state, true); }
void Probieren_general(benchmark::State& state) { Fenster_general(state, false); }
BENCHMARK(Ausschluss_general)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Probieren_general)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
