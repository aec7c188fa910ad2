#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints the figures the README quotes: the left-cell
# write, a keystroke in the real window, both step engines next to a bare
# backtracker, the instant solvers on general.txt next to a plain reference solver
# and Debian's qqwing, on hard.txt with and without the user's digits and on stress
# boards, a creation per level, and both solvers clicked in the real window, and judging and saving a puzzle file. First it
# names the machine, the compiler and its flags. Every rate is CPU time, this
# program's and the peers' alike. Installs nothing: it says what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --check
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target schreiben_bench solve_bench schnell_bench generator_bench fenster_schnell fenster_tippen datei_bench \
    langsame_bretter

echo "== Machine =="
lscpu | sed -n 's/^Model name: *//p'
echo "$(nproc) cores"
c++ --version | head -n 1
grep -E '^CMAKE_CXX_FLAGS(_RELEASE)?:' build/CMakeCache.txt

echo "== One left-cell write =="; build/bench/schreiben_bench
echo "== One keystroke in the real window =="; build/bench/fenster_tippen
echo "== Step engines on hard.txt =="; build/bench/solve_bench
echo "== Creation per level =="; build/bench/generator_bench
echo "== Instant solving =="; build/bench/schnell_bench
echo "== A hunt for slow boards =="
gejagt=$(mktemp)
trap 'rm -f "$gejagt"' EXIT
build/bench/langsame_bretter | tee "$gejagt"
echo "== In the real window, the hunted boards last =="; build/bench/fenster_schnell "$gejagt"
echo "== Puzzle files: judging and saving =="; build/bench/datei_bench

echo "== general.txt: this program's search next to qqwing --solve =="
if ! command -v qqwing >/dev/null; then
    echo "qqwing is not installed; for this comparison install Debian's package: apt-get install qqwing"
    exit 0
fi
# CPU seconds (user + system) of a command, from bash's own timer.
cpu_sekunden() {
    local TIMEFORMAT='%U %S' zeiten
    zeiten=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    awk '{ print $1 + $2 }' <<<"$zeiten"
}
puzzles=$(wc -l < bench/data/general.txt)
leer=$(cpu_sekunden qqwing --solve --one-line < /dev/null)  # the process start alone, taken off
voll=$(cpu_sekunden bash -c 'for _ in 1 2 3 4 5; do qqwing --solve --one-line < bench/data/general.txt; done')
qqwing_rate=$(awk -v n="$puzzles" -v v="$voll" -v l="$leer" 'BEGIN { printf "%d", n * 5 / (v - 5 * l) }')
eigen_rate=$(build/bench/schnell_bench --benchmark_filter='Satz_general' 2>/dev/null |
    grep -oE 'Ausschluss/s=[0-9.]+k?' | awk -F= '{ v = $2; if (v ~ /k$/) v = substr(v, 1, length(v) - 1) * 1000; print int(v) }')
echo "qqwing --solve: $qqwing_rate puzzles/s of CPU time (process start taken off)"
echo "Ausschluß (headless, through the window model): $eigen_rate puzzles/s of CPU time"
awk -v a="$eigen_rate" -v b="$qqwing_rate" 'BEGIN { printf "ratio: %.1fx qqwing\n", a / b }'
