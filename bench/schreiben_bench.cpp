// SPDX-License-Identifier: GPL-3.0-or-later
// One left-cell write, with its input check, as the solvers do it millions of
// times: once with "Direkter Eingabetest" unchecked (tables only) and once checked.
#include <benchmark/benchmark.h>

#include "Brett.h"

namespace {

void LinkeZelleSchreiben(benchmark::State& state) {
    Fenster f;
    f.form.chkPruefenSetzen(static_cast<int16_t>(state.range(0)));
    static const char* ziffern[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", ""};
    int n = 0;
    for (auto _ : state) {
        f.form.EinTextSetzen(n % 81, ziffern[n % 10]);
        ++n;
    }
    state.SetLabel(state.range(0) ? "chkPruefen checked" : "chkPruefen unchecked");
}
BENCHMARK(LinkeZelleSchreiben)->Arg(0)->Arg(1);

// The full check that the solvers run at their end: 81 cells, 243 entries, 27 lights.
void VollerEingabetest(benchmark::State& state) {
    Fenster f;
    LinksSchreiben(f.form, kErstesGitter);
    for (auto _ : state) f.form.EinSudoku_Change(0);
}
BENCHMARK(VollerEingabetest);

}  // namespace

BENCHMARK_MAIN();
