#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Looks for data races between the solvers' guide and its clause solver thread: builds
# the corpus replays of fuzz_fenster and fuzz_loeser with ThreadSanitizer (clang) and
# replays their committed corpora, whose seeds start that thread, some with "Abbrechen",
# typing or a nested run while it races. Fails on the first race reported, and when too
# few inputs start the thread. CaDiCaL is Debian's uninstrumented library: the accesses
# inside it are not watched, those around it are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
    -DSUDOKU_GUI=OFF -DSUDOKU_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=thread \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build build-tsan --target fuzz_fenster fuzz_loeser
for ziel in fenster loeser; do
    faeden=$(sed -n "s/^set(faeden_$ziel \([0-9]*\))$/\1/p" fuzz/CMakeLists.txt)
    TSAN_OPTIONS=halt_on_error=1:abort_on_error=1 \
        "build-tsan/fuzz/fuzz_$ziel" --faeden="$faeden" "fuzz/corpus/$ziel"
done
echo "no data race reported"
