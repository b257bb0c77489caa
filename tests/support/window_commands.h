#pragma once
// The objective half of a problem run in the hidden window: the accuracy and decimal-place
// choices, the solve and the minimum and maximum reports, each through the control a user
// would use.

#include "optimise/solve_problem.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class WindowSession;

/// Ticks "精确度" and picks "精确到0.1" (factor 10) or "精确到0.01" (factor 100); factor 1
/// leaves the box unticked.
void ChooseAccuracy(WindowSession& session, int precisionFactor);

/// Checks "小数位数为<places>" (0..4).
void ChooseDecimalPlaces(WindowSession& session, int places);

/// Switches the objective on, types `objective` into its box and presses "求最优解", or
/// "求最优整数解" when `integer`. The message the window shows when it refuses the objective,
/// or nothing when the solve ran.
std::optional<QString> SolveFor(WindowSession& session, const QString& objective, bool integer);

/// The result sentence of the last solve.
QString ResultSentence(const WindowSession& session);

/// What the window says under the result sentence, a sentence a line: an empty region, the
/// bounds approached but not reached.
std::vector<std::string> VerdictNotesShown(const WindowSession& session);

/// Presses "最小值" (or "最大值" when `maximum`), which slides the objective line to the
/// optimum, and reads its report back: the texts from the labels, the list and the dialog,
/// the numbers from the solve the window keeps. Nothing when the last solve found no such
/// optimum (the button is disabled then).
std::optional<OptimumAnswer> ShowOptimum(WindowSession& session, bool maximum);
