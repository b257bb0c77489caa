/*
 * Turns a problem given as text into a full answer, or into refusals that say which row or
 * objective failed. SolveProblem first settles a parameter in the rows, which can make it call
 * itself on the rows with the value put in; it then enters the rows, settles a parameter in the
 * objective and passes both to SolveStoredRows. That picks the linear solver or the one for other
 * kinds, and both leave their result in one SolveOutcome. The remaining functions turn this
 * outcome into captions, sentences, faces and corner tables without solving again.
 */
#include "optimise/solve_problem.h"

#include "model/constraint_entry.h"
#include "model/exact_inequality.h"
#include "model/membership.h"
#include "model/view.h"
#include "optimise/answer_check.h"
#include "optimise/decimal_settings.h"
#include "optimise/exact_adapter.h"
#include "optimise/fraction_text.h"
#include "optimise/kind_corner_table.h"
#include "optimise/kind_solver.h"
#include "optimise/root_text.h"
#include "optimise/optimum_face_text.h"
#include "optimise/parametric_objective.h"
#include "optimise/discussion_steps.h"
#include "optimise/parametric_region.h"
#include "optimise/parametric_rows.h"
#include "optimise/result_text.h"
#include "optimise/whole_number_rows.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::string FaceName(const ExactOptimum& optimum) {
    switch (optimum.face) {
    case OptimumFace::Point:
        // Points no face of the region joins: the solvers of the non-linear kinds list them
        // under one point face.
        return optimum.points.size() > 1 ? "separate" : "point";
    case OptimumFace::Segment:
        return "segment";
    case OptimumFace::Ray:
        return "ray";
    case OptimumFace::Line:
        return "line";
    case OptimumFace::Lattice:
        return "lattice";
    }
    return "point";
}

std::array<std::string, 2> ExactPair(const ExactPoint& p) {
    return {ExactText(p.x), ExactText(p.y)};
}

/// Blanks and control characters only: the solve stops before the objective is read.
bool IsBlankObjective(std::string_view text) {
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative and count as
    // blank. Empty text counts as blank too.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// An optimum that does not exist gives empty texts. The two point lists run in step, entry i of
// both being the same point, once as exact text and once as the nearest double. With `root` set,
// the value passed on is the square and the text is made for its root.
ExactOptimumTexts TextsOf(const ExactOptimum& optimum, bool root = false) {
    ExactOptimumTexts texts;
    if (!optimum.exists)
        return texts;
    texts.value = KindValueText(optimum.value, root);
    texts.points.reserve(optimum.points.size());
    texts.worldPoints.reserve(optimum.points.size());
    for (const ExactPoint& p : optimum.points) {
        texts.points.push_back({ExactText(p.x), ExactText(p.y)});
        texts.worldPoints.push_back({NearestDoubleOf(p.x), NearestDoubleOf(p.y)});
    }
    return texts;
}
/// The slope, distance and absolute-value objectives: solved by their own solvers, then kept
/// in the same form as a linear answer (values of a root objective as doubles of the root).
SolveOutcome SolveOtherKind(const ExactProblem& problem, SolveOutcome outcome) {
    // The outcome comes in by value with its mode and parsed objective filled in, and goes back
    // with the solution added.
    KindSolution solved = SolveKind(problem, outcome.parsed);
    const bool root = outcome.parsed.root;
    outcome.exact = std::move(solved.exact);
    outcome.kindInfimum = std::move(solved.infimum);
    outcome.kindSupremum = std::move(solved.supremum);
    outcome.undecided = std::move(solved.undecided);
    outcome.result = ToOptimumResult(outcome.exact, problem.precisionFactor);
    if (outcome.result.HasMinimum) {
        // The exact value of a root objective is its square, so the double taken over by
        // ToOptimumResult is replaced: an exact 25 has to be reported as 5. The exact solution
        // itself keeps the square.
        outcome.result.BestMinValue = KindValueDouble(outcome.exact.minimum.value, root);
        outcome.minimum = TextsOf(outcome.exact.minimum, root);
    }
    if (outcome.result.HasMaximum) {
        outcome.result.BestMaxValue = KindValueDouble(outcome.exact.maximum.value, root);
        outcome.maximum = TextsOf(outcome.exact.maximum, root);
    }
    return outcome;
}

// No bound gives no answer. The dashed boundary is named only when the solver supplied one, since
// a value can also be approached without a single line to blame.
std::optional<OpenBoundAnswer> AnswerKindBound(const std::optional<KindBound>& bound, bool root,
                                               DisplayFactors factors) {
    if (!bound)
        return std::nullopt;
    std::string sentence =
        JoinTexts({"Z 可无限接近 ",
                   KindDisplayedValue(bound->value, root, factors.decimalFactor, factors.fractions),
                   "，但取不到"});
    if (bound->boundary)
        sentence += JoinTexts({"（边界 ", LineEquationText(*bound->boundary, factors), " 为虚线）"});
    return OpenBoundAnswer{KindValueText(bound->value, root), std::move(sentence)};
}

} // namespace

// The two families of solvers keep their open bounds in different places: linear ones inside the
// exact solution, the others in fields of the outcome. The kind decides which is read, and
// AnswerSupremum mirrors this.
std::optional<OpenBoundAnswer> AnswerInfimum(const SolveOutcome& outcome, DisplayFactors factors) {
    if (outcome.parsed.kind != ObjectiveKind::Linear)
        return AnswerKindBound(outcome.kindInfimum, outcome.parsed.root, factors);
    return AnswerOpenBound(outcome.exact.infimum, factors);
}

std::vector<std::string> VerdictNotes(const SolveOutcome& outcome, DisplayFactors factors) {
    std::vector<std::string> notes;
    // A refused or blank objective was never solved, so its default solution must not be read as
    // an empty region. The notes keep a fixed order: empty region, lower bound, upper bound.
    if (outcome.objectiveAccepted && outcome.exact.NothingFeasible())
        notes.emplace_back(kEmptyRegionSentence);
    for (const std::optional<OpenBoundAnswer>& bound :
         {AnswerInfimum(outcome, factors), AnswerSupremum(outcome, factors)})
        if (bound)
            notes.push_back(bound->sentence);
    return notes;
}

std::optional<OpenBoundAnswer> AnswerSupremum(const SolveOutcome& outcome, DisplayFactors factors) {
    if (outcome.parsed.kind != ObjectiveKind::Linear)
        return AnswerKindBound(outcome.kindSupremum, outcome.parsed.root, factors);
    return AnswerOpenBound(outcome.exact.supremum, factors);
}

// Nothing means the text may be entered, and blank text counts as that. The plain parse is tried
// first; only when it fails is the text read again as an objective with a parameter. That form is
// allowed as it stands, except for whole numbers, where it gets a message asking for the
// parameter's value.
std::optional<std::string> ObjectiveEntryRefusal(std::string_view typed, bool wholeNumbers) {
    const std::string objective = LowerObjectiveLetters(typed);
    if (IsBlankObjective(objective))
        return std::nullopt;
    const ParsedObjective parsed = ParseObjective(objective);
    if (parsed.status == 0)
        return std::nullopt;
    const std::string body(ObjectiveBody(objective));
    if (const std::optional<char> letter = ParameterLetter(body);
        letter && ReadParametricObjective(body, *letter)) {
        if (!wholeNumbers)
            return std::nullopt;
        return std::string(kParameterNeedsValueMessage);
    }
    return ObjectiveRefusalMessage(parsed.refusal);
}

// Solves rows that were already accepted. A blank objective and a refused one both return early
// with objectiveAccepted false; the refusal is filled in only for the second.
SolveOutcome SolveStoredRows(const SolveRequest& request) {
    SolveOutcome outcome;
    outcome.latticeMode = LatticeModeOf(request.rows, request.precisionFactor);
    // Set before the early returns, so that an outcome without a solve still carries the sentence
    // for no minimum and no maximum.
    outcome.result.Sentence = ResultSentence(false, false);
    if (IsBlankObjective(request.objective))
        return outcome;
    const ParsedObjective objective = ParseObjective(request.objective);
    if (objective.status != 0) {
        outcome.objectiveRefusal = objective.refusal;
        return outcome;
    }
    outcome.objectiveAccepted = true;
    outcome.parsed = objective;

    ExactProblem problem;
    // Other kinds have no a, b and constant to copy; their solver reads the parsed objective
    // instead.
    if (objective.kind == ObjectiveKind::Linear)
        problem.objective = {objective.a, objective.b, objective.constant};
    problem.lattice = outcome.latticeMode;
    problem.precisionFactor = request.precisionFactor;
    problem.window = request.window;
    problem.rows.reserve(request.rows.size());
    int line = 0;
    // The caller's parsed rows are moved out, which leaves its vector without usable content.
    // Numbering goes on from their count, so they must already be numbered from 0 without gaps.
    if (request.parsedLines) {
        problem.rows = std::move(*request.parsedLines);
        line = static_cast<int>(problem.rows.size());
    } else {
        for (const std::string& row : request.rows) {
            // A membership row is no line and takes no number: the rows x≥0, x∈Z, y≥0 get the
            // numbers 0, none and 1.
            if (IsMembershipText(row))
                continue;
            // Stored rows were accepted when they were added; a row that no longer parses (the
            // list is edited elsewhere too) keeps its place in the line order but bounds nothing.
            ExactInequalityParse parse = ParseExactInequality(row);
            if (parse.row)
                problem.rows.push_back({std::move(*parse.row), line});
            ++line;
        }
    }

    // Natural numbers are the whole numbers of the quadrant x ≥ 0, y ≥ 0: two half-planes
    // the search keeps, past the list's own lines, and the list never shows.
    if (outcome.latticeMode && NumberSetOfRows(request.rows) == NumberSet::Naturals) {
        // The value a = 1 gives 1·x + 0·y ≥ 0 and a = 0 gives 0·x + 1·y ≥ 0, so one loop adds both
        // half-planes. Their numbers follow the last listed line and cannot be taken for one of
        // the list's rows.
        for (const mpq_class& a : {mpq_class(1), mpq_class(0)})
            problem.rows.push_back(
                {ExactInequality{a, 1 - a, 0, Relation::GreaterEqual}, line++});
    }

    // Branches off before the linear solve, whose objective was left unset for these kinds.
    if (objective.kind != ObjectiveKind::Linear)
        return SolveOtherKind(problem, std::move(outcome));
    problem.describeRegion = request.describeRegion;
    outcome.exact = SolveExact(problem);
    outcome.objective = problem.objective;
    const ExactSolution& solution = outcome.exact;
    outcome.result = ToOptimumResult(solution, request.precisionFactor);
    if (outcome.result.HasMinimum)
        outcome.minimum = TextsOf(solution.minimum);
    if (outcome.result.HasMaximum)
        outcome.maximum = TextsOf(solution.maximum);
    return outcome;
}

// Pixel rows count downwards, so the bottom edge at `height` gives the lowest world y and row 0
// the highest.
WorldBox PlottedWindow(const View& view, int width, int height) {
    return {PixelToWorldX(view, 0), PixelToWorldX(view, width), PixelToWorldY(view, height),
            PixelToWorldY(view, 0)};
}

// Needs both the flag and at least one point, otherwise there is nothing to report. The rounded
// value and the exact optimum are both passed on, as the captions can be in decimals or fractions.
std::optional<OptimumReport> ReportOptimum(OptimumKind kind, const SolveOutcome& outcome,
                                           std::string_view objectiveText, DisplayFactors factors) {
    const bool minimum = kind == OptimumKind::Minimum;
    const OptimumResult& result = outcome.result;
    const std::vector<SearchPoint>& points = minimum ? result.MinPoints : result.MaxPoints;
    if (!(minimum ? result.HasMinimum : result.HasMaximum) || points.empty())
        return std::nullopt;
    const double value = minimum ? result.BestMinValue : result.BestMaxValue;
    const ExactOptimum& exact = minimum ? outcome.exact.minimum : outcome.exact.maximum;
    OptimumReport report = BuildOptimumReport(kind, points, value, objectiveText,
                                              outcome.latticeMode, factors, &exact);
    if (outcome.parsed.root && factors.fractions) {
        // The report wrote the square as a fraction; the value is its root.
        const std::string square = FractionOr(exact.value, RoundedText(value, factors.decimalFactor));
        const std::string rootText = RootText(exact.value);
        const std::string caption = minimum ? "最小值 Zmin=" : "最大值 Zmax=";
        report.valueCaption = caption + rootText;
        // The closing comma keeps a short number from matching the start of a longer one, as "=2"
        // would in "=25,". If the text is not found, the hint stays as it is.
        const std::string was = "=" + square + ",";
        if (const std::size_t at = report.handleHint.find(was); at != std::string::npos)
            report.handleHint.replace(at, was.size(), "=" + rootText + ",");
    }
    return report;
}

// Gathers one optimum in the forms a caller may need: double, exact text, rounded text and ready
// captions. It follows ReportOptimum on whether there is an answer, so the two cannot disagree.
// valueText is rounded even when the caption shows a fraction.
std::optional<OptimumAnswer> AnswerOptimum(OptimumKind kind, const SolveOutcome& outcome,
                                           std::string_view objectiveText, DisplayFactors factors) {
    const std::optional<OptimumReport> shown = ReportOptimum(kind, outcome, objectiveText, factors);
    if (!shown)
        return std::nullopt;
    const OptimumReport& report = *shown;
    const bool minimum = kind == OptimumKind::Minimum;
    const double value = minimum ? outcome.result.BestMinValue : outcome.result.BestMaxValue;
    const ExactOptimumTexts& exact = minimum ? outcome.minimum : outcome.maximum;

    OptimumAnswer answer;
    answer.value = value;
    answer.exact = exact.value;
    answer.valueText = RoundedText(value, factors.decimalFactor);
    answer.caption = report.valueCaption;
    answer.pointCaption = report.pointCaption;
    answer.pointItems = report.pointItems;
    answer.points = exact.worldPoints;
    answer.pointsExact = exact.points;
    answer.faceSentence = report.faceSentence;
    DescribeFace(answer, minimum ? outcome.exact.minimum : outcome.exact.maximum);
    return answer;
}

void DescribeFace(OptimumAnswer& answer, const ExactOptimum& optimum) {
    answer.face = FaceName(optimum);
    answer.infinite = optimum.infinitelyMany;
    // Only segments and rays have ends. An end without an entry in endReached counts as not
    // reached, which also keeps the index inside that list.
    if (optimum.face == OptimumFace::Segment || optimum.face == OptimumFace::Ray) {
        for (std::size_t i = 0; i < optimum.ends.size(); ++i) {
            const ExactPoint& end = optimum.ends[i];
            answer.ends.push_back({{NearestDoubleOf(end.x), NearestDoubleOf(end.y)},
                                   ExactPair(end),
                                   i < optimum.endReached.size() && optimum.endReached[i]});
        }
    }
    // A point has no direction, and a segment is already fixed by its two ends; rays, lines and
    // lattice runs need one.
    if (optimum.face != OptimumFace::Point && optimum.face != OptimumFace::Segment)
        answer.direction = ExactPair(optimum.direction);
    // A progression is given only when the number of points in the run is known. The count goes
    // out as text because it may be larger than a built-in integer.
    if (optimum.face == OptimumFace::Lattice && optimum.run.count)
        answer.progression = OptimumAnswer::Progression{
            ExactPair(optimum.run.first), ExactPair(optimum.run.step), optimum.run.count->get_str()};
}

std::optional<OpenBoundAnswer> AnswerOpenBound(const std::optional<OpenBound>& bound,
                                               DisplayFactors factors) {
    if (!bound)
        return std::nullopt;
    return OpenBoundAnswer{ExactText(bound->value), OpenBoundSentence(*bound, factors)};
}

// Row errors come before an objective error, and among the rows the earliest refused one is taken.
// Without an error the result is an empty string.
std::string ProblemOutcome::FirstError() const {
    if (!refused.empty())
        return refused.front().message;
    return objectiveError.value_or(std::string());
}

// An explicit number of places wins. Otherwise a finer grid sets the factor, so precision 10
// rounds to tenths, and the plain whole-number setting falls back to two places.
int DecimalFactorAfter(int precisionFactor, std::optional<int> decimalPlaces) {
    if (decimalPlaces)
        return DecimalFactorForPlaces(*decimalPlaces);
    if (precisionFactor != 1)
        return precisionFactor;
    return DecimalFactorForPlaces(2);
}

namespace {
/// StoreConstraintRow over a whole problem: the same list, but once it is long the texts
/// stored so far are kept in a hash set too, so that n rows cost no n² text comparisons.
class RowStore {
  public:
    explicit RowStore(std::vector<std::string>& rows) : rows_(rows) {}

    /// Appends `text` (moved from) unless the list holds an equal row; true when appended.
    bool Store(std::string& text) {
        // A short list is searched directly and builds no set. A duplicate returns before the
        // move, so `text` is still intact.
        if (rows_.size() < kSearchedRows) {
            if (std::find(rows_.begin(), rows_.end(), text) != rows_.end())
                return false;
        } else {
            // The set is filled once, on the first call that finds 32 rows or more; by then it
            // cannot stay empty, so emptiness serves as the flag. Rows added to the list by other
            // code after that would go unnoticed.
            if (seen_.empty())
                seen_.insert(rows_.begin(), rows_.end());
            // insert copies the text, which is why it can still be moved into the list afterwards.
            // One lookup both tests and records the row.
            if (!seen_.insert(text).second)
                return false;
        }
        rows_.push_back(std::move(text));
        return true;
    }

  private:
    static constexpr std::size_t kSearchedRows = 32;
    std::vector<std::string>& rows_;
    std::unordered_set<std::string> seen_;
};

/// An objective with a parameter: with a value, the objective becomes that instance and the
/// solve goes on (true); without one, the answer is the parameter's table (false). A value
/// for a letter the objective does not hold, or an objective not linear in its parameter, is
/// refused (false).
bool ResolveParameter(const Problem& problem, std::string& objective, ProblemOutcome& outcome) {
    const std::optional<char> letter = ParameterLetter(objective);
    // A given value is tried even if the objective holds no letter, so that a value for the wrong
    // letter is refused and not quietly ignored.
    if (problem.parameter) {
        std::optional<std::string> instance = InstanceObjective(objective, *problem.parameter);
        if (!instance) {
            outcome.objectiveError =
                JoinTexts({"参数 ", *problem.parameter, " 与目标函数 ", objective, " 不符"});
            return false;
        }
        objective = *std::move(instance);
        return true;
    }
    // No letter and no value is the ordinary case: the objective stays as it is and the solve goes
    // on.
    if (!letter)
        return true;
    const std::optional<ParametricObjective> parametric = ReadParametricObjective(objective, *letter);
    if (!parametric) {
        outcome.objectiveError = ObjectiveRefusalMessage({});
        return false;
    }
    if (problem.integer) {
        outcome.objectiveError = std::string(kParameterNeedsValueMessage);
        return false;
    }
    ProblemAnswer& answer = outcome.answer;
    // Reads the rows stored in the answer, not those of the problem, so the rows have to be
    // entered before this is called.
    const StoredLines lines = LinesOf(answer.constraints);
    const std::vector<ParametricPiece> pieces = SolveParametric(lines.rows, *parametric);
    answer.solved = true;
    // Linear in x and y at every value of the parameter.
    answer.kind = std::string(ObjectiveKindName(ObjectiveKind::Linear));
    std::vector<std::string> table = ParametricTableLines(pieces, *parametric, objective);
    // The first line of the table serves as the answer's sentence and the rest as its lines, so
    // the table must not be empty.
    answer.sentence = table.front();
    answer.parametricLines.assign(table.begin() + 1, table.end());
    answer.parametric = ParametricAnswers(pieces, *letter);
    if (problem.steps)
        answer.steps = StepsForStoredRows(answer.constraints, objective, problem.precisionFactor,
                                          problem.window);
    // False here means finished, not failed: the answer is complete and the caller returns it
    // without a numeric solve.
    return false;
}

/// Rows with a parameter and no value for it: the discussion over every value.
ProblemOutcome DiscussParameter(const Problem& problem, std::optional<std::string_view> objective,
                                char letter) {
    ProblemOutcome outcome;
    ProblemAnswer& answer = outcome.answer;
    answer.precisionFactor = problem.precisionFactor;
    // The rows are copied as they were given, since this path returns before SolveProblem enters
    // and stores them.
    answer.constraints = problem.constraints;
    if (problem.integer) {
        outcome.objectiveError = "含参数的不等式组求整数解时，请先给出参数的值";
        return outcome;
    }
    const ParametricProblemReading reading =
        ReadParametricProblem(problem.constraints, objective, letter);
    // A failed reading always leaves an error text; errorRow decides whether it is reported
    // against one row or against the objective.
    if (!reading.problem) {
        if (reading.errorRow)
            outcome.refused.push_back({*reading.errorRow, *reading.error});
        else
            outcome.objectiveError = *reading.error;
        return outcome;
    }
    const Discussion discussion = DiscussProblem(*reading.problem);
    if (discussion.refusal) {
        outcome.objectiveError = *discussion.refusal;
        return outcome;
    }
    std::vector<std::string> lines = DiscussionLines(discussion, letter);
    answer.discussion = DiscussionAnswers(discussion, letter);
    if (problem.steps)
        answer.steps = DiscussionSteps(*reading.problem, discussion);
    // Each condition is solved against the same finished discussion. The first one that cannot be
    // read ends the work with an error, though the answers already added stay in the outcome.
    for (const std::string& text : problem.when) {
        const ParameterConditionReading condition = ReadParameterCondition(text);
        if (!condition.condition) {
            outcome.objectiveError = JoinTexts({"条件 ", text, " 错误!", condition.reason});
            return outcome;
        }
        answer.when.push_back(AnswerCondition(
            SolveCondition(*reading.problem, discussion, *condition.condition), text, letter));
        // The conditions join the discussion's lines here, so the lines are split or moved into
        // the answer only after this loop.
        lines.push_back(JoinTexts({"条件 ", text, "：", answer.when.back().text}));
    }
    // With an objective the first line becomes the sentence and the answer counts as solved.
    // Without one all lines stay together and `solved` keeps its default.
    if (objective) {
        answer.solved = true;
        answer.kind = std::string(ObjectiveKindName(ObjectiveKind::Linear));
        answer.sentence = lines.front();
        answer.discussionLines.assign(lines.begin() + 1, lines.end());
    } else {
        answer.discussionLines = std::move(lines);
    }
    return outcome;
}

/// Rows with a parameter: with its value, the problem at that value (the objective's letter
/// set too when it holds one); without, the discussion; nothing when the rows hold no
/// parameter.
std::optional<ProblemOutcome> SolveWithRowParameter(const Problem& problem) {
    // The objective is cut to its body and lowercased before letters are looked for, the same
    // treatment SolveProblem gives it later.
    const std::optional<std::string> objective =
        problem.objective
            ? std::optional(LowerObjectiveLetters(ObjectiveBody(*problem.objective)))
            : std::nullopt;
    const ProblemLetter letter = ProblemParameterLetter(problem.constraints, objective);
    ProblemOutcome outcome;
    if (letter.error) {
        outcome.objectiveError = *letter.error;
        return outcome;
    }
    // A condition asks about the parameter, so it needs a letter that is still free; a fixed value
    // leaves nothing to ask.
    if (!problem.when.empty() && (!letter.letter || problem.parameter)) {
        outcome.objectiveError = "条件只对含参数且未给出参数值的问题求解";
        return outcome;
    }
    // A letter found only in the objective is left to ResolveParameter. If there are conditions,
    // though, the discussion handles that case too, and the check above has made sure that a
    // letter exists.
    if (!letter.inRows && problem.when.empty())
        return std::nullopt;
    if (!problem.parameter)
        return DiscussParameter(problem, objective, *letter.letter);
    const std::optional<ParameterValue> value = ReadParameterValue(*problem.parameter);
    // The value must be readable and belong to the letter found, otherwise the rows would keep
    // their parameter.
    if (!value || value->letter != *letter.letter) {
        outcome.objectiveError = JoinTexts({"参数 ", *problem.parameter, " 与不等式组的参数 ",
                                            std::string(1, *letter.letter), " 不符"});
        return outcome;
    }
    InstanceRows rows = RowsAtValue(problem.constraints, *letter.letter, value->value);
    // A row can fail at one particular value, and it is then refused under its own index like a
    // row that was typed wrong.
    if (rows.error) {
        outcome.refused.push_back({rows.errorIndex, *std::move(rows.error)});
        return outcome;
    }
    Problem instance = problem;
    instance.constraints = std::move(rows.rows);
    // An objective without the letter would have the value refused in ResolveParameter, so it is
    // dropped once the rows have used it. If the objective holds the letter too, the value stays
    // for that step.
    if (!objective || !ParameterLetter(*objective))
        instance.parameter.reset();
    // The second call finds no letter in the rows and no conditions, so it passes this function by
    // and solves the numbers.
    return SolveProblem(instance);
}
} // namespace

// Row refusals are collected for the whole list, while an error in the objective ends the work at
// once. Fields filled before a return stay in the outcome, so a caller has to look at the errors
// or at `solved` first.
ProblemOutcome SolveProblem(const Problem& problem) {
    if (std::optional<ProblemOutcome> instance = SolveWithRowParameter(problem))
        return *std::move(instance);
    ProblemOutcome outcome;
    ProblemAnswer& answer = outcome.answer;
    answer.precisionFactor = problem.precisionFactor;
    std::vector<std::string>& rows = answer.constraints;
    // One place more than the rows given, for the whole-number row that may be added below.
    rows.reserve(problem.constraints.size() + 1);
    // The lines as the add path read them; the solve commands change only membership rows.
    std::vector<ExactRow> lines;
    lines.reserve(problem.constraints.size());
    RowStore store(rows);
    EnteredConstraint entry; // one list for every row, its room kept from row to row
    for (std::size_t i = 0; i < problem.constraints.size(); ++i) {
        EnterConstraint(problem.constraints[i], entry);
        // A bad row does not stop the loop, so one call reports each refused row with its index in
        // the problem.
        if (entry.error) {
            outcome.refused.push_back({i, std::move(*entry.error)});
            continue;
        }
        // One entry can yield several rows. Store comes first in the test: a row without a line is
        // still listed, while a duplicate adds neither text nor line. Lines are therefore numbered
        // without gaps, as SolveStoredRows expects.
        for (EnteredRow& row : entry.rows)
            if (store.Store(row.stored) && row.row)
                lines.push_back({std::move(*row.row), static_cast<int>(lines.size())});
    }
    // Without a window no row is dropped in silence: a membership row asks for its number
    // set, as the integer command asks for all whole numbers.
    answer.integer = problem.integer || IsWhole(NumberSetOfRows(rows));
    // The region needs no objective, so it is answered before the return below, but not from a
    // list with refused rows missing.
    if (problem.region && outcome.refused.empty())
        answer.region = AnswerRegion(RegionNumbersOf(rows));
    if (!outcome.refused.empty() || !problem.objective)
        return outcome;

    // Has to come before the solve, which takes its lattice mode from the row texts and not from
    // the problem's flag.
    if (problem.integer)
        EnsureWholeNumberRow(rows);
    std::string objective = LowerObjectiveLetters(ObjectiveBody(*problem.objective));
    if (!ResolveParameter(problem, objective, outcome))
        return outcome;
    // The corner table names the rows; the solve takes them.
    std::vector<ExactInequality> tableRows;
    // Copied now because the solve moves the contents of `lines` away.
    if (problem.corners)
        for (const ExactRow& row : lines)
            tableRows.push_back(row.inequality);
    // The parsed lines spare a second reading of the texts; the last field asks the linear solver
    // to describe the region for the corner table.
    const SolveOutcome solved =
        SolveStoredRows({rows, objective, problem.precisionFactor, problem.window, &lines,
                         problem.corners});
    if (!solved.objectiveAccepted) {
        outcome.objectiveError = ObjectiveRefusalMessage(solved.objectiveRefusal);
        return outcome;
    }
    answer.solved = true;
    answer.kind = std::string(ObjectiveKindName(solved.parsed.kind));
    // A solver that could not decide leaves its own sentence, which takes the place of the usual
    // verdict.
    answer.sentence =
        solved.undecided.empty() ? std::string(solved.result.Sentence) : solved.undecided;
    // One set of display factors serves the optima, bounds, notes and check below, so the same
    // number is written alike throughout.
    const DisplayFactors factors{DecimalFactorAfter(problem.precisionFactor, problem.decimalPlaces),
                                 problem.precisionFactor, problem.fractions};
    answer.minimum = AnswerOptimum(OptimumKind::Minimum, solved, objective, factors);
    answer.maximum = AnswerOptimum(OptimumKind::Maximum, solved, objective, factors);
    answer.infimum = AnswerInfimum(solved, factors);
    answer.supremum = AnswerSupremum(solved, factors);
    answer.verdictNotes = VerdictNotes(solved, factors);
    if (problem.corners) {
        answer.cornerTable = CornerTableTsv(CornerTableOf(
            solved, objective, {factors.decimalFactor, factors.fractions}, tableRows));
        answer.corners = CornerAnswersOf(solved);
    }
    // The steps start again from the stored texts, as the parsed lines are used up by now.
    if (problem.steps)
        answer.steps = StepsForStoredRows(rows, objective, problem.precisionFactor, problem.window);
    if (problem.check)
        answer.check = ReportCheck(
            CheckAnswer(solved, {rows, problem.precisionFactor}, *problem.check),
            problem.checkHint, factors);
    return outcome;
}

// The kind picks the table builder. Only the linear one takes the rows, so `rows` has no effect
// for other objectives.
CornerTable CornerTableOf(const SolveOutcome& solved, std::string_view objectiveText,
                          CornerDisplay display, std::span<const ExactInequality> rows) {
    if (solved.parsed.kind != ObjectiveKind::Linear)
        return BuildKindCornerTable(solved.exact, solved.parsed, objectiveText,
                                    solved.latticeMode, display);
    return BuildCornerTable(solved.exact, solved.objective, objectiveText, solved.latticeMode,
                            display, rows);
}

// Makes the same choice by kind as CornerTableOf, so the structured corners and the table come
// from one solution.
std::vector<CornerAnswer> CornerAnswersOf(const SolveOutcome& solved) {
    if (solved.parsed.kind != ObjectiveKind::Linear)
        return KindCornerAnswers(solved.exact, solved.parsed);
    return CornerAnswers(solved.exact, solved.objective);
}
