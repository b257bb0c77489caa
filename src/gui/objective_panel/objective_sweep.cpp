#include "objective_panel/objective_sweep.h"

#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/evaluate_expression.h"
#include "model/view.h"
#include "optimise/optimum_report.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/objective_curve.h"
#include "plot/objective_line.h"
#include "plot/plot_inputs.h"
#include "optimise/sweep_plan.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {
/// The controls that could start another command while the sweep lets events through.
std::array<QWidget*, 10> SweepLockedControls(const MainWindow& f) {
    return {f.deleteButton, f.clearButton, f.addButton, f.modifyButton, f.solveRealButton,
            f.solveIntegerButton, f.minimumButton, f.maximumButton, f.objectiveCheck, f.objectiveEdit};
}

/// Disables the locked controls for its lifetime and then gives each its state back, unless
/// the window went away meanwhile.
class ControlLock {
public:
    explicit ControlLock(Workspace& ws)
        : ws_(ws), form_(ws.Window), wasVisible_(ws.Window->isVisible()) {
        for (std::size_t i = 0; i < controls_.size(); ++i)
            controls_[i] = SweepLockedControls(*ws.Window)[i];
        // Disabling the focused control would hand the focus on along the tab order, possibly
        // to the constraint list, which would then show its first row as the current one.
        // The window holds the focus meanwhile and gives it back afterwards.
        focused_ = QApplication::focusWidget();
        if (std::find(controls_.begin(), controls_.end(), focused_) != controls_.end())
            form_->setFocus(Qt::OtherFocusReason);
        else
            focused_ = nullptr;
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            wasEnabled_[i] = controls_[i] && controls_[i]->isEnabled();
            SetEnabledIfPresent(controls_[i], false);
        }
        ws_.SweepRunning = true;
    }
    ~ControlLock() {
        ws_.SweepRunning = false;
        if (!form_) return;
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (controls_[i]) SetEnabledIfPresent(controls_[i], wasEnabled_[i]);
        if (focused_ && focused_->isEnabled() && form_->hasFocus())
            focused_->setFocus(Qt::OtherFocusReason);
    }
    ControlLock(const ControlLock&) = delete;
    ControlLock& operator=(const ControlLock&) = delete;

    /// The window still exists and has not been closed since the sweep began.
    bool WindowAlive() const { return form_ && (!wasVisible_ || form_->isVisible()); }

private:
    Workspace& ws_;
    QPointer<MainWindow> form_;
    bool wasVisible_ = false;
    std::array<QPointer<QWidget>, 10> controls_{};
    std::array<bool, 10> wasEnabled_{};
    QPointer<QWidget> focused_; ///< the locked control that had the focus, if any
};
} // namespace

void PauseWithMessages(int milliseconds) {
    if (milliseconds <= 0) return;
    // An event loop, not a sleep: the window repaints and answers during the pause.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents();
}

bool SweepObjectiveLine(Workspace& ws, int startX, int startY, int endX, int endY) {
    if (ws.SweepRunning || !ws.Window) return false;
    ControlLock lock(ws);
    if (TrimmedOfControls(ToQ(ws.ObjectiveText)).isEmpty()) return true;

    for (const PixelPoint& step : PlanSweep({startX, startY}, {endX, endY})) {
        MainWindow& f = *ws.Window;
        MoveObjectiveHandleTo(ws, {step.x - kObjectiveHandleRadius, step.y - kObjectiveHandleRadius});
        f.objectiveHandle->repaint();
        const View& view = ws.Transform;
        ws.ObjectiveHandleX = PixelToWorldX(view, step.x);
        ws.ObjectiveHandleY = PixelToWorldY(view, step.y);
        int error = kEvalOk;
        const double z =
            EvaluateExpression(ws.ObjectiveExpression, error, ws.ObjectiveHandleX,
                               ws.ObjectiveHandleY);
        SetObjectiveLevel(ws, z);
        ws.ObjectiveHandleLastX = step.x;
        ws.ObjectiveHandleLastY = step.y;

        ShowObjectiveLineTexts(ws, z);

        PauseWithMessages(ws.SweepPauseMs);
        if (!lock.WindowAlive()) return false;
    }
    return true;
}

bool SweepObjectiveCurve(Workspace& ws, int startX, int startY, int endX, int endY) {
    if (ws.SweepRunning || !ws.Window) return false;
    ControlLock lock(ws);
    // Each step redraws the whole plot with the curve through the handle, so the path is
    // walked in at most kCurveSweepSteps steps rather than pixel by pixel.
    constexpr std::size_t kCurveSweepSteps = 40;
    const std::vector<PixelPoint> path = PlanSweep({startX, startY}, {endX, endY});
    const std::size_t stride = std::max<std::size_t>(1, path.size() / kCurveSweepSteps);
    for (std::size_t i = 0; i < path.size(); i += stride) {
        const View& view = ws.Transform;
        MoveCurveHandle(ws, PixelToWorldX(view, path[i].x), PixelToWorldY(view, path[i].y));
        PauseWithMessages(ws.SweepPauseMs);
        if (!lock.WindowAlive()) return false;
    }
    return true;
}
