// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the two solvers, headless, on the puzzles of hard.txt, next to the
// bare backtracker of Messlatte.h making the same search. Each puzzle runs for a
// budget of event processings, after which "Abbrechen" is pressed. Reported:
// forward placements per second (search, yardstick) and digit trials per second
// (trial solver), over the thread's CPU time; at the end one summary line with the ratio.
//
//   build-solve/bench/solve_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Ausschlussverfahren.h"
#include "CpuZeit.h"
#include "FakePlattform.h"
#include "Messlatte.h"
#include "Probieren.h"
#include "Puzzlesammlung.h"
#include "Schrittweise.h"
#include "frmSudoku.h"

namespace {

constexpr long kSuchBudget = 400'000;     // event processings per puzzle, candidate search
constexpr long kProbierBudget = 100'000;  // event processings per puzzle, trial solver

std::vector<std::string> Puzzles() {
    std::vector<std::string> zeilen;
    for (const Puzzle& p : PuzzlesatzLesen("hard")) zeilen.push_back(p.vorgaben);
    return zeilen;
}

// Presses "Abbrechen" at the budget-th event processing. When asked, it also
// counts forward placements: the only step that fills one more left cell.
struct Zaehler {
    frmSudoku* form = nullptr;
    long budget = 0;
    bool zaehlen = false;
    long vorwaerts = 0;
    int belegt = 0;

    void Ereignis(long aufrufe) {
        if (zaehlen) {
            int jetzt = form->EinBelegt().anzahl();
            vorwaerts += jetzt == belegt + 1;
            belegt = jetzt;
        }
        if (aufrufe == budget) cmdAbbruch_Click(*form);
    }
};

// One solver run on a fresh window with the puzzle in both grids.
struct Lauf {
    FakePlattform plattform;
    frmSudoku form{plattform};
    Zaehler zaehler;
    Lauf(const std::string& puzzle, long budget) {
        zaehler.form = &form;
        zaehler.budget = budget;
        plattform.beiEreignissen = [this](long n) { zaehler.Ereignis(n); };
        form.Form_Load();
        for (int i = 0; i < 81; ++i) {
            std::string t = puzzle[i] == '.' ? "" : std::string(1, puzzle[i]);
            form.AusTextSetzen(i, t);
            form.EinTextSetzen(i, t);
        }
        zaehler.belegt = form.EinBelegt().anzahl();
    }
    std::string Links() const {
        std::string z;
        for (int i = 0; i < 81; ++i) z.push_back(form.EinText(i).empty() ? '.' : form.EinText(i)[0]);
        return z;
    }
};

double g_suche = 0, g_messlatte = 0, g_probieren = 0;  // rates for the summary
std::vector<long> g_suchSchritte;                      // forward placements per puzzle within the budget

void Ausschlussverfahren_hard(benchmark::State& state) {
    const auto puzzles = Puzzles();
    g_suchSchritte.clear();
    long schritte = 0;
    for (const auto& p : puzzles) {  // untimed: how many placements the budget buys
        Lauf lauf(p, kSuchBudget);
        lauf.zaehler.zaehlen = true;
        Schrittweise(lauf.form, Ausschlussverfahren);
        g_suchSchritte.push_back(lauf.zaehler.vorwaerts);
        schritte += lauf.zaehler.vorwaerts;
    }
    double zeit = 0;
    for (auto _ : state) {
        for (const auto& p : puzzles) {
            Lauf lauf(p, kSuchBudget);
            double start = CpuSekunden();
            Schrittweise(lauf.form, Ausschlussverfahren);
            zeit += CpuSekunden() - start;
        }
    }
    double rate = schritte * double(state.iterations()) / zeit;
    state.counters["vorwaerts/s"] = rate;
    state.counters["Ereignisse/s"] = double(kSuchBudget) * puzzles.size() * state.iterations() / zeit;
    g_suche = rate;
}
BENCHMARK(Ausschlussverfahren_hard)->Unit(benchmark::kMillisecond)->Iterations(3);

void Messlatte_hard(benchmark::State& state) {
    const auto puzzles = Puzzles();
    if (g_suchSchritte.size() != puzzles.size()) {
        state.SkipWithError("run together with Ausschlussverfahren_hard, which sets the budgets");
        return;
    }
    long schritte = 0;
    double zeit = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < puzzles.size(); ++k) {
            double start = CpuSekunden();
            MesslattenErgebnis e = MesslatteSuchen(puzzles[k], g_suchSchritte[k]);
            zeit += CpuSekunden() - start;
            benchmark::DoNotOptimize(e);
            schritte += e.schritte;
        }
    }
    double rate = schritte / zeit;
    state.counters["vorwaerts/s"] = rate;
    g_messlatte = rate;
}
BENCHMARK(Messlatte_hard)->Unit(benchmark::kMillisecond)->Iterations(3);

void Probieren_hard(benchmark::State& state) {
    const auto puzzles = Puzzles();
    long versuche = 0;
    for (const auto& p : puzzles) {  // untimed: the trials the budget buys, checked against the grid
        Lauf lauf(p, kProbierBudget);
        Schrittweise(lauf.form, Probieren);
        MesslattenErgebnis e = ProbierenNachzaehlen(p, kProbierBudget - 1);
        if (e.gitter != lauf.Links()) {
            state.SkipWithError("replayed trials do not reach the solver's grid");
            return;
        }
        versuche += e.schritte;
    }
    double zeit = 0;
    for (auto _ : state) {
        for (const auto& p : puzzles) {
            Lauf lauf(p, kProbierBudget);
            double start = CpuSekunden();
            Schrittweise(lauf.form, Probieren);
            zeit += CpuSekunden() - start;
        }
    }
    double rate = versuche * double(state.iterations()) / zeit;
    state.counters["Versuche/s"] = rate;
    g_probieren = rate;
}
BENCHMARK(Probieren_hard)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick checked against recorded node counts and first completions.
void Messlatte_Pruefung(benchmark::State& state) {
    const Puzzle erstes = PuzzlesatzLesen("hard").at(0);
    for (auto _ : state) {
        MesslattenErgebnis e = MesslatteSuchen(erstes.vorgaben, 1L << 40);
        if (!e.geloest || e.gitter != *erstes.loesung || e.schritte != erstes.schritte)
            state.SkipWithError("yardstick does not make the recorded search");
        state.counters["vorwaerts/s"] = benchmark::Counter(double(e.schritte), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(Messlatte_Pruefung)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (g_suche > 0 && g_messlatte > 0)
        std::printf(
            "\nAusschluss %.1f M vorwaerts/s, Messlatte %.1f M vorwaerts/s: Messlatte %.1fx schneller\n",
            g_suche / 1e6, g_messlatte / 1e6, g_messlatte / g_suche);
    if (g_probieren > 0) std::printf("Probieren %.1f M Versuche/s\n", g_probieren / 1e6);
    benchmark::Shutdown();
    return 0;
}
