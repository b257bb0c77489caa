/*
 * Solves a linear objective whose coefficients depend on one parameter, and writes the answer as
 * text. ReadParametricObjective splits the objective into a base and a rate; SolveParametric finds
 * the parameter values where the answer may change, solves once at and once between them, and has
 * Describe turn each solution into a place plus a value linear in the parameter. SamePlace decides
 * which neighbouring pieces are merged, first for both optima together and later, in PiecesOf, for
 * one alone. ParametricTableLines puts those pieces into sentences. Arithmetic is rational
 * throughout, so the equality tests need no tolerance.
 */
#include "optimise/parametric_objective.h"

#include "model/parameter_substitution.h"
#include "model/parse_normalisation.h"
#include "optimise/corner_edges.h"
#include "optimise/equation_text.h"
#include "optimise/result_text.h"

#include <algorithm>

namespace {

bool Equal(const AffineForm& l, const AffineForm& r) {
    return l.a == r.a && l.b == r.b && l.c == r.c;
}

/// Everything the solver needs of the rows, once.
ExactProblem ProblemOf(std::span<const ExactInequality> rows, const ExactObjective& objective) {
    ExactProblem problem;
    for (std::size_t i = 0; i < rows.size(); ++i)
        problem.rows.push_back({rows[i], static_cast<int>(i)});
    problem.objective = objective;
    return problem;
}

// Uses the integer scaling of a line with a zero constant, so only the two components matter:
// (3/2,1) becomes (3,2). Directions of different length then compare equal in SamePlace.
ExactPoint Primitive(const ExactPoint& d) {
    const IntegerLine l = IntegerLineOf(d.x, d.y, 0);
    return {mpq_class(l.a), mpq_class(l.b)};
}

/// Whether the optimum reaches each of `ends`: a corner of the closed region is left out
/// where a strict row's line passes through it.
std::vector<bool> EndsReached(std::span<const ExactInequality> rows,
                              const std::vector<ExactPoint>& ends) {
    std::vector<bool> reached;
    for (const ExactPoint& end : ends)
        reached.push_back(SatisfiesRows(rows, end));
    return reached;
}

// Names the shape of the optimal set at the sample value t. The corners and rays of the region are
// tested against the objective at t, while the value is kept as a base and a rate, so that it can
// be written for the whole piece and not just for the sample.
ParametricOptimum Describe(const ExactSolution& s, const ExactOptimum& optimum,
                           const ParametricObjective& objective, const mpq_class& t,
                           std::span<const ExactInequality> rows) {
    ParametricOptimum out;
    if (!optimum.exists)
        return out;
    const ExactObjective at = objective.At(t);
    // One optimal point is enough, since all of them share the same value at t. For "ax+y" at
    // (2,3) the base is 3 and the rate is 2, which reads as z=2a+3.
    const auto valueOf = [&](const ExactPoint& p) {
        out.valueBase = objective.base.Value(p);
        out.valueRate = objective.rate.a * p.x + objective.rate.b * p.y + objective.rate.constant;
    };
    valueOf(optimum.points.front());
    if (!optimum.infinitelyMany) {
        out.kind = ParametricOptimum::Kind::Point;
        out.points = {optimum.points.front()};
        return out;
    }
    // Corners whose value equals the optimum lie on the optimal face. Two of them bound a segment,
    // one is the end of a ray, and none leaves a whole line.
    std::vector<ExactPoint> face;
    for (const ExactPoint& c : s.region.corners)
        if (at.Value(c) == optimum.value)
            face.push_back(c);
    if (face.size() >= 2) {
        out.kind = ParametricOptimum::Kind::Segment;
        out.points = {face.front(), face.back()};
        out.endReached = EndsReached(rows, out.points);
        return out;
    }
    // Along a ray whose product with the objective is zero, the value stays constant, so only such
    // a ray can belong to the face.
    for (const ExactRegion::Ray& ray : s.region.rays) {
        if (sgn(mpq_class(at.a * ray.direction.x + at.b * ray.direction.y)) != 0)
            continue;
        // A parallel ray may also start at a corner that is not optimal; with a corner on the
        // face, the ray has to leave from that very corner.
        if (!face.empty() && !(face.front().x == ray.from.x && face.front().y == ray.from.y))
            continue;
        out.kind = face.empty() ? ParametricOptimum::Kind::Line : ParametricOptimum::Kind::Ray;
        out.points = {face.empty() ? optimum.points.front() : face.front()};
        out.direction = Primitive(ray.direction);
        // A line runs both ways, so a direction with negative x is reversed: (-1,2) becomes
        // (1,-2). A ray keeps its direction, because there the sense matters.
        if (out.kind == ParametricOptimum::Kind::Line && sgn(out.direction.x) < 0)
            out.direction = {-out.direction.x, -out.direction.y};
        if (out.kind == ParametricOptimum::Kind::Ray)
            out.endReached = EndsReached(rows, out.points);
        return out;
    }
    // When neither corners nor rays describe the tie, the first optimal point is reported.
    out.kind = ParametricOptimum::Kind::Point;
    out.points = {optimum.points.front()};
    return out;
}

std::string PairText(const ExactPoint& p) {
    return JoinTexts({"(", Exact(p.x), ",", Exact(p.y), ")"});
}

} // namespace

ExactObjective ParametricObjective::At(const mpq_class& t) const {
    return {base.a + t * rate.a, base.b + t * rate.b, base.constant + t * rate.constant};
}


// Samples the text at parameter 0 and 1: the first sample is the base and the difference is the
// rate. "(a+1)x-2y" gives (1,-2) and (2,-2), hence rate (1,0). Text with a relation sign is
// refused, being no plain expression.
std::optional<ParametricObjective> ReadParametricObjective(std::string_view objectiveText,
                                                           char letter) {
    const std::string normalised = NormaliseForParse(objectiveText);
    if (FindRelationSigns(normalised).kinds > 0)
        return std::nullopt;
    const std::optional<AffineForm> at0 = AffineFormAt(normalised, letter, 0);
    const std::optional<AffineForm> at1 = AffineFormAt(normalised, letter, 1);
    if (!at0 || !at1)
        return std::nullopt;
    ParametricObjective objective;
    objective.letter = letter;
    objective.base = {at0->a, at0->b, at0->c};
    objective.rate = {at1->a - at0->a, at1->b - at0->b, at1->c - at0->c};
    // Linear in the parameter: every further value lies on the line through the first two.
    for (const mpq_class& t : kLinearityChecks) {
        // Two samples cannot tell a² from a, since both give 0 and 1; only a further value exposes
        // the difference.
        const std::optional<AffineForm> at = AffineFormAt(normalised, letter, t);
        const ExactObjective expected = objective.At(t);
        if (!at || !Equal(*at, {expected.a, expected.b, expected.constant}))
            return std::nullopt;
    }
    // Without x and y in either part, the objective is a constant for every parameter value and
    // has no direction to optimise in.
    if (sgn(objective.base.a) == 0 && sgn(objective.base.b) == 0 && sgn(objective.rate.a) == 0 &&
        sgn(objective.rate.b) == 0)
        return std::nullopt;
    return objective;
}

std::string ObjectiveText(const ExactObjective& objective) {
    return LinearText({{objective.a, "x"}, {objective.b, "y"}}, objective.constant);
}


// The letter in the value must be the one found in the objective. "ax+y" with "a=2" has base (0,1)
// and rate (1,0), so the result is "2x+y".
std::optional<std::string> InstanceObjective(std::string_view objectiveText,
                                             std::string_view parameterText) {
    const std::optional<ParameterValue> value = ReadParameterValue(parameterText);
    const std::optional<char> letter = ParameterLetter(objectiveText);
    if (!value || !letter || value->letter != *letter)
        return std::nullopt;
    const std::optional<ParametricObjective> objective =
        ReadParametricObjective(objectiveText, *letter);
    if (!objective)
        return std::nullopt;
    return ObjectiveText(objective->At(value->value));
}

// Compares places, not values: equal points already give the same z as a function of the
// parameter. Everywhere has no points, so its constants are compared instead. Points are matched
// in order, and a change in which ends are reached counts as a different answer.
bool ParametricOptimum::SamePlace(const ParametricOptimum& other) const {
    if (kind != other.kind || points.size() != other.points.size() ||
        endReached != other.endReached)
        return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].x != other.points[i].x || points[i].y != other.points[i].y)
            return false;
    if (kind == Kind::Ray || kind == Kind::Line)
        return direction.x == other.direction.x && direction.y == other.direction.y;
    if (kind == Kind::Everywhere)
        return valueBase == other.valueBase && valueRate == other.valueRate;
    return true;
}

std::vector<ParametricPiece> SolveParametric(std::span<const ExactInequality> rows,
                                             const ParametricObjective& objective) {
    // Only the region of this first solve is used. The rows do not depend on the parameter, so
    // solveAt later reuses the problem and replaces just its objective.
    ExactProblem problem = ProblemOf(rows, {1, 0, 0});
    const ExactRegion region = SolveExact(problem).region;

    // The answer can change only where the objective turns parallel to an edge (or a ray) of
    // the region, or vanishes: c(t)·d = 0 is linear in t for each edge direction d.
    std::vector<ExactPoint> directions;
    const auto& corners = region.corners;
    // Every pair of neighbouring corners, round the boundary; a pair that closes an unbounded
    // region is no edge, and the cut it may add is joined away below.
    const std::size_t edges = corners.size() < 2 ? 0 : corners.size() == 2 ? 1 : corners.size();
    for (std::size_t i = 0; i < edges; ++i) {
        const ExactPoint& from = corners[i];
        // The modulo pairs the last corner with the first; two corners give a single pair, so
        // their edge is not taken twice.
        const ExactPoint& to = corners[(i + 1) % corners.size()];
        directions.push_back({to.x - from.x, to.y - from.y});
    }
    for (const ExactRegion::Ray& ray : region.rays)
        directions.push_back(ray.direction);
    std::vector<mpq_class> cuts;
    // Solves slope·t + at0 = 0. For "ax+y" and the edge from (4,0) to (0,4), d is (-4,4), the
    // slope is -4 and at0 is 4, so the cut is a=1, where the objective is parallel to x+y=4. A
    // zero slope means the product never changes, so there is nothing to cut.
    const auto addRoot = [&](const mpq_class& slope, const mpq_class& at0) {
        if (sgn(slope) != 0)
            cuts.push_back(-at0 / slope);
    };
    for (const ExactPoint& d : directions)
        addRoot(objective.rate.a * d.x + objective.rate.b * d.y,
                objective.base.a * d.x + objective.base.b * d.y);
    // The objective vanishes only where both coefficients are zero, so the roots of each one
    // include that value. A root where the other coefficient is not zero may cut needlessly; add
    // merges such pieces again.
    addRoot(objective.rate.a, objective.base.a);
    addRoot(objective.rate.b, objective.base.b);
    // GMP compares rationals correctly only in canonical form, and both the sort and the removal
    // of duplicates depend on it.
    for (mpq_class& c : cuts)
        c.canonicalize();
    // std::unique removes neighbouring duplicates only, so sorting has to come first; the pieces
    // are also built in this order.
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    // Receives a piece with its range set and fills in both optima for the sample t, which must
    // lie in that range.
    const auto solveAt = [&](ParametricPiece piece, const mpq_class& t) {
        const ExactObjective at = objective.At(t);
        // A vanished objective never reaches the solver: every point of the region is optimal,
        // with only the constant left as value. An empty region leaves both optima at Kind::None.
        if (sgn(at.a) == 0 && sgn(at.b) == 0) {
            if (!region.empty) {
                piece.maximum.kind = ParametricOptimum::Kind::Everywhere;
                piece.maximum.valueBase = objective.base.constant;
                piece.maximum.valueRate = objective.rate.constant;
                piece.minimum = piece.maximum;
            }
            return piece;
        }
        problem.objective = at;
        const ExactSolution s = SolveExact(problem);
        piece.maximum = Describe(s, s.maximum, objective, t, rows);
        piece.minimum = Describe(s, s.minimum, objective, t, rows);
        return piece;
    };

    std::vector<ParametricPiece> pieces;
    // Extends the last piece when neither optimum changes, so pieces must arrive in increasing
    // order without gaps. If a<0, a=0 and 0<a<1 agree, they end as a<1.
    const auto add = [&](ParametricPiece piece) {
        if (!pieces.empty() && pieces.back().maximum.SamePlace(piece.maximum) &&
            pieces.back().minimum.SamePlace(piece.minimum)) {
            pieces.back().to = piece.to;
            pieces.back().closedTo = piece.closedTo;
            return;
        }
        pieces.push_back(std::move(piece));
    };
    if (cuts.empty()) {
        // Without a cut the answer is the same for every parameter value, so the sample 0 speaks
        // for a piece with no ends.
        add(solveAt({}, 0));
        return pieces;
    }
    // Between neighbouring cuts, and beyond the outer ones, the answer cannot change, so any inner
    // sample will do: one below the first cut, the midpoints, one above the last.
    add(solveAt({std::nullopt, cuts.front(), false, false, {}, {}}, cuts.front() - 1));
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // Each cut is a piece of its own, because a tie along an edge may exist at exactly that
        // value. One cut at 1 gives a<1, a=1 and a>1 before merging.
        add(solveAt({cuts[i], cuts[i], true, true, {}, {}}, cuts[i]));
        if (i + 1 < cuts.size())
            add(solveAt({cuts[i], cuts[i + 1], false, false, {}, {}}, (cuts[i] + cuts[i + 1]) / 2));
    }
    add(solveAt({cuts.back(), std::nullopt, false, false, {}, {}}, cuts.back() + 1));
    return pieces;
}

std::string PieceRangeText(const ParametricPiece& piece, char letter) {
    const std::string name(1, letter);
    // A single value has to be handled first, or it would be written as a range with equal ends.
    // Merged pieces may be closed on one side only, as in "0≤a<1".
    if (piece.Single())
        return JoinTexts({name, "=", Exact(*piece.from)});
    if (!piece.from && !piece.to)
        return name + " 为任意实数";
    if (!piece.from)
        return JoinTexts({name, piece.closedTo ? "≤" : "<", Exact(*piece.to)});
    if (!piece.to)
        return JoinTexts({name, piece.closedFrom ? "≥" : ">", Exact(*piece.from)});
    return JoinTexts({Exact(*piece.from), piece.closedFrom ? "≤" : "<", name,
                      piece.closedTo ? "≤" : "<", Exact(*piece.to)});
}

std::string ParametricOptimumText(const ParametricOptimum& optimum, const ParametricPiece& piece,
                                  char letter) {
    using Kind = ParametricOptimum::Kind;
    // Base 3 and rate 2 read as "2a+3" on a range, but as 7 when the piece is the single value
    // a=2.
    const std::string value =
        piece.Single()
            ? Exact(optimum.valueBase + optimum.valueRate * *piece.from)
            : LinearText({{optimum.valueRate, std::string(1, letter)}}, optimum.valueBase);
    const std::string z = JoinTexts({"，z=", value});
    switch (optimum.kind) {
    case Kind::None:
        return "不存在";
    case Kind::Point:
        return JoinTexts({"在点", PairText(optimum.points[0]), "处取得", z});
    case Kind::Segment:
        return JoinTexts({"在连接点", PairText(optimum.points[0]), "和点",
                          PairText(optimum.points[1]), "的线段上取得（有无穷多个最优解）", z});
    case Kind::Ray:
        return JoinTexts({"在以点", PairText(optimum.points[0]), "为端点、沿方向",
                          PairText(optimum.direction), "的射线上取得（有无穷多个最优解）", z});
    case Kind::Line:
        return JoinTexts({"在过点", PairText(optimum.points[0]), "、沿方向",
                          PairText(optimum.direction), "的直线上取得（有无穷多个最优解）", z});
    // The value is already part of this sentence, so the shared z suffix is not added.
    case Kind::Everywhere:
        return JoinTexts({"z 恒等于 ", value, "，可行域内每一点都是最优解"});
    }
    return {};
}

// SolveParametric splits wherever either optimum changes, which is too fine for one of them alone.
// If only the maximum moves at a=1, the minimum's pieces a<1, a=1 and a>1 join into one without
// ends. The loop works on copies, so the caller's pieces keep both optima.
std::vector<ParametricPiece> PiecesOf(const std::vector<ParametricPiece>& pieces, bool maximum) {
    std::vector<ParametricPiece> joined;
    for (ParametricPiece piece : pieces) {
        (maximum ? piece.minimum : piece.maximum) = ParametricOptimum{};
        const auto& optimum = [&](const ParametricPiece& p) -> const ParametricOptimum& {
            return maximum ? p.maximum : p.minimum;
        };
        if (!joined.empty() && optimum(joined.back()).SamePlace(optimum(piece))) {
            joined.back().to = piece.to;
            joined.back().closedTo = piece.closedTo;
            continue;
        }
        joined.push_back(std::move(piece));
    }
    return joined;
}

std::vector<std::string> ParametricTableLines(const std::vector<ParametricPiece>& pieces,
                                              const ParametricObjective& objective,
                                              std::string_view objectiveText) {
    const std::string name(1, objective.letter);
    std::vector<std::string> lines;
    lines.push_back(JoinTexts(
        {"目标函数 z=", objectiveText, " 含参数 ", name, "，按 ", name, " 的取值分类讨论："}));
    for (bool maximum : {true, false}) {
        lines.emplace_back(maximum ? "最大值：" : "最小值：");
        for (const ParametricPiece& piece : PiecesOf(pieces, maximum)) {
            // A piece without ends gets its own wording, since no condition on the parameter
            // remains to be stated.
            const std::string when =
                piece.from || piece.to
                    ? JoinTexts({"  当 ", PieceRangeText(piece, objective.letter), " 时，"})
                    : JoinTexts({"  对任意实数 ", name, "，"});
            lines.push_back(
                JoinTexts({when,
                           ParametricOptimumText(maximum ? piece.maximum : piece.minimum, piece,
                                                 objective.letter),
                           "。"}));
        }
    }
    return lines;
}
