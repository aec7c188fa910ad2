// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (dialog captions and buttons, message-box buttons, the context
// menus of the text boxes) in German, whatever the user's locale says.
#pragma once

class QCoreApplication;

// Loads Qt's German translations from Qt's translation folder into the application
// and makes German the default locale. False when the translations are missing
// (the program then runs with Qt's English texts).
bool DeutschEinstellen(QCoreApplication& anwendung);
