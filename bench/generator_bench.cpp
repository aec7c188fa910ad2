// SPDX-License-Identifier: GPL-3.0-or-later
// "Erstellen" without a window: one creation per iteration at each level, with
// the fake platform (events return at once, the clock ticks a second per puzzle).
// Each iteration continues the generator's state, so the figures average over puzzles.
#include <benchmark/benchmark.h>

#include "Brett.h"
#include "Generator.h"

namespace {

void Erstellen(benchmark::State& state) {
    Fenster f;
    f.form.lstStufeSetzen(static_cast<int16_t>(state.range(0)));
    for (auto _ : state) {
        ++f.plattform.uhr;
        cmdErstellen_Click(f.form);
    }
    static const char* stufen[] = {"leicht (30 givens)", "mittel (25 givens)", "schwer (20 givens)"};
    state.SetLabel(stufen[state.range(0)]);
    state.counters["Ereignisse/Puzzle"] = benchmark::Counter(static_cast<double>(f.plattform.ereignisAufrufe),
                                                             benchmark::Counter::kAvgIterations);
}
BENCHMARK(Erstellen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
