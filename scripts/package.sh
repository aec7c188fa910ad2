#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package kalvorns-sudoku with CPack: the program with its
# desktop entry, icons and AppStream metainfo, declaring the Debian packages it
# needs at run time. Installs what the build needs first, then prints the path
# of the .deb, which `apt-get install ./PATH` installs with its dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSUDOKU_BENCH=OFF >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >/dev/null)
paket=$(ls "$PWD"/build-package/kalvorns-sudoku_*.deb)
echo "$paket"
