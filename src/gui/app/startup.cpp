/*
 * Takes the program from a bare workspace to its first drawn picture. The creation steps centre
 * the window, seed the flags and set the scale and origin, all kept in the shared Workspace. The
 * timer step then lets the axes appear, draws, shows the panels, fixes the window size and resets
 * the view. ScreenWidth and ScreenHeight have to be set before the steps that centre the window
 * and size the bitmap.
 */
#include "app/startup.h"

#include "window/dialogs.h"
#include "window/main_window.h"
#include "app/problem_files.h"
#include "window/workspace.h"
#include "interact/view_controls.h"
#include "plot/plot_density.h"
#include "plot/redraw.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTimer>

namespace {
constexpr int kLaidOutWidth = 800;
constexpr int kLaidOutHeight = 600;
constexpr int kNarrowScreenWidth = 800;
constexpr double kWideScreenPixelsPerUnit = 50.0;
constexpr double kNarrowScreenPixelsPerUnit = 40.0;
} // namespace

void InitialiseWindowState(Workspace& ws) {
    MainWindow& form = *ws.Window;
    form.move((ws.ScreenWidth - form.Width()) / 2, (ws.ScreenHeight - form.Height()) / 2);
    ws.TooltipDisplayMs = kHintDisplayMs;
    ws.FirstSizing = true;
    ws.DragArmed = {};
    ws.AxisUnit = 1;
    ws.ObjectiveOffset = 0;
    ws.AxesSuppressed = true;
    ws.LatticeMode = false;
}

void CreatePlotBitmap(Workspace& ws) {
    const QSize screen(ws.ScreenWidth, ws.ScreenHeight);
    ws.PlotBitmap = NewPlotBitmap(screen, ws.Window ? ws.Window->devicePixelRatioF() : 1.0);
    // The comparison is strict: a screen 800 wide gets 40 pixels per unit, one 801 wide gets 50.
    ws.Transform.pixelsPerUnit = screen.width() > kNarrowScreenWidth ? kWideScreenPixelsPerUnit
                                                           : kNarrowScreenPixelsPerUnit;
    ws.RestorePixelsPerUnit = ws.Transform.pixelsPerUnit;
    ws.UnitBasePixelsPerUnit = ws.Transform.pixelsPerUnit;
    // Without a window the origin keeps its earlier value, and the bitmap above was made at ratio
    // 1.0.
    if (ws.Window) {
        ws.Transform.originX = ws.Window->Width() / 2;
        ws.Transform.originY = ws.Window->Height() / 2;
    }
}

std::optional<int> ParseDecimalInteger(const QString& text) {
    // toInt alone would also take surrounding blanks, so the pattern refuses " 7" and empty text
    // first. 3000000000 passes the pattern but overflows int, which clears ok.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

void ApplyStartPosition(Workspace& ws) {
    if (ws.Arguments.size() <= 1) return;
    MainWindow& form = *ws.Window;
    // Each conversion failure ends the step, as an uncaught conversion error would; a
    // valid Left has been applied by then.
    for (int index : {1, 2}) {
        // With Left alone given, index 2 reads as empty text: the window moves to Left, then the
        // message appears.
        const QString text = index < ws.Arguments.size() ? ws.Arguments[index] : QString();
        const auto value = ParseDecimalInteger(text);
        if (!value) {
            ws.dialogs->Message(QStringLiteral("'%1' is not a valid integer value").arg(text),
                                QStringLiteral("Lumeqa"));
            return;
        }
        if (index == 1)
            form.move(*value, form.y());
        else
            form.move(form.x(), *value);
    }
}

void OnFirstLayoutTimer(Workspace& ws) {
    MainWindow& form = *ws.Window;
    // Cleared before RedrawPlot, so the first picture is already drawn with the axes allowed.
    ws.AxesSuppressed = false;
    form.firstLayoutTimer->stop();
    RedrawPlot(ws);
    form.scalePanel->show();
    form.zoomPanel->show();
    form.operationPanel->show();
    form.constraintPanel->show();
    form.SetOuterSize(kLaidOutWidth, kLaidOutHeight);
    OnResetViewClicked(ws);
    // A problem file named on the command line opens onto the laid-out window.
    OpenCommandLineProblem(ws);
}
