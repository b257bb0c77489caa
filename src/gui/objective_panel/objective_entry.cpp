#include "objective_panel/objective_entry.h"

#include "window/answer_view.h"
#include "model/objective_kind.h"

#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "model/evaluate_expression.h"
#include "model/exact_inequality.h"
#include "model/inequality_parser.h"
#include "model/nearest_double.h"
#include "optimise/optimum_report.h"
#include "optimise/whole_number_rows.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/exact_result.h"
#include "objective_panel/decimal_places.h"
#include "plot/objective_line.h"
#include "plot/plot_inputs.h"
#include "objective_panel/solve_ready.h"
#include "window/problem_commands.h"
#include "plot/redraw.h"

#include <QSignalBlocker>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

QString ObjectiveLineCaption(const QString& typed) {
    // Only an objective is a line ("z=2x+y" is the line 2x+y = 0, as "2x+y" is); a refused
    // text ("x+y=5") must not read as one.
    const std::string body(ObjectiveBody(typed.toStdString()));
    const bool line = typed.isEmpty() ||
                      ParseExactObjective(LowerObjectiveLetters(body)).status == kParseAccepted;
    return line ? QStringLiteral("直线") + QString::fromStdString(body) + QStringLiteral("= 0")
                : QString();
}

namespace {
/// A chosen accuracy is put in force again with each edit of the objective, its places with it.
void AccuracyAgain(const Workspace& ws, ProblemFile& problem) {
    if (problem.precisionFactor != 1)
        PutAccuracyInForce(problem, true, ws.AccuracyChoice);
}
} // namespace

void SetObjectiveText(Workspace& ws, const std::string& text, ChangeKind kind) {
    ChangeProblem(
        ws, QStringLiteral("目标函数"),
        [&](ProblemFile& problem) {
            problem.objectiveText = text;
            AccuracyAgain(ws, problem);
        },
        kind);
}

void SwitchObjective(Workspace& ws, bool on) {
    ChangeProblem(ws, QStringLiteral("目标函数"), [&](ProblemFile& problem) {
        problem.objectiveOn = on && !problem.rows.empty();
        AccuracyAgain(ws, problem);
    });
    // A switch the problem refuses (no rows) is shown as it stands.
    ShowObjectiveState(ws);
}

void ShowObjectiveState(Workspace& ws) {
    MainWindow& f = *ws.Window;
    const ProblemFile& problem = ProblemOf(ws);
    const bool on = problem.objectiveOn;
    {
        const QSignalBlocker blockText(f.objectiveEdit), blockCheck(f.objectiveCheck);
        f.objectiveCheck->setChecked(on);
        // Set only when it differs, so that typing keeps its cursor.
        const QString text = QString::fromStdString(problem.objectiveText);
        if (f.objectiveEdit->text() != text)
            f.objectiveEdit->setText(text);
    }
    f.objectiveEdit->setEnabled(on);

    const bool ready = SolveReady(ws);
    f.confirmObjectiveButton->setEnabled(ready);
    f.solveRealButton->setEnabled(ready);
    MarkSolveCommands(ws, Qt::black, Qt::black);
    ShowValueCaption(ws, ObjectiveLineCaption(QString::fromStdString(problem.objectiveText)));
    ShowPointCaption(ws, {});
    RevealPointList(ws, false);
    // The exact result belongs to the objective it was found for.
    ForgetExactResult(ws);
    // The integer command is offered exactly when the real one is and no accuracy is chosen.
    ShowAccuracyCommands(ws);
    if (!on)
        ShowObjectiveHandle(ws, false);
    RevealValueCaption(ws, on);
}

bool SetUpObjective(Workspace& ws) {
    if (ObjectiveHandleShown(ws))
        PlaceObjectiveHandle(ws, ws.ObjectiveHandleX, ws.ObjectiveHandleY);

    const std::string text = ProblemOf(ws).objectiveText;
    // Only an affine form with a variable and no relation sign of its own is an objective:
    // "1/x+y" and "x+y=5" are refused, not solved as some other function.
    if (const ParsedObjective kind = ParseObjective(text);
        kind.status == kParseAccepted && kind.kind != ObjectiveKind::Linear) {
        // No line: the handle waits for the minimum or maximum, which draw the level curve.
        ws.ObjectiveText = std::string(ObjectiveBody(text));
        ws.ObjectiveA = ws.ObjectiveB = 0;
        ws.ObjectiveExpression.clear();
        ws.ObjectiveOffset = 0;
        ws.ObjectiveLevel = 0;
        ws.ObjectiveExact = {};
        EnableValueCaption(ws, true);
        EnablePointCaption(ws, true);
        ShowObjectiveHandle(ws, false);
        return true;
    }
    ExactObjectiveParse parse = ParseExactObjective(text);
    if (parse.status != kParseAccepted) {
        ws.ObjectiveExpression.clear();
        ws.dialogs->Message(QString::fromStdString(ObjectiveRefusalMessage(parse.refusal)),
                            QStringLiteral("错误提示"));
        return false;
    }

    ws.ObjectiveText = std::string(ObjectiveBody(text));
    ws.ObjectiveA = NearestDouble(parse.a);
    ws.ObjectiveB = NearestDouble(parse.b);
    ws.ObjectiveExpression = LinearFormText(ws.ObjectiveA, ws.ObjectiveB);
    // The objective line is "text = 0": its constant stands on the right-hand side.
    ws.ObjectiveOffset = NearestDouble(-parse.constant);
    ws.ObjectiveLevel = ws.ObjectiveOffset;
    ws.ObjectiveRelation = Relation::Equal;
    ws.ObjectiveExact =
        ExactObjective{std::move(parse.a), std::move(parse.b), std::move(parse.constant)};
    EnableValueCaption(ws, true);
    EnablePointCaption(ws, true);

    MoveObjectiveHandleTo(ws, {ws.Transform.originX - kObjectiveHandleRadius, ws.Transform.originY - kObjectiveHandleRadius});
    ws.ObjectiveHandleX = 0;
    ws.ObjectiveHandleY = 0;

    int error = kEvalOk;
    const double level = EvaluateExpression(ws.ObjectiveExpression, error, 0, 0);
    SetObjectiveLevel(ws, level);
    ws.ObjectiveHandleLastX = 0;
    ws.ObjectiveHandleLastY = 0;

    ShowObjectiveLineTexts(ws, level);
    return true;
}
