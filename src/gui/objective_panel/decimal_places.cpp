#include "objective_panel/decimal_places.h"

#include "window/form2.h"
#include "window/workspace.h"
#include "optimise/decimal_settings.h"
#include "objective_panel/solve_ready.h"
#include "objective_panel/corner_table_window.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {
std::array<QRadioButton*, 5> DecimalPlaceButtons(const TForm2& f) {
    return {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
}

void WithdrawResultCommands(TForm2& f) {
    f.Button6->setEnabled(false);
    f.Button8->setEnabled(false);
    f.BitBtn11->setEnabled(false);
}
} // namespace

void RadioButton1Click(Workspace& ws) {
    const auto buttons = DecimalPlaceButtons(*ws.Form2);
    for (int places = 0; places < static_cast<int>(buttons.size()); ++places)
        if (buttons[static_cast<std::size_t>(places)]->isChecked())
            ws.DecimalFactor = DecimalFactorForPlaces(places);
    // The labels keep their texts until the next one is shown; an open table follows now.
    RefreshCornerTable(ws);
}

void CheckBox3Click(Workspace& ws) {
    TForm2& f = *ws.Form2;
    const bool accuracy = f.CheckBox3->isChecked();
    f.RadioButton6->setEnabled(accuracy);
    f.RadioButton7->setEnabled(accuracy);
    WithdrawResultCommands(f);
    if (accuracy) {
        RadioButton6Click(ws);
    } else {
        ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Off);
        f.BitBtn11->setEnabled(WholeNumberSolveReady(f));
    }
    RedrawPlot(ws);
}

void RadioButton6Click(Workspace& ws) {
    TForm2& f = *ws.Form2;
    ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Off);
    if (f.RadioButton6->isChecked()) ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Tenths);
    if (f.RadioButton7->isChecked())
        ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Hundredths);
    // The decimal places follow; checking a place button runs RadioButton1Click.
    f.RadioButton2->setChecked(f.RadioButton6->isChecked());
    f.RadioButton3->setChecked(f.RadioButton7->isChecked());
    if (ws.PrecisionFactor != 1) ws.DecimalFactor = ws.PrecisionFactor;
    RedrawPlot(ws);
    WithdrawResultCommands(f);
}

void BitBtn12Click(Workspace& ws) {
    QGroupBox* box = ws.Form2->GroupBox2;
    box->setVisible(box->isHidden());
}

void BitBtn12MouseMove(Workspace& ws) {
    TForm2& f = *ws.Form2;
    if (!f.BitBtn12) return;
    f.BitBtn12->setToolTip(f.GroupBox2->isHidden() ? QStringLiteral("设置小数位")
                                                   : QStringLiteral("关闭保留小数位"));
}
