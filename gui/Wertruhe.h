// SPDX-License-Identifier: GPL-3.0-or-later
// Quiet for combo boxes on the accessibility bus. A combo box reports the value of its
// current entry whenever that entry's data changes, even when its text stays the same,
// and on AT-SPI each report becomes a name change and a selection change. The file
// dialog's "Suchen in" box gets such a change for every file its model learns about
// while a name is typed, so a screen reader's queue floods and it drops what follows.
#pragma once

class QAccessibleEvent;

// Puts a filter in front of the accessibility updates that drops a combo box's value
// change while the box is hidden (a file dialog sets its boxes up before it shows, and
// anew for each folder), or when it repeats the value the box last reported. Once per
// program; later calls do nothing.
void WertruheEinrichten();

// Whether the filter drops the event (the first report of a box always passes). It
// remembers what passes.
bool WertWiederholt(QAccessibleEvent* ereignis);
