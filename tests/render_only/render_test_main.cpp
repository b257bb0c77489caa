// Test main for the renderer's own tests: QtGui only, on the offscreen platform.

#include "render/fonts.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
