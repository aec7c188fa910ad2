// SPDX-License-Identifier: GPL-3.0-or-later
// When a modal dialog or message box closes, the window it belonged to becomes the
// active window again. Where nothing else does that (an X server without a window
// manager), or where Qt misses the window system's focus change while the dialog is
// still hiding, no window of the program is active: the keys still arrive, but a
// screen reader finds no active window and stops speaking.
#pragma once

class QApplication;

// Watches every dialog of the application from now on.
void DialogendeBeobachten(QApplication& anwendung);
