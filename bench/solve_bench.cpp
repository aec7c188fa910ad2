// Speed of the two solvers, headless, on the puzzles of hard.txt, next to the
// bare backtracker of Messlatte.h making the same search. Each puzzle runs for a
// budget of event processings, after which "Abbrechen" is pressed. Reported:
// forward placements per second (search, yardstick) and digit trials per second
// (trial solver), over the thread's CPU time; at the end one summary line with the ratio.
//
//   build-solve/bench/solve_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "Ausschlussverfahren.h"
#include "Messlatte.h"
#include "Probieren.h"
#include "frmSudoku.h"

namespace {

constexpr long kSuchBudget = 400'000;     // event processings per puzzle, candidate search
constexpr long kProbierBudget = 100'000;  // event processings per puzzle, trial solver

std::vector<std::string> Puzzles() {
    std::ifstream datei(std::string(SUDOKU_BENCH_DATA) + "/hard.txt");
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(datei, z);)
        if (z.size() >= 81) zeilen.push_back(z.substr(0, 81));
    return zeilen;
}

// Presses "Abbrechen" at the budget-th event processing. When asked, it also
// counts forward placements: the only step that fills one more left cell.
class BenchPlattform : public Plattform {
   public:
    frmSudoku* form = nullptr;
    long budget = 0, aufrufe = 0;
    bool zaehlen = false;
    long vorwaerts = 0;
    int belegt = 0;

    void EreignisseVerarbeiten() override {
        if (zaehlen) Zaehlen();
        if (++aufrufe == budget) cmdAbbruch_Click(*form);
    }
    void Zaehlen() {
        int jetzt = form->EinBelegt().anzahl();
        vorwaerts += jetzt == belegt + 1;
        belegt = jetzt;
    }
    void Meldung(std::string_view, std::string_view, MeldungsSymbol) override {}
    void Hinweis(std::string_view) override {}
    int32_t Tageszeit() override { return 0; }
    std::string Programmordner() override { return "/tmp"; }
    std::string Arbeitsordner() override { return "/tmp"; }
    std::string Heimordner() override { return "/tmp"; }
    std::string Dokumentordner() override { return "/tmp"; }
    std::string Datenordner() override { return "/tmp"; }
    int32_t Fensterhandle() override { return 0; }
    std::optional<std::string> DateiDialog(const DateiDialogAuftrag&) override { return std::nullopt; }
    bool DokumentOeffnen(std::string_view) override { return false; }
};

// One solver run on a fresh window with the puzzle in both grids.
struct Lauf {
    BenchPlattform plattform;
    frmSudoku form{plattform};
    Lauf(const std::string& puzzle, long budget) {
        plattform.form = &form;
        plattform.budget = budget;
        form.Form_Load();
        for (int i = 0; i < 81; ++i) {
            std::string t = puzzle[i] == '.' ? "" : std::string(1, puzzle[i]);
            form.AusTextSetzen(i, t);
            form.EinTextSetzen(i, t);
        }
        plattform.belegt = form.EinBelegt().anzahl();
    }
    std::string Links() const {
        std::string z;
        for (int i = 0; i < 81; ++i) z.push_back(form.EinText(i).empty() ? '.' : form.EinText(i)[0]);
        return z;
    }
};

double g_suche = 0, g_messlatte = 0, g_probieren = 0;  // rates for the summary
std::vector<long> g_suchSchritte;                      // forward placements per puzzle within the budget

// CPU time of this thread, so that other load on the machine does not count.
double CpuSekunden() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void Ausschlussverfahren_hard(benchmark::State& state) {
    const auto puzzles = Puzzles();
    g_suchSchritte.clear();
    long schritte = 0;
    for (const auto& p : puzzles) {  // untimed: how many placements the budget buys
        Lauf lauf(p, kSuchBudget);
        lauf.plattform.zaehlen = true;
        Ausschlussverfahren(lauf.form, Suchweg::Schritte);
        g_suchSchritte.push_back(lauf.plattform.vorwaerts);
        schritte += lauf.plattform.vorwaerts;
    }
    double zeit = 0;
    for (auto _ : state) {
        for (const auto& p : puzzles) {
            Lauf lauf(p, kSuchBudget);
            double start = CpuSekunden();
            Ausschlussverfahren(lauf.form, Suchweg::Schritte);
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
        Probieren(lauf.form, Suchweg::Schritte);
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
            Probieren(lauf.form, Suchweg::Schritte);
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
    std::ifstream p(std::string(SUDOKU_BENCH_DATA) + "/hard.txt"),
        l(std::string(SUDOKU_BENCH_DATA) + "/hard.solutions.txt");
    std::string puzzle, loesung;
    std::getline(p, puzzle);
    std::getline(l, loesung);
    for (auto _ : state) {
        MesslattenErgebnis e = MesslatteSuchen(puzzle.substr(0, 81), 1L << 40);
        if (!e.geloest || e.gitter != loesung.substr(0, 81) || e.schritte != 69'175'316)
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
