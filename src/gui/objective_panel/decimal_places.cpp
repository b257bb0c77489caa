#include "objective_panel/decimal_places.h"

#include "window/main_window.h"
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
std::array<QRadioButton*, 5> DecimalPlaceButtons(const MainWindow& f) {
    return {f.decimals0Radio, f.decimals1Radio, f.decimals2Radio, f.decimals3Radio, f.decimals4Radio};
}

void WithdrawResultCommands(MainWindow& f) {
    f.minimumButton->setEnabled(false);
    f.maximumButton->setEnabled(false);
    f.solveIntegerButton->setEnabled(false);
}
} // namespace

void OnDecimalsRadioClicked(Workspace& ws) {
    const auto buttons = DecimalPlaceButtons(*ws.Window);
    for (int places = 0; places < static_cast<int>(buttons.size()); ++places)
        if (buttons[static_cast<std::size_t>(places)]->isChecked())
            ws.DecimalFactor = DecimalFactorForPlaces(places);
    // The labels keep their texts until the next one is shown; an open table follows now.
    RefreshCornerTable(ws);
}

void OnAccuracyCheckClicked(Workspace& ws) {
    MainWindow& f = *ws.Window;
    const bool accuracy = f.accuracyCheck->isChecked();
    f.accuracyTenthRadio->setEnabled(accuracy);
    f.accuracyHundredthRadio->setEnabled(accuracy);
    WithdrawResultCommands(f);
    if (accuracy) {
        OnAccuracyRadioClicked(ws);
    } else {
        ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Off);
        f.solveIntegerButton->setEnabled(WholeNumberSolveReady(ws));
    }
    RedrawPlot(ws);
}

void OnAccuracyRadioClicked(Workspace& ws) {
    MainWindow& f = *ws.Window;
    ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Off);
    if (f.accuracyTenthRadio->isChecked()) ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Tenths);
    if (f.accuracyHundredthRadio->isChecked())
        ws.PrecisionFactor = PrecisionFactorFor(Accuracy::Hundredths);
    // The decimal places follow; checking a place button runs OnDecimalsRadioClicked.
    f.decimals1Radio->setChecked(f.accuracyTenthRadio->isChecked());
    f.decimals2Radio->setChecked(f.accuracyHundredthRadio->isChecked());
    if (ws.PrecisionFactor != 1) ws.DecimalFactor = ws.PrecisionFactor;
    RedrawPlot(ws);
    WithdrawResultCommands(f);
}

void OnDecimalsClicked(Workspace& ws) {
    QGroupBox* box = ws.Window->decimalsBox;
    box->setVisible(box->isHidden());
}

void OnDecimalsButtonHover(Workspace& ws) {
    MainWindow& f = *ws.Window;
    if (!f.decimalsButton) return;
    f.decimalsButton->setToolTip(f.decimalsBox->isHidden() ? QStringLiteral("设置小数位")
                                                   : QStringLiteral("关闭保留小数位"));
}
