#pragma once
// TForm2: the visible main window. Its client area shows PlotBitmap; every control of the
// program lies on it. The window has no state of its own: it forwards its events to the
// handlers of the subsystems, which work on the Workspace.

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

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(Workspace& ws, QWidget* parent = nullptr);
    ~TForm2() override;

    /// Outer size of the window (frame and caption included), as the plot's rules use it.
    int Width() const;
    int Height() const;
    /// Sets the outer size.
    void SetOuterSize(int width, int height);
    bool IsMinimised() const;

    Workspace& ws;

    // Floating panels.
    QFrame* Panel3 = nullptr;   ///< scale panel
    QFrame* Panel4 = nullptr;   ///< zoom panel
    QFrame* Panel5 = nullptr;   ///< operation panel
    QGroupBox* GroupBox1 = nullptr; ///< constraint panel
    QFrame* Panel1 = nullptr;   ///< constraint list area inside GroupBox1
    QFrame* Panel2 = nullptr;   ///< objective area inside GroupBox1
    QGroupBox* GroupBox2 = nullptr; ///< decimal places and accuracy

    // Zoom panel.
    QPushButton* BitBtn6 = nullptr;  ///< zoom out
    QPushButton* BitBtn7 = nullptr;  ///< restore
    QPushButton* BitBtn8 = nullptr;  ///< zoom in
    QPushButton* BitBtn10 = nullptr; ///< reset
    // Scale panel.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton6 = nullptr;
    // Operation panel.
    QPushButton* BitBtn3 = nullptr;  ///< save image
    QPushButton* BitBtn13 = nullptr; ///< open a problem file
    QPushButton* BitBtn14 = nullptr; ///< save the problem file
    QPushButton* BitBtn4 = nullptr;  ///< text tool
    QPushButton* BitBtn1 = nullptr;  ///< show/hide constraint panel
    QPushButton* BitBtn2 = nullptr;  ///< help
    QPushButton* BitBtn12 = nullptr; ///< decimal places
    QPushButton* BitBtn15 = nullptr; ///< corner-point table
    QPushButton* BitBtn16 = nullptr; ///< solution steps
    // Constraint list.
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button3 = nullptr;  ///< add
    QPushButton* Button4 = nullptr;  ///< modify
    QPushButton* Button1 = nullptr;  ///< delete
    QPushButton* Button2 = nullptr;  ///< clear
    QLabel* Label1 = nullptr;        ///< colour swatch
    QLabel* Label2 = nullptr;
    QLabel* FontLabel = nullptr;
    QCheckBox* CheckBox2 = nullptr;  ///< grid
    // Objective.
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* BitBtn9 = nullptr;  ///< real optimum
    QPushButton* BitBtn11 = nullptr; ///< integer optimum
    QPushButton* Button6 = nullptr;  ///< minimum
    QPushButton* Button8 = nullptr;  ///< maximum
    QLabel* Labelcx = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    // Decimal places and accuracy.
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr; ///< fractions
    QWidget* CornerForm = nullptr;  ///< the corner-point table's window, made when first opened
    QWidget* StepsForm = nullptr;   ///< the solution steps' window, made when first opened
    // Handles.
    ShapeWidget* Shape1 = nullptr;   ///< objective handle, 6 x 6 red circle
    ShapeWidget* Shape5 = nullptr;   ///< origin handle, invisible 30 x 30 grab area
    // Pop-up menu.
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;  ///< hide all panels
    QAction* N2 = nullptr;  ///< show all panels
    QAction* N5 = nullptr;  ///< separator
    QAction* N3 = nullptr;  ///< show the constraint panel
    QAction* N4 = nullptr;  ///< hide the constraint panel
    QAction* N6 = nullptr;  ///< separator
    QAction* N7 = nullptr;  ///< show the operation panel
    QAction* N8 = nullptr;  ///< hide the operation panel
    QAction* N9 = nullptr;  ///< separator
    QAction* N10 = nullptr; ///< show the zoom panel
    QAction* N11 = nullptr; ///< hide the zoom panel
    QAction* N12 = nullptr; ///< separator
    QAction* N13 = nullptr; ///< show the scale panel
    QAction* N14 = nullptr; ///< hide the scale panel
    QAction* N15 = nullptr; ///< separator
    QAction* N16 = nullptr; ///< quit
    // Problem file and history items, at the top of the pop-up menu.
    QAction* NOpen = nullptr;   ///< open a problem file (Ctrl+O)
    QAction* NSave = nullptr;   ///< save the problem file (Ctrl+S)
    QAction* NSaveAs = nullptr; ///< save under another name
    QAction* NUndo = nullptr;   ///< Ctrl+Z
    QAction* NRedo = nullptr;   ///< Ctrl+Y, Ctrl+Shift+Z
    QAction* N17 = nullptr; ///< corner-point table
    QAction* N19 = nullptr; ///< solution steps
    QAction* N18 = nullptr; ///< separator
    // Timers.
    QTimer* Timer1 = nullptr;        ///< deferred first layout
    QTimer* Timer2 = nullptr;        ///< settles the origin handle after a resize

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreatePanels();
    bool shownOnce_ = false;
};
