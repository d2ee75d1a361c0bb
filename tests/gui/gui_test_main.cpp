// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt tests need an application object before any pixmap or widget exists.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No window is shown: without a chosen platform (test discovery at build time, a run by
    // hand) use the offscreen one rather than fail for want of a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
