#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (seconds per target as the first argument, 20 by default; the targets to run
# may follow, all of them by default) on the seed corpus in fuzz/corpus/. New inputs go to a scratch folder, so the seeds stay as committed.
# Prints each target's executions and coverage; fails on the first crash.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-20}
shift || true
ziele=("$@")
((${#ziele[@]})) || ziele=(zellwert puzzledatei dateischreiber fenster loeser)
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSUDOKU_FUZZ=ON -DSUDOKU_GUI=OFF -DSUDOKU_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
for ziel in "${ziele[@]}"; do
    mkdir -p "$arbeit/$ziel"
    log="$arbeit/$ziel.log"
    if ! (cd "$arbeit" && "$OLDPWD/build-fuzz/fuzz/fuzz_$ziel" "$arbeit/$ziel" "$OLDPWD/fuzz/corpus/$ziel" \
            -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$arbeit/$ziel-" >"$log" 2>&1); then
        tail -n 40 "$log"
        # libFuzzer names the input after what went wrong and the input's SHA-1, behind
        # the prefix: <target>-crash-<sha1>, or -leak-, -timeout-, -oom-.
        echo "fuzz_$ziel: FAILED; the input that failed is kept as:"
        for fund in "$arbeit/$ziel-"*-*; do
            [ -f "$fund" ] || continue
            cp "$fund" build-fuzz/
            echo "    $PWD/build-fuzz/$(basename "$fund")"
        done
        exit 1
    fi
    ausfuehrungen=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    abdeckung=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || echo '?')
    echo "fuzz_$ziel: ${sekunden}s, $ausfuehrungen executions, $abdeckung, no crash"
done
