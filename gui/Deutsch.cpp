// SPDX-License-Identifier: GPL-3.0-or-later
// Debian ships Qt's translations in qt6-translations-l10n; qtbase_de holds every
// text of Qt Widgets. The locale is German too, so dates, sizes and number
// formats in Qt's dialogs match the language.
#include "Deutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool DeutschEinstellen(QCoreApplication& anwendung) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    auto* uebersetzung = new QTranslator(&anwendung);
    if (!uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzung);
}
