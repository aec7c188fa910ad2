#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, when any is missing.
# Idempotent: with everything present it only asks dpkg and returns.
# With --check it installs nothing: it names what is missing and fails if anything is.
set -euo pipefail

pakete=(
    build-essential cmake ninja-build pkg-config git clang-format
    qt6-base-dev libgl-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    libacl1-dev libattr1-dev e2fsprogs libcadical-dev
    fusefat exfat-fuse dosfstools exfatprogs
    xvfb xauth xdotool x11-utils imagemagick python3 python3-xlib
    dbus-daemon at-spi2-core python3-pyatspi orca locales
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian
    chromium
)

fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
if [ "${1:-}" = --check ]; then
    ((${#fehlend[@]} == 0)) || { echo "Missing Debian packages: ${fehlend[*]} (bash scripts/setup.sh installs them)"; exit 1; }
    exit 0
fi
if ((${#fehlend[@]})); then
    echo "Installing: ${fehlend[*]}"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
fi
