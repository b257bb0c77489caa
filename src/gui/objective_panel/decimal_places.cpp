#include "objective_panel/decimal_places.h"

#include "window/answer_view.h"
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
#include <QSignalBlocker>

#include <array>

namespace {
std::array<QRadioButton*, 5> DecimalPlaceButtons(const MainWindow& f) {
    return {f.decimals0Radio, f.decimals1Radio, f.decimals2Radio, f.decimals3Radio, f.decimals4Radio};
}

void WithdrawResultCommands(Workspace& ws) {
    EnableOptimumCommands(ws, false, false);
    ws.Window->solveIntegerButton->setEnabled(false);
}
} // namespace

void ShowDecimalsAndAccuracy(Workspace& ws) {
    MainWindow& f = *ws.Window;
    const auto buttons = DecimalPlaceButtons(f);
    const int places = DecimalPlacesOf(ws.DecimalFactor);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QSignalBlocker block(buttons[i]);
        buttons[i]->setChecked(static_cast<int>(i) == places);
    }
    const bool accuracy = ws.PrecisionFactor != 1;
    const QSignalBlocker blockCheck(f.accuracyCheck), blockTenth(f.accuracyTenthRadio),
        blockHundredth(f.accuracyHundredthRadio);
    f.accuracyCheck->setChecked(accuracy);
    (ws.AccuracyChoice == Accuracy::Hundredths ? f.accuracyHundredthRadio : f.accuracyTenthRadio)
        ->setChecked(true);
    f.accuracyTenthRadio->setEnabled(accuracy);
    f.accuracyHundredthRadio->setEnabled(accuracy);
}

void SetDecimalPlaces(Workspace& ws, int places) {
    ws.DecimalFactor = DecimalFactorForPlaces(places);
    // The labels keep their texts until the next one is shown; an open table follows now.
    RefreshCornerTable(ws);
}

void SetAccuracyOn(Workspace& ws, bool on) {
    MainWindow& f = *ws.Window;
    ws.PrecisionFactor = PrecisionFactorFor(on ? ws.AccuracyChoice : Accuracy::Off);
    // The places follow a chosen accuracy; turning it off leaves them as they are.
    if (on)
        if (const std::optional<int> places = DecimalPlacesFollowing(ws.AccuracyChoice))
            SetDecimalPlaces(ws, *places);
    ShowDecimalsAndAccuracy(ws);
    WithdrawResultCommands(ws);
    if (!on)
        f.solveIntegerButton->setEnabled(WholeNumberSolveReady(ws));
    RedrawPlot(ws);
}

void SetAccuracyChoice(Workspace& ws, Accuracy choice) {
    ws.AccuracyChoice = choice;
    if (ws.PrecisionFactor != 1)
        SetAccuracyOn(ws, true);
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
