// SPDX-License-Identifier: GPL-3.0-or-later
// How long the puzzle file reader takes to judge a file, and what a save costs.
// The reader looks at no more than kLesegrenze bytes, so its worst cases are a file
// whose first 81 lines never end (bytes of one kind up to the limit) and a collection
// whose puzzles are counted up to the limit. A save is one DateiSchreiben of a
// puzzle file in the system's temporary folder (fsync included).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "Dateien.h"
#include "Puzzleformat.h"

namespace {

// Serves `bytes`, then `fuellung` for ever, in pieces of at most `max`.
Bytequelle Quelle(const std::string& bytes, char fuellung) {
    return [&bytes, fuellung, pos = size_t{0}](char* puffer, size_t max) mutable -> long {
        size_t n = pos < bytes.size() ? std::min(max, bytes.size() - pos) : 0;
        std::memcpy(puffer, bytes.data() + std::min(pos, bytes.size()), n);
        std::memset(puffer + n, fuellung, max - n);
        pos += max;
        return static_cast<long>(max);
    };
}

std::string Puzzledatei() {
    std::string bytes;
    for (int k = 0; k < 81; ++k) bytes.append(" ").append(std::to_string(k % 10)).append(" \r\n");
    return bytes;
}

// An ordinary 405-byte puzzle file (the source never runs dry; the reader stops at line 81).
void BM_PuzzleLesen_Puzzledatei(benchmark::State& state) {
    const std::string bytes = Puzzledatei();
    for (auto _ : state) benchmark::DoNotOptimize(PuzzleLesen(Quelle(bytes, 'x')));
}
BENCHMARK(BM_PuzzleLesen_Puzzledatei)->Unit(benchmark::kMicrosecond);

// The worst cases: no line end up to the limit, with letters or with blanks.
void BM_PuzzleLesen_OhneZeilenende(benchmark::State& state) {
    const std::string leer;
    const char fuellung = static_cast<char>(state.range(0));
    for (auto _ : state) {
        Puzzletexte p = PuzzleLesen(Quelle(leer, fuellung));
        if (p.gelesen) state.SkipWithError("a file without line ends was read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kLesegrenze));
}
BENCHMARK(BM_PuzzleLesen_OhneZeilenende)->Arg('x')->Arg(' ')->Unit(benchmark::kMillisecond);

// A collection that never ends: its first puzzle is read, its lines are counted to the limit.
void BM_PuzzleLesen_Sammlung(benchmark::State& state) {
    const std::string zeile =
        "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9\n";
    std::string vorrat;  // more than one piece of the reader, from any offset within a line
    while (vorrat.size() < (std::size_t{1} << 17)) vorrat += zeile;
    for (auto _ : state) {
        Bytequelle endlos = [&vorrat, &zeile, pos = size_t{0}](char* puffer, size_t max) mutable -> long {
            max = std::min(max, vorrat.size() - zeile.size());
            std::memcpy(puffer, vorrat.data() + pos % zeile.size(), max);
            pos += max;
            return static_cast<long>(max);
        };
        Puzzletexte p = PuzzleLesen(endlos);
        if (p.sammlung != kLesegrenze / zeile.size()) state.SkipWithError("the collection was not counted");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kLesegrenze));
}
BENCHMARK(BM_PuzzleLesen_Sammlung)->Unit(benchmark::kMillisecond);

void BM_DateiSchreiben_Puzzledatei(benchmark::State& state) {
    const std::string bytes = Puzzledatei();
    const std::string pfad =
        (std::filesystem::temp_directory_path() / ("sudoku_bench_" + std::to_string(getpid()) + ".sud"))
            .string();
    for (auto _ : state)
        if (DateiSchreiben(pfad, bytes)) state.SkipWithError("the file could not be written");
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_DateiSchreiben_Puzzledatei)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
