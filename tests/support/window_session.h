#pragma once
// The window, built and run without being seen: the picture mode of lumeqa-cli and the tests
// drive the real MainWindow through its own handlers, so every picture (and, in the tests, every
// answer) comes from the code the window runs.
// The dialogs are scripted: the add dialog is answered with each constraint in turn, and
// every message box is recorded instead of shown.

#include "cli_problem.h"
#include "window/scripted_dialogs.h"
#include "window/workspace.h"
#include "plot_scene.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MainWindow;

/// The screen the hidden window believes it is on, in pixels. Fixed, so that the scale
/// (50 pixels per unit on a screen wider than 800) and the answers do not depend on the
/// machine; widened when the requested window is larger.
inline constexpr QSize kHiddenScreenSize{kHiddenScreenWidth, kHiddenScreenHeight};

class WindowSession {
  public:
    /// Starts the program as its main() does (window, hidden main form, first showing, the
    /// deferred first layout), on a screen large enough for a client area of `clientSize`.
    explicit WindowSession(QSize clientSize);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    /// Gives the client area this size and resets the axes, as resizing the window and then
    /// pressing the reset button does.
    void SetClientSize(QSize clientSize);

    /// Adds one constraint with the add command. The message the window would show when the
    /// text is rejected, or nothing when it was added.
    std::optional<QString> AddConstraint(const QString& text);

    /// The texts of the constraint list, in order.
    std::vector<std::string> StoredRows() const;

    /// The picture the save button would save now: the plot under the client area.
    QImage Picture() const;

    /// What the save button draws its pictures from now (the vector ones directly).
    PlotScene Scene() const;

    /// Messages shown since the last call, in order; each is forgotten once taken.
    std::vector<ScriptedDialogs::Asked> TakeMessages();

    Workspace& ws() { return *ws_; }
    const Workspace& ws() const { return *ws_; }
    MainWindow& form() { return *form_; }
    const MainWindow& form() const { return *form_; }
    ScriptedDialogs& dialogs() { return dialogs_; }

  private:
    ScriptedDialogs dialogs_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<MainWindow> form_;
    std::size_t messagesTaken_ = 0;
};
