/*
 * Turns stored constraint texts and an objective into worked solution steps, and a solved
 * parameter table into plain text answers. StepsForStoredRows first splits off the rows that have
 * a line, then takes one of three paths: an objective with a parameter letter, a non-linear kind,
 * or an ordinary linear one. The lattice questions go back to the stored rows, because LinesOf has
 * dropped the membership rows that decide them. ParametricAnswers is a separate path, which
 * formats each piece's range and its two optima through AnswerOf.
 */
#include "optimise/steps_for_rows.h"

#include "model/objective_kind.h"
#include "optimise/kind_steps.h"

#include "optimise/equation_text.h"
#include "optimise/solution_steps.h"
#include "optimise/whole_number_rows.h"

namespace {
constexpr std::string_view kElementSign = "\u2208"; // ∈

// An optimum of kind None becomes nullopt, so a row of the table tells "no optimum" apart from an
// optimum with empty fields. The direction is filled for rays and lines alone.
std::optional<ParametricOptimumAnswer> AnswerOf(const ParametricOptimum& optimum,
                                                const ParametricPiece& piece, char letter) {
    using Kind = ParametricOptimum::Kind;
    if (optimum.kind == Kind::None)
        return std::nullopt;
    ParametricOptimumAnswer answer;
    switch (optimum.kind) {
    case Kind::Point:
        answer.face = "point";
        break;
    case Kind::Segment:
        answer.face = "segment";
        break;
    case Kind::Ray:
        answer.face = "ray";
        break;
    case Kind::Line:
        answer.face = "line";
        break;
    case Kind::Everywhere:
        answer.face = "everywhere";
        break;
    case Kind::None:
        break;
    }
    for (const ExactPoint& p : optimum.points)
        answer.points.push_back({Exact(p.x), Exact(p.y)});
    answer.endsIncluded = optimum.endReached;
    if (optimum.kind == Kind::Ray || optimum.kind == Kind::Line)
        answer.direction =
            std::array<std::string, 2>{Exact(optimum.direction.x), Exact(optimum.direction.y)};
    // A piece that is a single parameter value gets a number, any other piece an expression in the
    // letter. With base 3 and rate 2, the single value a=1 gives 3+2·1=5, while an interval gives
    // "2a+3".
    answer.value = piece.Single() ? Exact(optimum.valueBase + optimum.valueRate * *piece.from)
                                  : LinearText({{optimum.valueRate, std::string(1, letter)}},
                                               optimum.valueBase);
    answer.text = ParametricOptimumText(optimum, piece, letter);
    return answer;
}
} // namespace

// texts[i] and rows[i] describe the same constraint, so both are appended together or not at all.
// A text that does not parse to a row is skipped without an error, which can leave both lists
// shorter than the input.
StoredLines LinesOf(std::span<const std::string> storedRows) {
    StoredLines lines;
    for (const std::string& row : storedRows) {
        if (row.find(kElementSign) != std::string::npos)
            continue;
        ExactInequalityParse parse = ParseExactInequality(row);
        if (!parse.row)
            continue;
        lines.texts.push_back(row);
        lines.rows.push_back(std::move(*parse.row));
    }
    return lines;
}

std::vector<std::string> StepsForStoredRows(std::span<const std::string> storedRows,
                                            std::string_view objective, int precisionFactor,
                                            const WorldBox& window) {
    const StoredLines lines = LinesOf(storedRows);
    // The parameter is looked for first, so an objective that has one is answered in this branch
    // and never reaches ParseObjective; if it cannot be read, the result is empty.
    if (const std::optional<char> letter = ParameterLetter(objective)) {
        const std::optional<ParametricObjective> parametric =
            ReadParametricObjective(objective, *letter);
        if (!parametric)
            return {};
        std::vector<std::string> steps = RegionSteps(lines.texts, lines.rows);
        steps.emplace_back("二、按参数分类讨论");
        steps.emplace_back(
            "目标函数直线的斜率随参数变化。它与可行域的某条边平行时，最优解可能有无穷多个；"
            "这些参数值把数轴分成若干段，在每一段上最优解的位置不变：");
        // The table without its heading, which the steps' own heading replaces.
        std::vector<std::string> table =
            ParametricTableLines(SolveParametric(lines.rows, *parametric), *parametric, objective);
        // Skipping the first element relies on the table having at least its heading line.
        steps.insert(steps.end(), std::make_move_iterator(table.begin() + 1),
                     std::make_move_iterator(table.end()));
        return steps;
    }
    const ParsedObjective parse = ParseObjective(objective);
    if (parse.status != 0)
        return {};
    // The natural-number flag is raised only together with lattice mode; a lattice search caused
    // by the accuracy alone passes false unless the rows ask for naturals.
    if (parse.kind != ObjectiveKind::Linear) {
        const bool lattice = LatticeModeOf(storedRows, precisionFactor);
        return KindSteps(lines.texts, lines.rows, std::string(objective), parse, lattice,
                         precisionFactor,
                         lattice && NumberSetOfRows(storedRows) == NumberSet::Naturals);
    }
    const StepsProblem problem{lines.texts,
                               lines.rows,
                               {parse.a, parse.b, parse.constant},
                               std::string(objective),
                               LatticeModeOf(storedRows, precisionFactor),
                               precisionFactor,
                               window};
    return WriteSolutionSteps(problem).lines;
}

std::vector<ParametricRowAnswer> ParametricAnswers(const std::vector<ParametricPiece>& pieces,
                                                   char letter) {
    std::vector<ParametricRowAnswer> rows;
    for (const ParametricPiece& piece : pieces) {
        ParametricRowAnswer row;
        // An end without a value stays unset, which the answer uses for infinity.
        if (piece.from)
            row.from = Exact(*piece.from);
        if (piece.to)
            row.to = Exact(*piece.to);
        row.closed = {piece.closedFrom, piece.closedTo};
        row.range = PieceRangeText(piece, letter);
        row.maximum = AnswerOf(piece.maximum, piece, letter);
        row.minimum = AnswerOf(piece.minimum, piece, letter);
        rows.push_back(std::move(row));
    }
    return rows;
}
