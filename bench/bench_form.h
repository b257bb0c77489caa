/*
 * Builds a main window, shows it, lays it out and resets its view, ready for a benchmark to drive.
 */
#pragma once
// A laid-out main window for benchmarks of window code.

#include "window/main_window.h"
#include "window/scripted_dialogs.h"
#include "app/startup.h"
#include "window/workspace.h"
#include "interact/view_controls.h"

#include <memory>

struct BenchForm {
    explicit BenchForm(int width = 800, int height = 600) {
        ws.dialogs = &dialogs;
        ws.ScreenWidth = std::max(1920, width);
        ws.ScreenHeight = std::max(1080, height);
        form = std::make_unique<MainWindow>(ws);
        CreatePlotBitmap(ws);
        form->show();
        OnFirstLayoutTimer(ws);
        form->SetOuterSize(width, height);
        OnResetViewClicked(ws);
    }
    // Members are destroyed in reverse order: the window first, then the workspace it was built
    // on, then the dialogs.
    ScriptedDialogs dialogs;
    Workspace ws;
    std::unique_ptr<MainWindow> form;
};
