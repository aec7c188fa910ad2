#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build and checks it as a desktop
# would meet it: what lintian finds (no error, warning or informational tag),
# the run-time dependencies it declares, the files it holds (the binary, the
# desktop entry, the icon in every hicolor size, the metainfo, the licence terms,
# the changelog and the manual pages), the unpacked tree as AppStream sees it,
# and the program started through the desktop entry's Exec line in a private X
# server, showing its window.
# Usage: PaketPruefen.sh BUILD_FOLDER APPLICATION_ID
set -euo pipefail
bau=$(cd "$1" && pwd)
id=$2
arbeit=$(mktemp -d)
xserver="" programm=""
aufraeumen() {
    [ -n "$programm" ] && kill "$programm" 2>/dev/null
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler=0
pruefe() {  # NAME COMMAND...: reports the check by name
    local name=$1
    shift
    if "$@"; then echo "ok: $name"; else echo "FEHLER: $name"; fehler=1; fi
}

cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1 ||
    { cat "$arbeit/cpack.log"; exit 1; }
paket=$(ls "$arbeit"/paket/*.deb)
echo "Paket: $(basename "$paket")"

# What Debian's package checker finds: --display-info shows the informational tags, which
# --fail-on counts only when shown; --info explains each tag found.
pruefe "lintian ohne Befund" lintian --fail-on error,warning,info --display-info --info "$paket"

# What it declares.
[ "$(dpkg-deb -f "$paket" Package)" = kalvorns-sudoku ] || { echo "FEHLER: Paketname"; fehler=1; }
abhaengig=$(dpkg-deb -f "$paket" Depends)
echo "Depends: $abhaengig"
for noetig in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins qt6-translations-l10n \
    xdg-utils; do
    pruefe "hängt ab von $noetig" grep -qxF "$noetig" < <(tr ',' '\n' <<<"$abhaengig" | awk '{ print $1 }')
done

# What it holds.
inhalt=$(dpkg-deb -c "$paket" | awk '{ print $NF }')
dateien=(./usr/games/sudoku "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/doc/kalvorns-sudoku/copyright
    ./usr/share/doc/kalvorns-sudoku/changelog.gz ./usr/share/man/man6/sudoku.6.gz ./usr/share/man/de/man6/sudoku.6.gz)
for groesse in 16 22 24 32 48 64 128 256; do
    dateien+=("./usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png")
done
for datei in "${dateien[@]}"; do pruefe "enthält $datei" grep -qxF "$datei" <<<"$inhalt"; done

# The unpacked tree: desktop entry and metainfo valid, the icon found where they name it.
wurzel=$arbeit/wurzel
dpkg-deb -x "$paket" "$wurzel"
pruefe "desktop-file-validate" desktop-file-validate "$wurzel/usr/share/applications/$id.desktop"
pruefe "appstreamcli validate-tree" appstreamcli validate-tree --no-net --pedantic "$wurzel"
breite() {  # the width in a PNG's header
    od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}
for groesse in 16 64 256; do
    pruefe "Symbol ${groesse}x${groesse} ist $groesse Pixel breit" \
        test "$(breite "$wurzel/usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png")" = "$groesse"
done

# Started through the desktop entry: its Exec command found on the package's PATH.
befehl=$(sed -n 's/^Exec=//p' "$wurzel/usr/share/applications/$id.desktop")
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "FEHLER: Xvfb oder xdotool fehlt"
    exit 1
fi
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$arbeit/anzeige" 2>/dev/null &
xserver=$!
for _ in $(seq 100); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$arbeit/anzeige")"
unset QT_QPA_PLATFORM
(cd "$arbeit" && PATH="$wurzel/usr/games:$PATH" exec $befehl) &
programm=$!
pruefe "Fenster nach dem Start über Exec=$befehl" \
    timeout 30 xdotool search --sync --onlyvisible --name '^Sudoku$' >/dev/null
exit $fehler
