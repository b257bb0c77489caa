// Test main for the window tests: an application on the offscreen platform.

#include "fonts.h"

#include <QHashSeed>
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures are the same bytes in every run: Qt's PDF writer lists fonts in hash order.
    QHashSeed::setDeterministicGlobalSeed();
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
