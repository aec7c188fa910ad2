#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of the window: starts a private Xvfb, starts the
# program built in build/, clicks "Test" and then "Ausschluß", and saves the
# window as docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
programm=${1:-build/gui/sudoku}
mkdir -p docs
Xvfb :93 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb $app 2>/dev/null || true' EXIT
export DISPLAY=:93
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$programm" >/dev/null 2>&1 &
app=$!
fenster=$(xdotool search --sync --onlyvisible --name '^Sudoku$' | head -n 1)
klicken() { xdotool mousemove --window "$fenster" "$1" "$2" click 1; sleep 0.5; }
klicken $(( (4080 + 855 / 2) / 15 )) $(( (1320 + 375 / 2) / 15 ))   # "Test"
klicken $(( (1320 + 1095 / 2) / 15 )) $(( (4320 + 375 / 2) / 15 ))  # "Ausschluß"
import -window "$fenster" docs/screenshot.png
echo "docs/screenshot.png written"
