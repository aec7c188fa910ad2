// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the widget tests inside one QApplication with Qt's texts in German, as the
// program runs. Without an explicit choice the tests use the offscreen platform,
// so they need no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "Deutsch.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    DeutschEinstellen(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
