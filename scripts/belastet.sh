#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tests of a configured build again and again while every core is kept busy, as on a
# machine that compiles or plays a video while a blind player uses the program: one busy
# shell loop a core, at the tests' own priority. Prints each run's result and the count.
#
#     scripts/belastet.sh [-b BUILD] [-n RUNS] [CTEST_REGEX]     (default: build, 10, ^e2e_orca$)
#
# Fails when any run failed. The loops end with the script, by their own process ids.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
runs=10
while getopts b:n: opt; do
    case $opt in
        b) build=$OPTARG ;;
        n) runs=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
regex=${1:-^e2e_orca\$}

loops=()
stop_loops() {
    for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_loops EXIT
trap "exit 130" INT TERM
for ((core = 0; core < $(nproc); core++)); do
    sh -c 'while :; do :; done' &
    loops+=($!)
done
echo "busy loops: ${loops[*]} on $(nproc) cores"

passed=0
for ((run = 1; run <= runs; run++)); do
    if (cd "$build" && ctest --output-on-failure -R "$regex") >"$build/belastet-$run.log" 2>&1; then
        passed=$((passed + 1))
        echo "run $run: passed ($(uptime | sed 's/.*load average: //'))"
    else
        echo "run $run: FAILED, see $build/belastet-$run.log"
    fi
done
echo "$passed of $runs runs passed under busy cores"
((passed == runs))
