// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn at run time from a handful of rectangles, so the program needs no picture
// file; the icon files of the package are written from the same rectangles. Each
// size gets its own whole-pixel layout (frame, blocks, gaps, lights), so every edge
// is sharp and the frame is equally wide on all four sides: at 16 pixels frame and
// gaps are 1, blocks 4 and lights 2; at 32 everything is twice that.
#include "Fenstersymbol.h"

#include <QPainter>
#include <array>

namespace {
struct Flaeche {
    int x, y, breite, hoehe;
    QRgb farbe;
};

constexpr QRgb kDunkel = 0xff282828, kWeiss = 0xffffffff;
constexpr QRgb kRot = 0xffff0000, kGelb = 0xffffff00, kGruen = 0xff00ff00;

// Whole pixels across: frame + block + gap + block + gap + block + frame = groesse.
struct Aufteilung {
    int rahmen, block, luecke, licht;
};

// A block is about a quarter of the size, with the parity that leaves frame and
// gaps whole; the rest goes to the gaps and (the larger half) to the frame. A light
// is about half a block, with the parity that centres it in its block.
constexpr Aufteilung AufteilungFuer(int groesse) {
    int block = (groesse + 2) / 4;
    if ((groesse - 3 * block) % 2 != 0) --block;
    const int rest = (groesse - 3 * block) / 2;  // frame + gap
    const int luecke = rest / 2 > 0 ? rest / 2 : 1;
    int licht = block / 2;
    if ((block - licht) % 2 != 0) --licht;
    return {rest - luecke, block, luecke, licht};
}

// The dark square, the nine blocks, then the lights over the middle row of blocks.
std::array<Flaeche, 13> Flaechen(int groesse) {
    const Aufteilung a = AufteilungFuer(groesse);
    auto anfang = [&](int k) { return a.rahmen + k * (a.block + a.luecke); };
    std::array<Flaeche, 13> flaechen{};
    flaechen[0] = {0, 0, groesse, groesse, kDunkel};
    for (int k = 0; k < 9; ++k) flaechen[1 + k] = {anfang(k % 3), anfang(k / 3), a.block, a.block, kWeiss};
    const int versatz = (a.block - a.licht) / 2;
    const QRgb lichter[3] = {kRot, kGelb, kGruen};
    for (int k = 0; k < 3; ++k)
        flaechen[10 + k] = {anfang(k) + versatz, anfang(1) + versatz, a.licht, a.licht, lichter[k]};
    return flaechen;
}

constexpr int kSvgRaster = 32;  // units of the scalable picture
}  // namespace

QImage FenstersymbolBild(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    QPainter maler(&bild);
    for (const Flaeche& f : Flaechen(groesse)) maler.fillRect(f.x, f.y, f.breite, f.hoehe, QColor(f.farbe));
    return bild;
}

QString FenstersymbolSvg() {
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kSvgRaster);
    for (const Flaeche& f : Flaechen(kSvgRaster))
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
    for (int groesse : {16, 22, 24, 32, 48, 64})
        symbol.addPixmap(QPixmap::fromImage(FenstersymbolBild(groesse)));
    return symbol;
}
