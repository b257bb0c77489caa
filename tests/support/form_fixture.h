#pragma once
// A fresh workspace with its main window, for tests that go through the handlers.

#include "app/startup.h"
#include "interact/text_notes.h"
#include "window/main_window.h"
#include "window/problem_commands.h"
#include "window/scripted_dialogs.h"
#include "window/workspace.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

/// Changes the window's problem as a command does (one undo step; the window follows).
inline void EditProblem(Workspace& ws, const std::function<void(ProblemFile&)>& edit) {
    ChangeProblem(ws, QStringLiteral("test"), edit);
}

/// A row in a colour given as 0x00BBGGRR, as the drawing takes it.
inline ProblemRow RowOf(const std::string& text, int colour) {
    return {text, ColourFromValue(colour).name().toStdString()};
}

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

    QRgb Pixel(int x, int y) const { return form->ShownPicture().pixel(x, y) & 0xFFFFFF; }

    /// Places a note as a user does: the text tool, a click at `at` (client pixels) and the
    /// text answered in the input dialog.
    void PlaceNote(const QString& text, QPoint at) {
        OnTextToolClicked(*ws);
        dialogs.inputAnswers.push_back(text);
        QMouseEvent press(QEvent::MouseButtonPress, at, form->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &press);
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<MainWindow> form;
};
