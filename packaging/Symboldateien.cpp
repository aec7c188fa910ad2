// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as the icon theme wants it: PNG files in the fixed
// sizes of the hicolor theme and one scalable SVG, all from the drawing the
// window uses. Usage: Symboldateien FOLDER NAME -> FOLDER/hicolor/<size>/apps/NAME.*
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "Fenstersymbol.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Aufruf: Symboldateien ORDNER NAME\n", stderr);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString apps = ordner + QStringLiteral("%1x%1/apps/").arg(groesse);
        if (!QDir().mkpath(apps) || !FenstersymbolBild(groesse).save(apps + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "Kann %s nicht schreiben.\n", qPrintable(apps + name + ".png"));
            return 1;
        }
    }
    const QString apps = ordner + QStringLiteral("scalable/apps/");
    QFile svg(apps + name + QStringLiteral(".svg"));
    if (!QDir().mkpath(apps) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(FenstersymbolSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "Kann %s nicht schreiben.\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
