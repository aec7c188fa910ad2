// Instant solving: "Ausschluß" as the button runs it (clean boards take the fast
// path), headless, on every puzzle of hard.txt and on the whole of general.txt;
// and the bare pruned search alone. Throughput figures are puzzles per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "Ausschlussverfahren.h"
#include "Brett.h"
#include "Brettbefehle.h"
#include "Schnellsuche.h"

namespace {

std::vector<std::string> Puzzles(const char* name) {
    std::ifstream datei(std::string(SUDOKU_BENCH_DATA) + "/" + name);
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(datei, z);)
        if (z.size() >= 81) zeilen.push_back(z.substr(0, 81));
    return zeilen;
}

// One click of "Ausschluß" on a puzzle standing in both grids, as after "-->".
void Loesen(Fenster& f, const std::string& puzzle) {
    RechtsSchreiben(f.form, puzzle);
    cmdAusEin_Click(f.form);
    Ausschlussverfahren(f.form);
}

void Ausschluss_hard_jedes(benchmark::State& state) {
    const std::string puzzle = Puzzles("hard.txt").at(state.range(0));
    Fenster f;
    for (auto _ : state) Loesen(f, puzzle);
    state.SetLabel(f.form.lblZeit());
}
BENCHMARK(Ausschluss_hard_jedes)->DenseRange(0, 24)->Unit(benchmark::kMicrosecond);

void Ausschluss_general(benchmark::State& state) {
    const std::vector<std::string> puzzles = Puzzles("general.txt");
    Fenster f;
    for (auto _ : state)
        for (const std::string& p : puzzles) Loesen(f, p);
    state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(puzzles.size()) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(Ausschluss_general)->Unit(benchmark::kMillisecond);

void Suche_general(benchmark::State& state) {
    std::vector<Suchaufgabe> aufgaben;
    for (const std::string& p : Puzzles("general.txt")) {
        Suchaufgabe a;
        for (int i = 0; i < 81; ++i) {
            a.frei[i] = p[i] < '1' || p[i] > '9';
            a.ziffer[i] = static_cast<int8_t>(a.frei[i] ? 0 : p[i] - '0');
        }
        aufgaben.push_back(a);
    }
    Gitter g;
    for (auto _ : state)
        for (const Suchaufgabe& a : aufgaben) benchmark::DoNotOptimize(ErsteVervollstaendigung(a, g));
    state.counters["puzzles/s"] = benchmark::Counter(
        static_cast<double>(aufgaben.size()) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(Suche_general)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
