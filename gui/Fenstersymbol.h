// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a white 3 x 3 block grid on a dark square with a red, a
// yellow and a green light in its middle band. One drawing, laid out anew in whole
// pixels for each size, gives the window's icon, the PNG sizes of the icon theme
// and (at 32 units) the scalable SVG.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

QIcon Fenstersymbol();

// The picture at `groesse` x `groesse` pixels, drawn for that size (never scaled).
QImage FenstersymbolBild(int groesse);

// The same picture as an SVG document.
QString FenstersymbolSvg();
