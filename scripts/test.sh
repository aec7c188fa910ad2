#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then: checks the formatting of every source, builds
# and runs the toolkit-free unit tests and the fuzz corpora under AddressSanitizer
# and UndefinedBehaviorSanitizer, the solver corpora under ThreadSanitizer
# (scripts/tsan.sh), and finally builds the program and runs what needs it
# (widget tests, end-to-end journeys, the package). Each test runs once.
# Deterministic: timed fuzzing runs apart, with scripts/fuzz.sh; the benchmarks
# are built and run by scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== Formatting =="
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "all sources formatted"

# Both builds are unity builds: each target's sources compile in batches, so the Qt,
# GoogleTest and standard headers are parsed once per batch instead of once per file.
echo "== Unit tests with sanitizers =="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUDOKU_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON \
    -DSUDOKU_GUI=OFF -DSUDOKU_BENCH=OFF -DSUDOKU_TESTPROGRAMME_GANZ=ON >/dev/null
cmake --build build-sanitize
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 SUDOKU_VERGLEICH_KNOTEN=20000 \
    ctest --output-on-failure -j2)

echo "== Data races between the solvers' guide and its clause solver thread =="
bash scripts/tsan.sh

echo "== The program, its widgets, journeys and package =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DSUDOKU_KERNTESTS=OFF \
    -DSUDOKU_BENCH=OFF -DSUDOKU_TESTPROGRAMME_GANZ=ON >/dev/null
cmake --build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
