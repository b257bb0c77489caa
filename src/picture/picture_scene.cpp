#include "picture_scene.h"

#include "cli_problem.h"
#include "model/constraint_entry.h"
#include "model/evaluate_expression.h"
#include "model/exact_inequality.h"
#include "model/inequality_parser.h"
#include "model/nearest_double.h"
#include "model/membership.h"
#include "optimise/solve_problem.h"
#include "optimise/whole_number_rows.h"
#include "colour.h"
#include "print_page.h"

#include <algorithm>

namespace {
/// The colour the add command gives a row when no other was picked (blue).
constexpr int kDefaultLineColour = 0xFF0000;

/// The view of the hidden window with this client area after the reset of the axes.
PlotView ResetView(QSize client) {
    PlotView view;
    const int margin = kHiddenFrameMargin;
    view.area = client + QSize(2 * margin, 2 * margin);
    view.transform = {view.area.width() / 2, view.area.height() / 2, kCliPixelsPerUnit};
    view.visible = QRect(QPoint(0, 0), client);
    return view;
}

/// The objective line through the world point (x, y); nothing when the objective is refused.
std::optional<ObjectiveLineOverlay> ObjectiveLineThrough(const std::string& objective, double x,
                                                         double y) {
    const ExactObjectiveParse parse = ParseExactObjective(objective);
    if (parse.status != kParseAccepted) return std::nullopt;
    ObjectiveLineOverlay line;
    line.a = NearestDouble(parse.a);
    line.b = NearestDouble(parse.b);
    line.colour = kObjectiveLineColour;
    int error = kEvalOk;
    line.level = EvaluateExpression(LinearFormText(line.a, line.b), error, x, y);
    return line;
}
} // namespace

PictureScene SceneForOptions(const CliOptions& options) {
    PictureScene scene;
    scene.clientSize = QSize(options.width, options.height);
    scene.view = ResetView(scene.clientSize);
    // The rows as stored and any message the window would show come from the one solve of a
    // problem; only the optimum's point in search coordinates is taken from the solve below.
    const ProblemOutcome outcome = SolveProblem(ProblemFromOptions(options));
    if (!outcome.ok()) {
        scene.error = outcome.FirstError();
        return scene;
    }
    ProblemFile& problem = scene.problem;
    problem.precisionFactor = options.precisionFactor;
    // A row asking for whole numbers ticks the grid as it is added, and so does the integer
    // command (which also adds such a row).
    for (const std::string& typed : options.constraints)
        for (const EnteredRow& entry : EnterConstraint(typed).rows)
            if (entry.membership && IsWhole(NumberSetOf(entry.stored))) problem.grid = true;
    const std::vector<std::string>& rows = outcome.answer.constraints;
    if (options.objective) {
        problem.grid = problem.grid || options.integer;
        const std::string objective = LowerObjectiveLetters(*options.objective);
        const SolveOutcome solved = SolveStoredRows(
            {rows, objective, problem.precisionFactor, CliPlottedWindow(options.width, options.height)});
        // After the solve the line passes through the origin; showing an optimum slides it
        // to the optimum's first point.
        double x = 0, y = 0;
        const std::vector<SearchPoint>& points = options.show == CliShow::Minimum
                                                     ? solved.result.MinPoints
                                                     : solved.result.MaxPoints;
        if (options.show != CliShow::None && !points.empty()) {
            x = points[0].X / problem.precisionFactor;
            y = points[0].Y / problem.precisionFactor;
            const OptimumKind kind =
                options.show == CliShow::Minimum ? OptimumKind::Minimum : OptimumKind::Maximum;
            const DisplayFactors factors{
                DecimalFactorAfter(problem.precisionFactor, options.decimalPlaces),
                problem.precisionFactor, options.fractions};
            if (const auto report = ReportOptimum(kind, solved, objective, factors))
                scene.answer = AnswerLinesOf(*report);
        }
        scene.objective = objective;
        if (solved.objectiveAccepted && solved.parsed.kind != ObjectiveKind::Linear)
            scene.overlay.curve =
                CurveThrough(solved.parsed, x, y, options.show != CliShow::None && !points.empty());
        else
            scene.overlay.objective = ObjectiveLineThrough(objective, x, y);
    }
    scene.rows = rows;
    for (const std::string& row : rows)
        problem.rows.push_back({row, ColourFromValue(kDefaultLineColour).name().toStdString()});
    return scene;
}

PlotScene PlotSceneOf(const PictureScene& scene) {
    return {scene.problem, scene.view, scene.overlay, scene.clientSize};
}

QImage DrawScene(const PictureScene& scene) {
    return DrawPlotRaster(PlotSceneOf(scene), QSize(kHiddenScreenWidth, kHiddenScreenHeight));
}
