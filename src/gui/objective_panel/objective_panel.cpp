#include "objective_panel/objective_panel.h"

#include "window/form2.h"
#include "window/problem_history.h"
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
constexpr int kPanel2Width = 349;
constexpr int kPanel2Height = 116;
constexpr int kGroupBox2Left = 360;
constexpr int kGroupBox2Top = 40;
constexpr int kGroupBox2Width = 250;
constexpr int kGroupBox2Height = 162;

QFont PanelFont(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

template <typename Control>
Control* Place(Control* control, QRect geometry, const QFont& font, const char* hint = nullptr) {
    control->setGeometry(geometry);
    control->setFont(font);
    if (hint) control->setToolTip(QString::fromUtf8(hint));
    return control;
}

/// Keeps BitBtn12's hint in step with GroupBox2 whenever the pointer is over the button.
class HintOnHover : public QObject {
public:
    HintOnHover(Workspace& ws, QObject* parent) : QObject(parent), ws_(ws) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseMove || type == QEvent::Enter || type == QEvent::ToolTip)
            BitBtn12MouseMove(ws_);
        return QObject::eventFilter(watched, event);
    }

private:
    Workspace& ws_;
};
} // namespace

void SetupObjectivePanel(Workspace& ws) {
    TForm2& f = *ws.Form2;
    auto* panel = new QFrame(f.GroupBox1);
    panel->setGeometry(2, kPanel2Top, kPanel2Width, kPanel2Height);
    f.Panel2 = panel;

    const QFont antiquaBold = PanelFont("Book Antiqua", 16, true);
    const QFont antiquaBoldItalic = PanelFont("Book Antiqua", 16, true, true);
    const QFont antiqua = PanelFont("Book Antiqua", 16);
    const QFont songBold = PanelFont("宋体", 16, true);
    const QFont song = PanelFont("宋体", 14);

    f.CheckBox1 = Place(new QCheckBox(QStringLiteral("目标函数 z="), panel), {4, 4, 110, 26},
                        antiquaBold);
    f.Edit1 = Place(new QLineEdit(QStringLiteral("2x+y"), panel), {116, 4, 128, 26},
                    antiquaBoldItalic, "请输入目标函数");
    f.Button6 = Place(new QPushButton(QStringLiteral("最小值"), panel), {248, 4, 48, 26}, song,
                      "求目标函数的最小值");
    f.Button8 = Place(new QPushButton(QStringLiteral("最大值"), panel), {298, 4, 48, 26}, song,
                      "求目标函数的最大值");
    f.BitBtn9 = Place(new QPushButton(QStringLiteral("求最优解"), panel), {4, 34, 116, 28},
                      antiqua, "求目标函数的实数解");
    f.BitBtn11 = Place(new QPushButton(QStringLiteral("求最优整数解"), panel), {124, 34, 138, 28},
                       antiqua, "求目标函数的整数解");
    f.ComboBox1 = Place(new QComboBox(panel), {266, 34, 80, 28}, song);
    f.Labelcx = Place(new QLabel(QStringLiteral("直线2x+y= 0"), panel), {4, 66, 342, 22},
                      antiquaBold);
    f.Label3 = Place(new QLabel(panel), {4, 90, 342, 22}, songBold);
    f.Button5 = Place(new QPushButton(QStringLiteral("求最优解"), panel), {0, 0, 0, 0}, song,
                      "确定目标函数，并且求最优解");

    f.CheckBox1->setEnabled(false);
    f.Edit1->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(f.Button5), static_cast<QWidget*>(f.BitBtn9),
                       static_cast<QWidget*>(f.BitBtn11), static_cast<QWidget*>(f.Button6),
                       static_cast<QWidget*>(f.Button8), static_cast<QWidget*>(f.Labelcx),
                       static_cast<QWidget*>(f.Label3)})
        w->setEnabled(false);
    f.Button5->hide();
    f.ComboBox1->hide();

    Workspace* w = &ws;
    // The objective's text and switch, the decimal places and the accuracy are undoable;
    // typing merges into one step.
    QObject::connect(f.Edit1, &QLineEdit::textChanged, panel, [w] {
        RecordChange(
            *w, [w] { Edit1Change(*w); }, ChangeKind::ObjectiveTyping);
    });
    // toggled, not clicked: checking or unchecking in code runs the handler too.
    QObject::connect(f.CheckBox1, &QCheckBox::toggled, panel, Recorded(ws, CheckBox1Click));
    QObject::connect(f.Button5, &QPushButton::clicked, panel, [w] { Button5Click(*w); });
    QObject::connect(f.BitBtn9, &QPushButton::clicked, panel, [w] { BitBtn9Click(*w); });
    QObject::connect(f.BitBtn11, &QPushButton::clicked, panel, [w] { BitBtn11Click(*w); });
    QObject::connect(f.Button6, &QPushButton::clicked, panel, [w] { Button6Click(*w); });
    QObject::connect(f.Button8, &QPushButton::clicked, panel, [w] { Button8Click(*w); });
    QObject::connect(f.ComboBox1, &QComboBox::activated, panel, [w] { ComboBox1Change(*w); });
}

void SetupDecimalPanel(Workspace& ws) {
    TForm2& f = *ws.Form2;
    auto* box = new QGroupBox(QStringLiteral("保留小数位和精确度"), &f);
    box->setGeometry(kGroupBox2Left, kGroupBox2Top, kGroupBox2Width, kGroupBox2Height);
    box->setAutoFillBackground(true);
    box->hide();
    f.GroupBox2 = box;

    const char* places[] = {"小数位数为0", "小数位数为1", "小数位数为2", "小数位数为3",
                            "小数位数为4"};
    QRadioButton** placeButtons[] = {&f.RadioButton1, &f.RadioButton2, &f.RadioButton3,
                                     &f.RadioButton4, &f.RadioButton5};
    // Two columns, two groups: the decimal places left, the accuracy right.
    auto* placeGroup = new QButtonGroup(box);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(places[i]), box);
        button->setGeometry(8, 20 + 22 * i, 110, 20);
        placeGroup->addButton(button);
        *placeButtons[i] = button;
    }
    f.RadioButton3->setChecked(true);
    // Fractions are a way of writing results beside the decimal places, which still round
    // any value whose fraction is too long to read.
    f.CheckBox4 = new QCheckBox(QStringLiteral("分数"), box);
    f.CheckBox4->setGeometry(8, 134, 110, 20);
    f.CheckBox4->setToolTip(QStringLiteral("用分数表示最优值和最优解"));

    f.CheckBox3 = new QCheckBox(QStringLiteral("精确度"), box);
    f.CheckBox3->setGeometry(128, 20, 110, 20);
    auto* accuracyGroup = new QButtonGroup(box);
    f.RadioButton6 = new QRadioButton(QStringLiteral("精确到0.1"), box);
    f.RadioButton6->setGeometry(128, 42, 110, 20);
    f.RadioButton7 = new QRadioButton(QStringLiteral("精确到0.01"), box);
    f.RadioButton7->setGeometry(128, 64, 110, 20);
    accuracyGroup->addButton(f.RadioButton6);
    accuracyGroup->addButton(f.RadioButton7);
    f.RadioButton6->setChecked(true);
    f.RadioButton6->setEnabled(false);
    f.RadioButton7->setEnabled(false);

    Workspace* w = &ws;
    // A radio button's click event runs when it becomes checked, by the user or in code.
    for (QRadioButton** button : placeButtons)
        QObject::connect(*button, &QRadioButton::toggled, box, [w](bool checked) {
            if (checked)
                RecordChange(*w, [w] { RadioButton1Click(*w); });
        });
    for (QRadioButton* button : {f.RadioButton6, f.RadioButton7})
        QObject::connect(button, &QRadioButton::toggled, box, [w](bool checked) {
            if (checked)
                RecordChange(*w, [w] { RadioButton6Click(*w); });
        });
    QObject::connect(f.CheckBox3, &QCheckBox::toggled, box, Recorded(ws, CheckBox3Click));
    QObject::connect(f.CheckBox4, &QCheckBox::toggled, box, Recorded(ws, CheckBox4Click));

    ConnectBitBtn12(ws);
}

void ConnectBitBtn12(Workspace& ws) {
    TForm2& f = *ws.Form2;
    if (!f.BitBtn12 || !f.GroupBox2) return;
    Workspace* w = &ws;
    QObject::connect(f.BitBtn12, &QPushButton::clicked, f.GroupBox2,
                     [w] { BitBtn12Click(*w); });
    f.BitBtn12->setMouseTracking(true);
    f.BitBtn12->installEventFilter(new HintOnHover(ws, f.GroupBox2));
}
