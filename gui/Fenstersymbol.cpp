// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn at run time from a handful of rectangles, so the program needs no picture
// file; the icon files of the package are written from the same rectangles.
#include "Fenstersymbol.h"

#include <QPainter>
#include <array>

namespace {
constexpr int kRaster = 32;  // units of the drawing

struct Flaeche {
    int x, y, breite, hoehe;
    QRgb farbe;
};

constexpr QRgb kDunkel = 0xff282828, kWeiss = 0xffffffff;
constexpr QRgb kRot = 0xffff0000, kGelb = 0xffffff00, kGruen = 0xff00ff00;

// The dark square, the nine blocks, then the lights over the middle row of blocks.
constexpr std::array<Flaeche, 13> kFlaechen = {{
    {0, 0, 32, 32, kDunkel},
    {2, 2, 8, 8, kWeiss},
    {11, 2, 8, 8, kWeiss},
    {20, 2, 8, 8, kWeiss},
    {2, 11, 8, 8, kWeiss},
    {11, 11, 8, 8, kWeiss},
    {20, 11, 8, 8, kWeiss},
    {2, 20, 8, 8, kWeiss},
    {11, 20, 8, 8, kWeiss},
    {20, 20, 8, 8, kWeiss},
    {4, 13, 4, 4, kRot},
    {13, 13, 4, 4, kGelb},
    {22, 13, 4, 4, kGruen},
}};
}  // namespace

// Whole multiples of the grid are drawn directly, so every edge meets a pixel
// edge; other sizes are drawn at the next multiple and scaled down smoothly.
QImage FenstersymbolBild(int groesse) {
    const int faktor = (groesse + kRaster - 1) / kRaster;
    QImage bild(faktor * kRaster, faktor * kRaster, QImage::Format_ARGB32);
    QPainter maler(&bild);
    for (const Flaeche& f : kFlaechen)
        maler.fillRect(f.x * faktor, f.y * faktor, f.breite * faktor, f.hoehe * faktor, QColor(f.farbe));
    maler.end();
    return groesse == bild.width()
               ? bild
               : bild.scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString FenstersymbolSvg() {
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kRaster);
    for (const Flaeche& f : kFlaechen)
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(f.x)
                   .arg(f.y)
                   .arg(f.breite)
                   .arg(f.hoehe)
                   .arg(QColor(f.farbe).name());
    return svg + QStringLiteral("</svg>\n");
}

QIcon Fenstersymbol() {
    QIcon symbol;
    for (int groesse : {16, 32, 48, 64}) symbol.addPixmap(QPixmap::fromImage(FenstersymbolBild(groesse)));
    return symbol;
}
