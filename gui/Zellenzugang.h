// SPDX-License-Identifier: GPL-3.0-or-later
// The grid cells as screen readers meet them, in two points where Qt's own line edit
// falls short:
//   - Reading: Qt reports a line edit's text attributes as an empty run, and Orca, which
//     splits a line into runs by language, then reads a focused cell without its digit.
//     A cell here reports its whole text as one run.
//   - Quiet: a command writes up to 162 cells, and every write is an event on the
//     accessibility bus; past about 100 events a reader drops what comes next, the
//     announcement of the result included. Text events of cells without the focus tell a
//     reader nothing (it reads text when it needs it, and only a focused field's changes
//     are spoken), so they are not sent.
#pragma once

#include <QLineEdit>
#include <array>

// For the cells of both grids (cell index i = row * 9 + column); once per window.
void ZellenzugangEinrichten(const std::array<QLineEdit*, 81>& links,
                            const std::array<QLineEdit*, 81>& rechts);
