// SPDX-License-Identifier: GPL-3.0-or-later
// The file list of the open and save dialogs: sizes and dates in German, whatever
// the system's locale says, in columns wide enough for them.
#pragma once

#include <QDateTime>
#include <QString>

class QFileDialog;

// For a dialog that shows Qt's own widgets (DontUseNativeDialog set before).
void DateilisteEinrichten(QFileDialog& dialog);

// A file's size and time as the list shows them ("405 Byte", "13.12.23 14:02").
QString GroesseText(qint64 bytes);
QString ZeitText(const QDateTime& zeit);
