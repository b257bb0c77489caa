#pragma once
// MainWindow: the visible main window. Its client area shows PlotBitmap; every control of the
// program lies on it. The window has no state of its own: it forwards its events to the
// handlers of the subsystems, which work on the Workspace.

#include "overlaid_picture.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;
class QToolButton;
class ShapeWidget;
struct Workspace;

/// The origin handle is an invisible square grab area this many pixels wide.
inline constexpr int kOriginHandleSize = 30;
/// The objective handle is a red circle this many pixels wide; its centre lies
/// kObjectiveHandleRadius pixels right of and below its left/top edge.
inline constexpr int kObjectiveHandleSize = 6;
inline constexpr int kObjectiveHandleRadius = 3;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Workspace& ws, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Outer size of the window (frame and caption included), as the plot's rules use it.
    int Width() const;
    /// What the client area shows under the controls: the kept picture of the plot with the
    /// objective painted over it, at the picture's density.
    const QImage& ShownPicture();
    int Height() const;
    /// Sets the outer size.
    void SetOuterSize(int width, int height);
    bool IsMinimised() const;

    Workspace& ws;

    // Floating panels.
    QFrame* scalePanel = nullptr;   ///< scale panel
    QFrame* zoomPanel = nullptr;   ///< zoom panel
    QFrame* operationPanel = nullptr;   ///< operation panel
    QGroupBox* constraintPanel = nullptr; ///< constraint panel
    QFrame* constraintListArea = nullptr;   ///< constraint list area inside constraintPanel
    QFrame* objectiveArea = nullptr;   ///< objective area inside constraintPanel
    QGroupBox* decimalsBox = nullptr; ///< decimal places and accuracy

    // Zoom panel.
    QPushButton* zoomOutButton = nullptr;  ///< zoom out
    QPushButton* restoreViewButton = nullptr;  ///< restore
    QPushButton* zoomInButton = nullptr;  ///< zoom in
    QPushButton* resetViewButton = nullptr; ///< reset
    // Scale panel.
    QToolBar* unitToolBar = nullptr;
    QToolButton* unit1Button = nullptr;
    QToolButton* unit10Button = nullptr;
    QToolButton* unit100Button = nullptr;
    QToolButton* unit1000Button = nullptr;
    QToolButton* unit10000Button = nullptr;
    // Operation panel.
    QPushButton* savePictureButton = nullptr;  ///< save image
    QPushButton* openProblemButton = nullptr; ///< open a problem file
    QPushButton* saveProblemButton = nullptr; ///< save the problem file
    QPushButton* textToolButton = nullptr;  ///< text tool
    QPushButton* constraintPanelButton = nullptr;  ///< show/hide constraint panel
    QPushButton* helpButton = nullptr;  ///< help
    QPushButton* decimalsButton = nullptr; ///< decimal places
    QPushButton* cornerTableButton = nullptr; ///< corner-point table
    QPushButton* stepsButton = nullptr; ///< solution steps
    // Constraint list.
    QListWidget* constraintList = nullptr;
    QPushButton* addButton = nullptr;  ///< add
    QPushButton* modifyButton = nullptr;  ///< modify
    QPushButton* deleteButton = nullptr;  ///< delete
    QPushButton* clearButton = nullptr;  ///< clear
    QLabel* colourSwatch = nullptr;        ///< colour swatch
    QLabel* colourCaption = nullptr;
    QLabel* FontLabel = nullptr;
    QCheckBox* gridCheck = nullptr;  ///< grid
    // Objective.
    QCheckBox* objectiveCheck = nullptr;
    QLineEdit* objectiveEdit = nullptr;
    QPushButton* confirmObjectiveButton = nullptr;
    QPushButton* solveRealButton = nullptr;  ///< real optimum
    QPushButton* solveIntegerButton = nullptr; ///< integer optimum
    QPushButton* minimumButton = nullptr;  ///< minimum
    QPushButton* maximumButton = nullptr;  ///< maximum
    QLabel* objectiveLineLabel = nullptr;
    QLabel* resultLabel = nullptr;
    QComboBox* optimumPointsCombo = nullptr;
    // Decimal places and accuracy.
    QRadioButton* decimals0Radio = nullptr;
    QRadioButton* decimals1Radio = nullptr;
    QRadioButton* decimals2Radio = nullptr;
    QRadioButton* decimals3Radio = nullptr;
    QRadioButton* decimals4Radio = nullptr;
    QRadioButton* accuracyTenthRadio = nullptr;
    QRadioButton* accuracyHundredthRadio = nullptr;
    QCheckBox* accuracyCheck = nullptr;
    QCheckBox* fractionsCheck = nullptr; ///< fractions
    QWidget* CornerForm = nullptr;  ///< the corner-point table's window, made when first opened
    QWidget* StepsForm = nullptr;   ///< the solution steps' window, made when first opened
    QWidget* ParameterForm = nullptr; ///< the parameter table's window, made when first opened
    QWidget* RegionForm = nullptr;  ///< the region's numbers' window, made when first opened
    // Handles.
    ShapeWidget* objectiveHandle = nullptr;   ///< objective handle, 6 x 6 red circle
    ShapeWidget* originHandle = nullptr;   ///< origin handle, invisible 30 x 30 grab area
    // Pop-up menu.
    QMenu* panelMenu = nullptr;
    QAction* hideAllPanelsAction = nullptr;  ///< hide all panels
    QAction* showAllPanelsAction = nullptr;  ///< show all panels
    QAction* separatorAfterAllPanels = nullptr;  ///< separator
    QAction* showConstraintPanelAction = nullptr;  ///< show the constraint panel
    QAction* hideConstraintPanelAction = nullptr;  ///< hide the constraint panel
    QAction* separatorAfterConstraintPanel = nullptr;  ///< separator
    QAction* showOperationPanelAction = nullptr;  ///< show the operation panel
    QAction* hideOperationPanelAction = nullptr;  ///< hide the operation panel
    QAction* separatorAfterOperationPanel = nullptr;  ///< separator
    QAction* showZoomPanelAction = nullptr; ///< show the zoom panel
    QAction* hideZoomPanelAction = nullptr; ///< hide the zoom panel
    QAction* separatorAfterZoomPanel = nullptr; ///< separator
    QAction* showScalePanelAction = nullptr; ///< show the scale panel
    QAction* hideScalePanelAction = nullptr; ///< hide the scale panel
    QAction* separatorBeforeQuit = nullptr; ///< separator
    QAction* quitAction = nullptr; ///< quit
    // Problem file and history items, at the top of the pop-up menu.
    QAction* openProblemAction = nullptr;   ///< open a problem file (Ctrl+O)
    QAction* saveProblemAction = nullptr;   ///< save the problem file (Ctrl+S)
    QAction* saveProblemAsAction = nullptr; ///< save under another name
    QAction* undoAction = nullptr;   ///< Ctrl+Z
    QAction* redoAction = nullptr;   ///< Ctrl+Y, Ctrl+Shift+Z
    QAction* cornerTableAction = nullptr; ///< corner-point table
    QAction* stepsAction = nullptr; ///< solution steps
    QAction* parameterTableAction = nullptr; ///< the table of an objective with a parameter
    QAction* largePrintAction = nullptr; ///< "大字": the plot's lines and labels larger
    QAction* wholePointsAction = nullptr; ///< "显示整点": the region's whole-number points marked
    QAction* regionAction = nullptr; ///< "区域信息": the region's own numbers
    QAction* polygonRowsAction = nullptr; ///< "由顶点生成约束…": the rows of a typed polygon
    QAction* separatorBeforeTables = nullptr; ///< separator
    // Timers.
    QTimer* firstLayoutTimer = nullptr;        ///< deferred first layout
    QTimer* originSettleTimer = nullptr;        ///< settles the origin handle after a resize

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreatePanels();
    bool shownOnce_ = false;
    OverlaidPicture shownPicture_; ///< PlotBitmap with the objective painted over it
};
