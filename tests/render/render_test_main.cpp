// Test main for the renderer's tests: a QtGui application (fonts need one) on the offscreen
// platform, and no widgets, as the renderer has none.

#include "fonts.h"

#include <QHashSeed>
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures are the same bytes in every run: Qt's PDF writer lists fonts in hash order.
    QHashSeed::setDeterministicGlobalSeed();
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
