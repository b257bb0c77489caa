/*
 * Builds the objective area and the decimals box out of fixed-position controls and ties their
 * signals to the commands that change the problem or solve it. Both set-up functions create the
 * controls, store them in the window, give them their first state and only then connect, so
 * building the panels starts no command. The handlers keep a pointer to the workspace, which
 * therefore has to outlive the panels. The decimals button belongs to another panel, so it has a
 * connecting step of its own that can also run later.
 */
#include "objective_panel/objective_panel.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/problem_commands.h"
#include "window/workspace.h"
#include "objective_panel/decimal_places.h"
#include "objective_panel/min_max_commands.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/optimum_command.h"
#include "objective_panel/result_numbers.h"
#include "objective_panel/solve_commands.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The area ends at 205 + 116 = 321 pixels down and 2 + 349 = 351 across, just inside
// constraintPanel; a larger value would be clipped by it.
constexpr int kObjectiveAreaWidth = 349;
constexpr int kObjectiveAreaHeight = 116;
// These are coordinates of the main window, not of constraintPanel, because the box is a direct
// child of the window.
constexpr int kDecimalsBoxLeft = 360;
constexpr int kDecimalsBoxTop = 40;
constexpr int kDecimalsBoxWidth = 250;
constexpr int kDecimalsBoxHeight = 162;

// The size is in pixels, not points, so the text keeps its proportion to the fixed pixel
// geometries. The family is read as UTF-8 because one of the names is Chinese.
QFont PanelFont(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Returns the control in its own type, so one expression can create it, place it and store it in
// its window member. Without a hint the tool tip is left untouched.
template <typename Control>
Control* Place(Control* control, QRect geometry, const QFont& font, const char* hint = nullptr) {
    control->setGeometry(geometry);
    control->setFont(font);
    if (hint) control->setToolTip(QString::fromUtf8(hint));
    return control;
}

/// Keeps decimalsButton's hint in step with decimalsBox whenever the pointer is over the button.
class HintOnHover : public QObject {
public:
    // The parent owns the filter and deletes it; the workspace is only referred to.
    HintOnHover(Workspace& ws, QObject* parent) : QObject(parent), ws_(ws) {}

protected:
    // The filter sees the event before the button does, so on ToolTip the hint is already renewed
    // when the button shows it. The base class returns false, which lets the button handle the
    // event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseMove || type == QEvent::Enter || type == QEvent::ToolTip)
            OnDecimalsButtonHover(ws_);
        return QObject::eventFilter(watched, event);
    }

private:
    Workspace& ws_;
};
} // namespace

void SetupObjectivePanel(Workspace& ws) {
    MainWindow& f = *ws.Window;
    auto* panel = new QFrame(f.constraintPanel);
    panel->setGeometry(2, kObjectiveAreaTop, kObjectiveAreaWidth, kObjectiveAreaHeight);
    f.objectiveArea = panel;

    const QFont antiquaBold = PanelFont("Book Antiqua", 16, true);
    const QFont antiquaBoldItalic = PanelFont("Book Antiqua", 16, true, true);
    const QFont antiqua = PanelFont("Book Antiqua", 16);
    const QFont songBold = PanelFont("宋体", 16, true);
    const QFont song = PanelFont("宋体", 14);

    f.objectiveCheck = Place(new QCheckBox(QStringLiteral("目标函数 z="), panel), {4, 4, 110, 26},
                        antiquaBold);
    // The text is given at construction, before textChanged is connected, so it makes no undo
    // step.
    f.objectiveEdit = Place(new QLineEdit(QString::fromStdString(ProblemOf(ws).objectiveText), panel), {116, 4, 128, 26},
                    antiquaBoldItalic, "请输入目标函数");
    f.minimumButton = Place(new QPushButton(QStringLiteral("最小值"), panel), {248, 4, 48, 26}, song,
                      "求目标函数的最小值");
    f.maximumButton = Place(new QPushButton(QStringLiteral("最大值"), panel), {298, 4, 48, 26}, song,
                      "求目标函数的最大值");
    f.solveRealButton = Place(new QPushButton(QStringLiteral("求最优解"), panel), {4, 34, 116, 28},
                      antiqua, "求目标函数的实数解");
    f.solveIntegerButton = Place(new QPushButton(QStringLiteral("求最优整数解"), panel), {124, 34, 138, 28},
                       antiqua, "求目标函数的整数解");
    f.optimumPointsCombo = Place(new QComboBox(panel), {266, 34, 80, 28}, song);
    f.objectiveLineLabel = Place(new QLabel(QStringLiteral("直线2x+y= 0"), panel), {4, 66, 342, 22},
                      antiquaBold);
    f.resultLabel = Place(new QLabel(panel), {4, 90, 342, kPointCaptionHeight}, songBold);
    // The notes under a verdict can be several lines, one sentence each, so the label wraps and
    // fills from the top.
    f.resultLabel->setWordWrap(true);
    f.resultLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.confirmObjectiveButton = Place(new QPushButton(QStringLiteral("求最优解"), panel), {0, 0, 0, 0}, song,
                      "确定目标函数，并且求最优解");

    // The switch and the text start disabled like the rest; nothing in this function enables them
    // again.
    f.objectiveCheck->setEnabled(false);
    f.objectiveEdit->setEnabled(false);
    // The casts give the braced list one element type, which a mixture of buttons and labels would
    // not have.
    for (QWidget* w : {static_cast<QWidget*>(f.confirmObjectiveButton), static_cast<QWidget*>(f.solveRealButton),
                       static_cast<QWidget*>(f.solveIntegerButton), static_cast<QWidget*>(f.minimumButton),
                       static_cast<QWidget*>(f.maximumButton), static_cast<QWidget*>(f.objectiveLineLabel),
                       static_cast<QWidget*>(f.resultLabel)})
        w->setEnabled(false);
    f.confirmObjectiveButton->hide();
    f.optimumPointsCombo->hide();

    Workspace* w = &ws;
    // The objective's text and switch are commands; typing merges into one step. Showing the
    // problem sets these controls with their signals blocked, so every signal here is a
    // change from outside: the user's, or a script's.
    QObject::connect(f.objectiveEdit, &QLineEdit::textChanged, panel, [w](const QString& text) {
        SetObjectiveText(*w, text.toStdString(), ChangeKind::ObjectiveTyping);
    });
    QObject::connect(f.objectiveCheck, &QCheckBox::toggled, panel,
                     [w](bool on) { SwitchObjective(*w, on); });
    // A hidden button still emits clicked when code calls click() on it, but only while it is
    // enabled.
    QObject::connect(f.confirmObjectiveButton, &QPushButton::clicked, panel, [w] { OnConfirmObjective(*w); });
    QObject::connect(f.solveRealButton, &QPushButton::clicked, panel, [w] { OnSolveRealClicked(*w); });
    QObject::connect(f.solveIntegerButton, &QPushButton::clicked, panel, [w] { OnSolveIntegerClicked(*w); });
    QObject::connect(f.minimumButton, &QPushButton::clicked, panel, [w] { OnMinimumClicked(*w); });
    QObject::connect(f.maximumButton, &QPushButton::clicked, panel, [w] { OnMaximumClicked(*w); });
    // activated comes from a choice by the user, not from setCurrentIndex, so selecting an entry
    // in code does not run this. ChoosePoint has to go first: it receives the index, while
    // OnOptimumPointChosen gets only the workspace.
    QObject::connect(f.optimumPointsCombo, &QComboBox::activated, panel, [w](int index) {
        ChoosePoint(*w, index);
        OnOptimumPointChosen(*w);
    });
}

void SetupDecimalPanel(Workspace& ws) {
    MainWindow& f = *ws.Window;
    auto* box = new QGroupBox(QStringLiteral("保留小数位和精确度"), &f);
    box->setGeometry(kDecimalsBoxLeft, kDecimalsBoxTop, kDecimalsBoxWidth, kDecimalsBoxHeight);
    // The box lies over other parts of the window; without a filled background they would show
    // through.
    box->setAutoFillBackground(true);
    box->hide();
    f.decimalsBox = box;

    const char* places[] = {"小数位数为0", "小数位数为1", "小数位数为2", "小数位数为3",
                            "小数位数为4"};
    // Addresses of the window's members, so that the loop can store each new button. The index is
    // also the number of decimal places, which the connecting loop below relies on.
    QRadioButton** placeButtons[] = {&f.decimals0Radio, &f.decimals1Radio, &f.decimals2Radio,
                                     &f.decimals3Radio, &f.decimals4Radio};
    // Two columns, two groups: the decimal places left, the accuracy right.
    auto* placeGroup = new QButtonGroup(box);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(places[i]), box);
        // Rows are 22 pixels apart: the tops run 20, 42, 64, 86, 108, and the last button ends at
        // 128, above the fractions box at 134.
        button->setGeometry(8, 20 + 22 * i, 110, 20);
        // Radio buttons with the same parent exclude one another unless they are grouped; without
        // the groups, choosing an accuracy would clear the decimal places.
        placeGroup->addButton(button);
        *placeButtons[i] = button;
    }
    // Fractions are a way of writing results beside the decimal places, which still round
    // any value whose fraction is too long to read.
    f.fractionsCheck = new QCheckBox(QStringLiteral("分数"), box);
    f.fractionsCheck->setGeometry(8, 134, 110, 20);
    f.fractionsCheck->setToolTip(QStringLiteral("用分数表示最优值和最优解"));

    f.accuracyCheck = new QCheckBox(QStringLiteral("精确度"), box);
    f.accuracyCheck->setGeometry(128, 20, 110, 20);
    auto* accuracyGroup = new QButtonGroup(box);
    f.accuracyTenthRadio = new QRadioButton(QStringLiteral("精确到0.1"), box);
    f.accuracyTenthRadio->setGeometry(128, 42, 110, 20);
    f.accuracyHundredthRadio = new QRadioButton(QStringLiteral("精确到0.01"), box);
    f.accuracyHundredthRadio->setGeometry(128, 64, 110, 20);
    accuracyGroup->addButton(f.accuracyTenthRadio);
    accuracyGroup->addButton(f.accuracyHundredthRadio);
    ShowDecimalsAndAccuracy(ws);

    Workspace* w = &ws;
    // As for the objective: showing the problem checks these buttons with signals blocked.
    for (int count = 0; count < 5; ++count)
        QObject::connect(*placeButtons[count], &QRadioButton::toggled, box,
                         [w, count](bool checked) {
                             if (checked) ChooseDecimalPlaces(*w, count);
                         });
    const std::pair<QRadioButton*, Accuracy> accuracyButtons[] = {
        {f.accuracyTenthRadio, Accuracy::Tenths}, {f.accuracyHundredthRadio, Accuracy::Hundredths}};
    // The accuracy is copied into choice because the handler runs long after the loop, and C++17
    // does not let a lambda capture a structured binding directly.
    for (const auto& [button, accuracy] : accuracyButtons)
        QObject::connect(button, &QRadioButton::toggled, box, [w, choice = accuracy](bool checked) {
            // A factor of 1 means that no accuracy is in force. Picking 0.01 then passes false
            // with the new choice, so the pick alone does not switch the accuracy on.
            if (checked) ChooseAccuracy(*w, PrecisionFactorOf(*w) != 1, choice);
        });
    // AccuracyChoice is read when the box is toggled, not when it is connected, so the latest
    // choice is the one passed on.
    QObject::connect(f.accuracyCheck, &QCheckBox::toggled, box,
                     [w](bool on) { ChooseAccuracy(*w, on, w->AccuracyChoice); });
    QObject::connect(f.fractionsCheck, &QCheckBox::toggled, box, [w](bool on) {
        ChangeProblem(*w, QStringLiteral("分数"),
                      [on](ProblemFile& problem) { problem.fractions = on; });
    });

    // Has to follow the assignment of decimalsBox, without which it returns at once.
    ConnectDecimalsButton(ws);
}

void ConnectDecimalsButton(Workspace& ws) {
    MainWindow& f = *ws.Window;
    if (!f.decimalsButton || !f.decimalsBox) return;
    Workspace* w = &ws;
    // The box is the context object, so the connection ends when the box is destroyed. Each call
    // adds another connection and another filter; two calls would run OnDecimalsClicked twice for
    // one click.
    QObject::connect(f.decimalsButton, &QPushButton::clicked, f.decimalsBox,
                     [w] { OnDecimalsClicked(*w); });
    // Without tracking, MouseMove arrives only while a mouse button is held down.
    f.decimalsButton->setMouseTracking(true);
    f.decimalsButton->installEventFilter(new HintOnHover(ws, f.decimalsBox));
}
