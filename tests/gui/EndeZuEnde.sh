#!/usr/bin/env bash
# End to end: starts the real program in a virtual X server and uses it as a
# person would (typing, clicking), reading the lights and cell colours off
# screenshots. Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
# Usage: EndeZuEnde.sh PATH/TO/sudoku
set -uo pipefail
programm=$1

for werkzeug in xvfb-run xdotool import convert; do
    command -v "$werkzeug" >/dev/null || { echo "SKIP: $werkzeug fehlt"; exit 77; }
done
if [ -z "${EZE_IM_XVFB:-}" ]; then
    EZE_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM  # the real X server, not the offscreen platform of the widget tests

"$programm" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
fehler=0

fenster=""
for _ in $(seq 300); do
    fenster=$(xdotool search --onlyvisible --name '^Sudoku$' 2>/dev/null | head -1)
    [ -n "$fenster" ] && break
    sleep 0.1
done
[ -n "$fenster" ] || { echo "FAIL: kein Fenster"; exit 1; }

# "r,g,b" of the window pixel at x y.
pixel() {
    import -window "$fenster" png:- 2>/dev/null |
        convert - -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
# Waits up to 10 s for the pixel at x y to take the colour; reports the check by name.
erwarte() {
    local name=$1 x=$2 y=$3 farbe=$4 ist=""
    for _ in $(seq 50); do
        ist=$(pixel "$x" "$y")
        [ "$ist" = "$farbe" ] && { echo "ok: $name"; return; }
        sleep 0.2
    done
    echo "FAIL: $name: $ist statt $farbe"
    fehler=1
}
klick() { xdotool mousemove --window "$fenster" "$1" "$2" click 1; }

gruen=0,255,0 gelb=255,255,0 rot=255,0,0 gegeben=128,255,128
# Points inside: the light of row 1, of column 1, the frame of block 1, and cell 0.
reihe1="251 11" spalte1="19 243" block1="11 3" zelle0="30 24"

erwarte "Ampeln beim Start gruen" $reihe1 $gruen
klick 25 17                       # cell 0 of the left grid
xdotool type --delay 50 5
xdotool key Tab
xdotool type --delay 50 5
erwarte "doppelte 5 macht Reihe 1 rot" $reihe1 $rot
erwarte "doppelte 5 macht Block 1 rot" $block1 $rot
erwarte "Spalte 1 unvollstaendig gelb" $spalte1 $gelb
xdotool type --delay 50 2          # cell 1 now holds 52: removed at once
erwarte "52 wird entfernt, Reihe 1 wieder gelb" $reihe1 $gelb

klick 300 108                     # "Test"
erwarte "Gegebene hellgruen" $zelle0 $gegeben
klick 122 300                     # "Ausschluß"
erwarte "geloest: Reihe 1 gruen" $reihe1 $gruen
erwarte "geloest: Block 1 gruen" $block1 $gruen

# Closing the window while a solver runs ends the program.
schwer=..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9
klick 452 300                     # "Leeren"
klick 25 17
tasten=()
for ((k = 0; k < 81; ++k)); do
    [ "${schwer:k:1}" != . ] && tasten+=("${schwer:k:1}")
    tasten+=(Tab)
done
xdotool key --delay 10 "${tasten[@]}"
klick 300 17                      # "-->"
klick 122 300                     # "Ausschluß"
sleep 0.5
if [ "$(pixel $reihe1)" != "$gelb" ]; then
    echo "ok: (Schließen während des Laufs nicht geprüft: der Lauf war schon fertig)"
elif command -v python3 >/dev/null; then
    python3 "$(dirname "$0")/FensterSchliessen.py" "$fenster"
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
        echo "FAIL: Programm läuft nach dem Schließen weiter"; fehler=1
    elif wait $pid; then
        echo "ok: Schließen während des Laufs beendet das Programm"
    else
        echo "FAIL: Programm endet nach dem Schließen mit Fehlercode"; fehler=1
    fi
fi

kill $pid 2>/dev/null
wait $pid 2>/dev/null
[ $fehler -eq 0 ] && echo "Ende zu Ende: alles ok"
exit $fehler
