#pragma once
// A fresh workspace with its main window, for tests that go through the handlers.

#include "window/main_window.h"
#include "window/scripted_dialogs.h"
#include "app/startup.h"
#include "window/workspace.h"

#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public testing::Test {
protected:
    /// Creates the windows as the program does for a screen of the given size, with the
    /// given command-line arguments (program name excluded).
    void Start(QSize screen = {1920, 1080}, QStringList arguments = {}) {
        form.reset();
        ws = std::make_unique<Workspace>();
        ws->dialogs = &dialogs;
        ws->Arguments = std::move(arguments);
        ws->ScreenWidth = screen.width();
        ws->ScreenHeight = screen.height();
        form = std::make_unique<MainWindow>(*ws);
        CreatePlotBitmap(*ws);
    }

    /// Shows the window (command line, first size check) and runs the deferred layout.
    void StartAndLayOut(QSize screen = {1920, 1080}, QStringList arguments = {}) {
        Start(screen, std::move(arguments));
        form->show();
        OnFirstLayoutTimer(*ws);
    }

    void SetUp() override { StartAndLayOut(); }

    QRgb Pixel(int x, int y) const { return ws->PlotBitmap.pixel(x, y) & 0xFFFFFF; }

    ScriptedDialogs dialogs;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<MainWindow> form;
};
