// Draws the window icon at run time, so the program needs no picture file:
// a white 3 x 3 block grid on a dark frame with a red, a yellow and a green light.
#include "Fenstersymbol.h"

#include <QPainter>
#include <QPixmap>

QIcon Fenstersymbol() {
    QPixmap bild(32, 32);
    bild.fill(QColor(40, 40, 40));
    QPainter maler(&bild);
    for (int b = 0; b < 9; ++b) maler.fillRect(2 + 9 * (b % 3), 2 + 9 * (b / 3), 8, 8, Qt::white);
    const QColor lichter[3] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};
    for (int k = 0; k < 3; ++k) maler.fillRect(4 + 9 * k, 13, 4, 4, lichter[k]);  // middle band
    return QIcon(bild);
}
