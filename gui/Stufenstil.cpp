// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow's button keeps the style's height and right frame and becomes
// kPfeilBreite wide; the text field keeps the style's top, bottom and left
// inset and reaches up to the arrow.
#include "Stufenstil.h"

#include <QStyleOptionComplex>

QRect Stufenstil::subControlRect(ComplexControl steuerelement, const QStyleOptionComplex* option,
                                 SubControl teil, const QWidget* widget) const {
    if (steuerelement != CC_ComboBox || (teil != SC_ComboBoxArrow && teil != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(steuerelement, option, teil, widget);
    const QRect rahmen = option->rect;
    const int rechts = rahmen.right() - 1;  // one pixel of frame on the right
    if (teil == SC_ComboBoxArrow)
        return visualRect(option->direction, rahmen,
                          QRect(rechts - kPfeilBreite + 1, rahmen.top(), kPfeilBreite, rahmen.height()));
    // The base style's field, in left-to-right terms, up to the arrow.
    QRect feld = visualRect(option->direction, rahmen,
                            QProxyStyle::subControlRect(steuerelement, option, teil, widget));
    feld.setRight(rechts - kPfeilBreite);
    return visualRect(option->direction, rahmen, feld);
}
