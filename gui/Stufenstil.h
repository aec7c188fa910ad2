// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the level box lstStufe: its fixed 57 x 21 pixels leave Qt's
// styles too little room for "schwer" and "mittel" beside a full-width drop-down
// arrow, so this style narrows the arrow and widens the text field. Everything
// else is drawn by the application's style.
#pragma once

#include <QProxyStyle>

class Stufenstil : public QProxyStyle {
   public:
    static constexpr int kPfeilBreite = 9;  // pixels of the drop-down arrow's button

    QRect subControlRect(ComplexControl steuerelement, const QStyleOptionComplex* option, SubControl teil,
                         const QWidget* widget) const override;
};
