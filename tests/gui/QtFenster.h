// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixture: the real window over a model, shown on the offscreen platform,
// with a platform that processes events at every call (slice 0). Helpers read
// light colours from the rendered window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>

#include "Anordnung.h"
#include "QtPlattform.h"
#include "SudokuFenster.h"
#include "frmSudoku.h"

class QtFenster : public ::testing::Test {
   protected:
    QtPlattform plattform{0};
    frmSudoku form{plattform};
    SudokuFenster fenster{form, plattform};

    void SetUp() override {
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    // The colour painted at a point of the window, as rendered now.
    QColor Pixel(QPoint punkt) {
        QApplication::processEvents();
        return fenster.grab().toImage().pixelColor(punkt);
    }
    // Light n (rows 0..8, columns 9..17, blocks 18..26), read just inside its outline.
    QColor Ample(int n) { return Pixel(AmpleRechteck(n).topLeft() + QPoint(3, 3)); }
};

inline const QColor kQtRot(255, 0, 0), kQtGelb(255, 255, 0), kQtGruen(0, 255, 0);
