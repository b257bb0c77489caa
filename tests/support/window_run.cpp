#include "support/window_run.h"

#include "support/window_commands.h"
#include "support/window_session.h"
#include "window/workspace.h"
#include "model/membership.h"
#include "optimise/parametric_objective.h"
#include "optimise/whole_number_rows.h"

namespace {
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}
} // namespace

WindowRun RunInWindow(const CliOptions& options) {
    WindowRun run;
    WindowSession session(QSize(options.width, options.height));
    for (const std::string& constraint : options.constraints) {
        if (const auto error = session.AddConstraint(QString::fromStdString(constraint))) {
            run.error = Utf8(*error);
            return run;
        }
    }
    ChooseAccuracy(session, options.precisionFactor);

    // As without a window, a membership row asks for its number set: the window's integer
    // command keeps such rows, its real command would drop them. (With an accuracy chosen the
    // integer command is not offered; the search is a lattice search anyway.)
    const bool wholeRows = IsWhole(NumberSetOfRows(session.StoredRows()));
    const bool integer = options.integer || (options.precisionFactor == 1 && wholeRows);
    ProblemAnswer& answer = run.answer;
    answer.integer = options.integer || wholeRows;
    run.picture = session.Picture();
    run.scene = session.Scene();
    if (options.objective) {
        // A parameter's value makes the objective that instance, as the tool's answer does.
        std::string objective = *options.objective;
        if (options.parameter)
            objective = InstanceObjective(LowerObjectiveLetters(objective), *options.parameter)
                            .value_or(objective);
        if (const auto error =
                SolveFor(session, QString::fromStdString(objective), integer)) {
            run.error = Utf8(*error);
            return run;
        }
        answer.solved = true;
        answer.sentence = Utf8(ResultSentence(session));
        // Only what is shown depends on the decimal places, so they may follow the solve;
        // before it, an accuracy re-applied by the objective's edit would move them back.
        if (options.decimalPlaces)
            ChooseDecimalPlaces(session, *options.decimalPlaces);
        const Workspace& ws = session.ws();
        const DisplayFactors factors{DecimalFactorOf(ws), PrecisionFactorOf(ws), ProblemOf(ws).fractions};
        answer.kind = std::string(ObjectiveKindName(ws.LastSolve.parsed.kind));
        answer.infimum = AnswerInfimum(ws.LastSolve, factors);
        answer.supremum = AnswerSupremum(ws.LastSolve, factors);
        // What the window says under the verdict, as it shows it.
        answer.verdictNotes = VerdictNotesShown(session);
        run.picture = session.Picture();
        run.scene = session.Scene();
        // Both reports are read; the optimum to be shown is slid to last.
        const bool maximumLast = options.show != CliShow::Minimum;
        std::optional<OptimumAnswer>& first = maximumLast ? answer.minimum : answer.maximum;
        std::optional<OptimumAnswer>& last = maximumLast ? answer.maximum : answer.minimum;
        first = ShowOptimum(session, !maximumLast);
        last = ShowOptimum(session, maximumLast);
        if (options.show != CliShow::None && last) {
            run.picture = session.Picture();
            run.scene = session.Scene();
        }
    }
    answer.precisionFactor = PrecisionFactorOf(session.ws());
    answer.constraints = session.StoredRows();
    return run;
}
