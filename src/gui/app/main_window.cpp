#include "window/main_window.h"

#include "window/keyboard.h"
#include "app/problem_files.h"
#include "window/shape_widget.h"
#include "app/startup.h"
#include "window/tooltip_time.h"
#include "window/workspace.h"
#include "export/export_buttons.h"
#include "export/picture_menu.h"
#include "interact/hover.h"
#include "interact/panels.h"
#include "interact/text_notes.h"
#include "interact/view_controls.h"
#include "constraint_panel/constraint_panel.h"
#include "objective_panel/objective_panel.h"
#include "plot/plot_density.h"
#include "plot/plot_inputs.h"
#include "plot/sizing.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

namespace {
constexpr int kTimerIntervalMs = 100;
/// The top row ends left of the y axis's arrow and letter at the start-up origin (the
/// window's middle, 400 pixels in at the smallest start-up size); the scale panel goes under
/// the operation panel and the constraint panel under both.
constexpr QRect kScalePanel(8, 36, 132, 32);
constexpr QRect kConstraintPanel(0, 72, 353, 323);
/// Every panel whole and usable: the constraint panel's bottom, the decimal panel's right.
constexpr QSize kMinimumClientSize(640, 420);

QFrame* MakeToolPanel(QWidget* parent, const QString& hint, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setGeometry(geometry);
    panel->setToolTip(hint);
    panel->setCursor(Qt::DragMoveCursor);
    panel->hide();
    return panel;
}
} // namespace

MainWindow::MainWindow(Workspace& workspace, QWidget* parent) : QWidget(parent), ws(workspace) {
    ws.Window = this;
    setWindowTitle(QStringLiteral("未命名 - Lumeqa")); // no problem file yet
    setToolTip(QStringLiteral("鼠标右键打开面板菜单"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true); // problem files dropped on the window
    setPalette(QPalette(Qt::white));
    resize(800, 600);
    if (ws.InteractiveWindow)
        setMinimumSize(kMinimumClientSize);

    originHandle = new ShapeWidget(this, QColor());
    originHandle->setGeometry(0, 0, kOriginHandleSize, kOriginHandleSize);
    originHandle->setCursor(Qt::SizeAllCursor);
    objectiveHandle = new ShapeWidget(this, Qt::red);
    objectiveHandle->setGeometry(0, 0, kObjectiveHandleSize, kObjectiveHandleSize);
    objectiveHandle->setToolTip(QStringLiteral("拖动目标函数"));
    objectiveHandle->hide();

    CreatePanels();
    new TooltipTime(ws, this);

    firstLayoutTimer = new QTimer(this);
    firstLayoutTimer->setInterval(kTimerIntervalMs);
    connect(firstLayoutTimer, &QTimer::timeout, this, [this] { OnFirstLayoutTimer(ws); });
    originSettleTimer = new QTimer(this);
    originSettleTimer->setInterval(kTimerIntervalMs);
    connect(originSettleTimer, &QTimer::timeout, this, [this] { OnOriginSettleTimer(ws); });

    InitialiseWindowState(ws);
}

MainWindow::~MainWindow() {
    if (ws.Window == this) ws.Window = nullptr;
}

void MainWindow::CreatePanels() {
    // The operation panel is wider than in the window design by the two problem-file
    // buttons and the corner-point table's, which leaves no room for the scale panel beside
    // the zoom panel left of the y axis.
    operationPanel = MakeToolPanel(this, QStringLiteral("操作面板"), {8, 0, 216, 32});
    zoomPanel = MakeToolPanel(this, QStringLiteral("缩放面板"), {236, 0, 110, 32});
    scalePanel = MakeToolPanel(this, QStringLiteral("刻度面板"), kScalePanel);

    constraintPanel = new QGroupBox(QStringLiteral("二元一次不等式（组）"), this);
    constraintPanel->setGeometry(kConstraintPanel);
    constraintPanel->setToolTip(QStringLiteral("可手工拖动"));
    QFont captionFont(QStringLiteral("Book Antiqua"));
    captionFont.setPixelSize(16);
    constraintPanel->setFont(captionFont);
    constraintPanel->setAutoFillBackground(true);
    constraintPanel->hide();

    SetupViewControls(ws);
    SetupConstraintPanel(ws);
    SetupInteraction(ws);
    SetupExportButtons(ws);
    SetupObjectivePanel(ws);
    SetupDecimalPanel(ws); // after the operation panel: it connects decimalsButton
    SetupProblemFiles(ws); // after the operation panel and the pop-up menu
    SetupPictureMenu(ws);  // after the problem file items
    SetupKeyboard(ws);     // after every panel and menu item
    // The bare plot shows what a drag there does (PlotCursor); the panels over it keep the
    // ordinary pointer instead of taking the plot's.
    for (QWidget* panel : {static_cast<QWidget*>(operationPanel), static_cast<QWidget*>(zoomPanel),
                           static_cast<QWidget*>(scalePanel), static_cast<QWidget*>(constraintPanel),
                           static_cast<QWidget*>(decimalsBox)})
        panel->setCursor(Qt::ArrowCursor);
}

int MainWindow::Width() const { return frameGeometry().width(); }
int MainWindow::Height() const { return frameGeometry().height(); }

void MainWindow::SetOuterSize(int width, int height) {
    const QSize frameExtra = frameGeometry().size() - size();
    resize(width - frameExtra.width(), height - frameExtra.height());
}

bool MainWindow::IsMinimised() const { return windowState() & Qt::WindowMinimized; }

const QImage& MainWindow::ShownPicture() {
    return shownPicture_.Of(ws.PlotBitmap, PlotViewOf(ws), PlotOverlayOf(ws), PrecisionFactorOf(ws));
}

void MainWindow::paintEvent(QPaintEvent* event) {
    // The window shows the off-screen picture with the objective over it; the child controls
    // paint over that. On a screen of another density the picture is drawn again at that
    // density first.
    MatchPlotBitmapRatio(ws, devicePixelRatioF());
    const QImage& shown = ShownPicture();
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    const qreal ratio = shown.devicePixelRatio();
    painter.drawImage(QRectF(area), shown,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // Qt reports a size change after the fact; the plot's rules want the size before and
    // the size requested, which are the old and the new outer size here.
    const QSize frameExtra = frameGeometry().size() - size();
    QSize before = event->oldSize();
    if (before.isValid()) {
        before += frameExtra;
        WindowCanResize(ws, before.width(), before.height(), Width(), Height());
        OnWindowResized(ws);
    }
    QWidget::resizeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    ApplyStartPosition(ws);
    if (ws.FirstSizing) WindowCanResize(ws, Width(), Height(), Width(), Height());
}

// The plot surface's own mouse events: Qt passes a child's unhandled events on to its
// parent, but only presses and moves over the bare surface belong to the plot.
void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (PanTo(ws, p))
        return;
    if (childAt(p))
        return;
    setCursor(PlotCursor(ws));
    OnPlotMouseMove(ws, p.x(), p.y());
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (childAt(p))
        return;
    // A drag of the bare plot moves the axes; with the text tool on, a click places a note.
    // A handle armed under the pointer (the origin's grab area reaches past its shape) drags
    // itself instead.
    const bool handleArmed = ws.DragArmed.originHandle || ws.DragArmed.objectiveHandle;
    if (event->button() == Qt::LeftButton && ws.Mode == InteractionMode::Idle && !handleArmed) {
        StartPan(ws, p);
        return;
    }
    OnPlotMouseDown(ws, event->button(), p.x(), p.y());
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    EndPan(ws);
    QWidget::mouseReleaseEvent(event);
}

void MainWindow::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    const int steps = event->angleDelta().y();
    if (childAt(p) || steps == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    ZoomAbout(ws, p, steps > 0);
    event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) { panelMenu->popup(event->globalPos()); }

void MainWindow::closeEvent(QCloseEvent* event) {
    if (MayDiscardChanges(ws))
        event->accept();
    else
        event->ignore();
}

namespace {
/// The one local problem file a drag carries, or an empty text.
QString DroppedProblemFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    return IsProblemFileName(path) ? path : QString();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProblemFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedProblemFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenProblemPath(ws, path);
}
