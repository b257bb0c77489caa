/*
 * Turns choices made in the decimals box into edits of the problem and shows the problem's state
 * back on the controls. The Choose functions edit through ChangeProblem, while
 * ShowDecimalsAndAccuracy sets the controls with their signals blocked, so that showing a state
 * cannot start another edit. The problem stores only the resulting precision factor, where 1 means
 * no accuracy; the choice to offer again later is kept in the workspace's AccuracyChoice.
 */
#include "objective_panel/decimal_places.h"

#include "window/answer_view.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "optimise/decimal_settings.h"
#include "objective_panel/solve_ready.h"
#include "objective_panel/corner_table_window.h"
#include "window/problem_commands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>

namespace {
// The position in the array is the number of places, which ShowDecimalsAndAccuracy relies on:
// index 2 must be the button for two decimals.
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
    const int places = ProblemOf(ws).decimals;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QSignalBlocker block(buttons[i]);
        buttons[i]->setChecked(static_cast<int>(i) == places);
    }
    const bool accuracy = PrecisionFactorOf(ws) != 1;
    // These blockers last to the end of the function and so cover each setChecked below.
    const QSignalBlocker blockCheck(f.accuracyCheck), blockTenth(f.accuracyTenthRadio),
        blockHundredth(f.accuracyHundredthRadio);
    f.accuracyCheck->setChecked(accuracy);
    (ws.AccuracyChoice == Accuracy::Hundredths ? f.accuracyHundredthRadio : f.accuracyTenthRadio)
        ->setChecked(true);
    // Greyed but still checked while no accuracy is in force, so the kept choice stays visible.
    f.accuracyTenthRadio->setEnabled(accuracy);
    f.accuracyHundredthRadio->setEnabled(accuracy);
}

void ShowAccuracyCommands(Workspace& ws) {
    // Results found under other settings no longer hold; the integer search has no lattice.
    WithdrawResultCommands(ws);
    // Must follow the withdrawal above, which disables this button in every case.
    if (PrecisionFactorOf(ws) == 1)
        ws.Window->solveIntegerButton->setEnabled(WholeNumberSolveReady(ws));
}

void ChooseDecimalPlaces(Workspace& ws, int places) {
    ChangeProblem(ws, QStringLiteral("小数位数"), [places](ProblemFile& problem) {
        problem.decimals = places;
    });
}

void ChooseAccuracy(Workspace& ws, bool on, Accuracy choice) {
    // Stored before the change, because the edit below reads it from the workspace.
    ws.AccuracyChoice = choice;
    ChangeProblem(ws, QStringLiteral("精确度"), [&ws, on](ProblemFile& problem) {
        PutAccuracyInForce(problem, on, ws.AccuracyChoice);
    });
    // The choice is kept while the box is off, where the problem does not change.
    ShowDecimalsAndAccuracy(ws);
}

void PutAccuracyInForce(ProblemFile& problem, bool on, Accuracy choice) {
    // Unchecked, the box gives the factor for Off whatever the choice is.
    problem.precisionFactor = PrecisionFactorFor(on ? choice : Accuracy::Off);
    // The places follow a chosen accuracy; turning it off leaves them as they are.
    if (on)
        if (const std::optional<int> places = DecimalPlacesFollowing(choice))
            problem.decimals = *places;
}

void OnDecimalsClicked(Workspace& ws) {
    QGroupBox* box = ws.Window->decimalsBox;
    // isHidden() reports the box's own state, so the toggle works even while a parent is not on
    // screen.
    box->setVisible(box->isHidden());
}

void OnDecimalsButtonHover(Workspace& ws) {
    MainWindow& f = *ws.Window;
    if (!f.decimalsButton) return;
    // Chosen at each hover, so opening or closing the box need not update the hint.
    f.decimalsButton->setToolTip(f.decimalsBox->isHidden() ? QStringLiteral("设置小数位")
                                                   : QStringLiteral("关闭保留小数位"));
}
