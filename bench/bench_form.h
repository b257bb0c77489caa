#pragma once
// A laid-out main window for benchmarks of window code.

#include "window/form2.h"
#include "window/scripted_dialogs.h"
#include "window/startup.h"
#include "window/workspace.h"
#include "interact/view_controls.h"

#include <memory>

struct BenchForm {
    explicit BenchForm(int width = 800, int height = 600) {
        ws.dialogs = &dialogs;
        ws.ScreenWidth = std::max(1920, width);
        ws.ScreenHeight = std::max(1080, height);
        form = std::make_unique<TForm2>(ws);
        MainFormCreate(ws);
        form->show();
        Timer1Timer(ws);
        form->SetOuterSize(width, height);
        BitBtn10Click(ws);
    }
    ScriptedDialogs dialogs;
    Workspace ws;
    std::unique_ptr<TForm2> form;
};
