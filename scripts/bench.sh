#!/usr/bin/env bash
# Builds the benchmarks and prints the figures the README quotes: the left-cell
# write, both step engines next to a bare backtracker, the instant solver on
# hard.txt and general.txt next to Debian's qqwing, a creation per level,
# "Ausschluß" clicked in the real window, and judging and saving a puzzle file.
# Installs qqwing when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dpkg-query -W -f='${Status}' qqwing 2>/dev/null | grep -q 'install ok installed' || {
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq qqwing >/dev/null; }
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target schreiben_bench solve_bench schnell_bench generator_bench fenster_schnell datei_bench

echo "== One left-cell write =="; build/bench/schreiben_bench
echo "== Step engines on hard.txt =="; build/bench/solve_bench
echo "== Creation per level =="; build/bench/generator_bench
echo "== Instant solving =="; build/bench/schnell_bench
echo "== In the real window =="; build/bench/fenster_schnell | tail -n 1
echo "== Puzzle files: judging and saving =="; build/bench/datei_bench

echo "== general.txt: this program's search next to qqwing --solve =="
puzzles=$(wc -l < bench/data/general.txt)
start=$(date +%s%N)
for _ in 1 2 3 4 5; do qqwing --solve --one-line < bench/data/general.txt > /dev/null; done
ende=$(date +%s%N)
qqwing_rate=$(( puzzles * 5 * 1000000000 / (ende - start) ))
eigen_rate=$(build/bench/schnell_bench --benchmark_filter=Ausschluss_general --benchmark_format=csv 2>/dev/null |
    awk -F, '/Ausschluss_general/ { print int($NF) }')
echo "qqwing --solve: $qqwing_rate puzzles/s (process start included)"
echo "Ausschluß (headless, through the window model): $eigen_rate puzzles/s"
awk -v a="$eigen_rate" -v b="$qqwing_rate" 'BEGIN { printf "ratio: %.1fx qqwing\n", a / b }'
