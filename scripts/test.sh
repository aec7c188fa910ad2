#!/usr/bin/env bash
# Installs what is missing, then: runs each fuzz target briefly, builds and runs
# the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, and
# finally builds everything and runs all tests (unit, widget and end-to-end).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== Fuzzing (each target briefly) =="
bash scripts/fuzz.sh "${SUDOKU_FUZZ_SECONDS:-20}"

echo "== Unit tests with sanitizers =="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUDOKU_SANITIZE=ON \
    -DSUDOKU_GUI=OFF -DSUDOKU_BENCH=OFF >/dev/null
cmake --build build-sanitize
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 SUDOKU_VERGLEICH_KNOTEN=20000 \
    ctest --output-on-failure -j2)

echo "== All tests =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
