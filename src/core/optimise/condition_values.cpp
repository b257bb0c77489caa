/*
 * Finds the parameter values for which a condition holds by solving it on one discussion piece at
 * a time and joining the results. SolveCondition sends each piece through OnPiece, which answers
 * for the whole piece, solves an equation through Equation and RootsInPiece, or asks through
 * ReachedAt where a point is both feasible and optimal. A Solved carries the intervals or a
 * refusal back up, and a single refusal voids the entire answer. AnswerCondition then turns the
 * intervals into text.
 */
#include "optimise/condition_values.h"

#include "optimise/result_text.h"

namespace {

using Kind = ParameterCondition::Kind;
using OptimumKind = ParametricOptimum::Kind;

ParameterInterval WholeOf(const DiscussionPiece& piece) {
    return {piece.from, piece.to, piece.closedFrom, piece.closedTo};
}

ParameterInterval PointInterval(const RealRoot& root) {
    return {root, root, true, true};
}

/// Whether the root lies in the piece, its ends as the piece holds them.
bool InPiece(RealRoot root, const DiscussionPiece& piece) {
    // Compare gets local copies, so the piece's own ends stay untouched. A root equal to an end
    // counts only if that end is closed: for 1<t≤3 the root 1 is out and 3 is in. A missing end
    // excludes nothing.
    if (piece.from) {
        RealRoot from = *piece.from;
        const int c = Compare(root, from);
        if (c < 0 || (c == 0 && !piece.closedFrom))
            return false;
    }
    if (piece.to) {
        RealRoot to = *piece.to;
        const int c = Compare(root, to);
        if (c > 0 || (c == 0 && !piece.closedTo))
            return false;
    }
    return true;
}

// What one piece yields. No values and no refusal means that the condition fails on the whole
// piece. When refusal is set, values may still hold roots found before the failure.
struct Solved {
    std::vector<ParameterInterval> values;
    std::optional<std::string> refusal;
};

/// The roots of p inside the piece, each a value.
Solved RootsInPiece(const Polynomial& p, const DiscussionPiece& piece) {
    Solved out;
    const std::optional<std::vector<RealRoot>> roots = RealRoots(p);
    if (!roots) {
        out.refusal = "条件化成的方程系数过大，无法精确求解";
        return out;
    }
    for (const RealRoot& root : *roots) {
        if (!InPiece(root, piece))
            continue;
        // Only roots inside the piece reach this test, so an inexpressible root elsewhere causes
        // no refusal. One inside does, since dropping it would leave the answer incomplete.
        if (!RootValueText(root)) {
            out.refusal = "条件化成的方程有不能用根式精确写出的根（三次或更高次的无理根）";
            return out;
        }
        out.values.push_back(PointInterval(root));
    }
    return out;
}

/// f(t) = value on the piece.
Solved Equation(const RationalFunction& f, const mpq_class& value, const DiscussionPiece& piece) {
    const RationalFunction difference = f - RationalFunction(Polynomial::Constant(value));
    // An identity has to be caught before the root search: if f is the constant 5 and value is 5,
    // every t in the piece is a solution.
    if (difference.IsZero())
        return {{WholeOf(piece)}, std::nullopt};
    return RootsInPiece(difference.num, piece);
}

/// r(t) = A(t)·x + B(t)·y − C(t) for the point: the row holds at t where r (relation) 0.
Polynomial RowAtPoint(const ParametricRow& row, const mpq_class& x, const mpq_class& y) {
    // The first argument collects the part free of t, the second the factor of t. For the row
    // (1+t)x + y ≤ 4 at (2,1) that gives −1 + 2t, so the row holds for t ≤ 1/2.
    return Polynomial::Affine(row.base.A * x + row.base.B * y - row.base.C,
                              row.rateA * x + row.rateB * y - row.rateC);
}

bool RelationHolds(Relation relation, int sign) {
    switch (relation) {
    case Relation::Equal:
        return sign == 0;
    case Relation::Less:
        return sign < 0;
    case Relation::Greater:
        return sign > 0;
    case Relation::LessEqual:
        return sign <= 0;
    case Relation::GreaterEqual:
        return sign >= 0;
    }
    return false;
}

/// The sign of an affine polynomial at a root.
int SignAt(const Polynomial& p, RealRoot root) {
    if (p.Degree() <= 0)
        return p.IsZero() ? 0 : sgn(p.c[0]);
    // Comparing with the polynomial's own zero avoids evaluating it at a root that may be
    // irrational. For 6 − 2t at t = 5 the zero is 3, side is positive and the slope negative, so
    // the sign is −1.
    const mpq_class zero = -p.c[0] / p.c[1];
    const int side = Compare(root, zero);
    return side * sgn(p.c[1]);
}

bool FeasibleAt(const ParametricProblem& problem, const mpq_class& x, const mpq_class& y,
                const RealRoot& root) {
    for (const ParametricRow& row : problem.rows)
        if (!RelationHolds(row.base.relation, SignAt(RowAtPoint(row, x, y), root)))
            return false;
    return true;
}

/// The values of the piece at which the point lies in the region: every row is affine in t
/// at the point, so each keeps a half-line (or a value, or all, or none) of t. The ends are
/// the rows' own zeros.
Solved FeasibleInPiece(const ParametricProblem& problem, const mpq_class& x, const mpq_class& y,
                       const DiscussionPiece& piece) {
    std::vector<RealRoot> ends;
    for (const ParametricRow& row : problem.rows) {
        const Polynomial r = RowAtPoint(row, x, y);
        // A row whose polynomial is constant keeps one sign for all t, so it adds no end. For −1 +
        // 2t the end is 1/2.
        if (r.Degree() == 1)
            ends.push_back({-r.c[0] / r.c[1], -r.c[0] / r.c[1], {}});
    }
    // With the piece's own ends in the list, no stretch between neighbouring ends can straddle the
    // piece's border, so one sample tells whether the stretch belongs to it.
    if (piece.from)
        ends.push_back(*piece.from);
    if (piece.to)
        ends.push_back(*piece.to);
    SortRoots(ends);
    // Between and at those ends feasibility is constant: test each and keep the piece's part.
    Solved out;
    // Intervals arrive in increasing order, so only the last one can touch the new one. They join
    // if the shared end belongs to at least one: (1,3), {3}, (3,5) become (1,5), but if 3 fails
    // the two stretches stay apart.
    const auto add = [&](ParameterInterval interval) {
        if (!out.values.empty() && interval.from && out.values.back().to) {
            RealRoot l = *out.values.back().to, r = *interval.from;
            if (Compare(l, r) == 0 && (out.values.back().closedTo || interval.closedFrom)) {
                out.values.back().to = interval.to;
                out.values.back().closedTo = interval.closedTo;
                return;
            }
        }
        out.values.push_back(std::move(interval));
    };
    const auto feasibleAtValue = [&](const mpq_class& t) {
        return FeasibleAt(problem, x, y, RealRoot{t, t, {}});
    };
    // n ends cut the line into n+1 open stretches, hence the extra turn. Each turn tests the
    // stretch before ends[i] and then ends[i] itself, which keeps the output increasing for add.
    for (std::size_t i = 0; i <= ends.size(); ++i) {
        // The open stretch before ends[i] (after ends[i-1]).
        mpq_class sample;
        if (ends.empty())
            sample = 0;
        else if (i == 0)
            sample = ends.front().lo - 1;
        else if (i == ends.size())
            sample = ends.back().hi + 1;
        else
            sample = RationalBetween(ends[i - 1], ends[i]);
        const RealRoot sampleRoot{sample, sample, {}};
        if (InPiece(sampleRoot, piece) && feasibleAtValue(sample))
            add({i == 0 ? std::nullopt : std::optional(ends[i - 1]),
                 i == ends.size() ? std::nullopt : std::optional(ends[i]), false, false});
        if (i < ends.size() && InPiece(ends[i], piece) && FeasibleAt(problem, x, y, ends[i]))
            add(PointInterval(ends[i]));
    }
    return out;
}

/// The optimum is reached at the point: it lies in the region and z there is the optimum.
Solved ReachedAt(const ParametricProblem& problem, const DiscussionPiece& piece,
                 const DiscussedOptimum& optimum, const mpq_class& x, const mpq_class& y) {
    if (optimum.kind == OptimumKind::None)
        return {};
    const ParametricObjective& z = *problem.objective;
    const RationalFunction atPoint(Polynomial::Affine(z.base.a * x + z.base.b * y + z.base.constant,
                                                      z.rate.a * x + z.rate.b * y + z.rate.constant));
    const RationalFunction difference = atPoint - optimum.value;
    // When the optimum is taken everywhere, or z at the point matches it identically in t, no
    // equation is left and only feasibility decides.
    if (optimum.kind == OptimumKind::Everywhere || difference.IsZero())
        return FeasibleInPiece(problem, x, y, piece);
    Solved roots = RootsInPiece(difference.num, piece);
    Solved out;
    out.refusal = roots.refusal;
    // An equal value is not enough: the line z = optimum also passes through points outside the
    // region, so a root is kept only if the point is feasible there. These values come from
    // PointInterval, so from is set.
    for (const ParameterInterval& value : roots.values)
        if (FeasibleAt(problem, x, y, *value.from))
            out.values.push_back(value);
    return out;
}

bool Infinite(const DiscussionPiece& piece, const DiscussedOptimum& optimum) {
    switch (optimum.kind) {
    case OptimumKind::Segment:
    case OptimumKind::Ray:
    case OptimumKind::Line:
        return true;
    case OptimumKind::Everywhere:
        return piece.shape != RegionShape::Point;
    default:
        return false;
    }
}

bool Bounded(RegionShape shape) {
    return shape == RegionShape::Point || shape == RegionShape::Segment ||
           shape == RegionShape::Polygon;
}

Solved OnPiece(const ParametricProblem& problem, const DiscussionPiece& piece,
               const ParameterCondition& c) {
    const auto whole = [&](bool holds) {
        return holds ? Solved{{WholeOf(piece)}, std::nullopt} : Solved{};
    };
    const bool empty = piece.shape == RegionShape::Empty;
    switch (c.kind) {
    case Kind::Nonempty:
        return whole(!empty);
    case Kind::Bounded:
        return whole(Bounded(piece.shape));
    case Kind::CornerCount:
        return whole(piece.shape == RegionShape::Polygon &&
                     piece.corners.size() == static_cast<std::size_t>(c.corners));
    case Kind::Area:
        if (empty || !piece.area)
            return {};
        return Equation(*piece.area, c.value, piece);
    case Kind::MaxValue:
    case Kind::MinValue: {
        const DiscussedOptimum& optimum = c.kind == Kind::MaxValue ? piece.maximum : piece.minimum;
        if (optimum.kind == OptimumKind::None)
            return {};
        return Equation(optimum.value, c.value, piece);
    }
    case Kind::MaxInfinite:
        return whole(Infinite(piece, piece.maximum));
    case Kind::MinInfinite:
        return whole(Infinite(piece, piece.minimum));
    case Kind::MaxAt:
    case Kind::MinAt:
    case Kind::MaxOnlyAt:
    case Kind::MinOnlyAt: {
        const bool maximum = c.kind == Kind::MaxAt || c.kind == Kind::MaxOnlyAt;
        const DiscussedOptimum& optimum = maximum ? piece.maximum : piece.minimum;
        const bool only = c.kind == Kind::MaxOnlyAt || c.kind == Kind::MinOnlyAt;
        if (only && optimum.kind != OptimumKind::Point)
            return {};
        return ReachedAt(problem, piece, optimum, c.x, c.y);
    }
    }
    return {};
}

// Lists the kinds that manage without an objective, so a kind added later counts as needing one
// until it is named here. SolveCondition's check with it is what lets ReachedAt dereference the
// objective.
bool NeedsObjective(Kind kind) {
    return kind != Kind::Nonempty && kind != Kind::Bounded && kind != Kind::CornerCount &&
           kind != Kind::Area;
}

std::string EndText(const RealRoot& root) {
    // Roots kept by RootsInPiece are known to have a text, but ends copied from a piece have not
    // been tested, so "?" stands in for one without it.
    return RootValueText(root).value_or("?");
}

std::string IntervalText(const ParameterInterval& v, char letter) {
    const std::string name(1, letter);
    if (v.from && v.to) {
        RealRoot l = *v.from, r = *v.to;
        if (Compare(l, r) == 0)
            return JoinTexts({name, "=", EndText(*v.from)});
        return JoinTexts({EndText(*v.from), v.closedFrom ? "≤" : "<", name, v.closedTo ? "≤" : "<",
                          EndText(*v.to)});
    }
    if (v.from)
        return JoinTexts({name, v.closedFrom ? "≥" : ">", EndText(*v.from)});
    if (v.to)
        return JoinTexts({name, v.closedTo ? "≤" : "<", EndText(*v.to)});
    return name + " 为任意实数";
}

} // namespace

ConditionValues SolveCondition(const ParametricProblem& problem, const Discussion& discussion,
                               const ParameterCondition& condition) {
    ConditionValues out;
    if (NeedsObjective(condition.kind) && !problem.objective) {
        out.refusal = "这个条件问的是目标函数的最值，请先给出目标函数";
        return out;
    }
    for (const DiscussionPiece& piece : discussion.pieces) {
        Solved solved = OnPiece(problem, piece, condition);
        // One piece that cannot be solved voids the values already gathered, so a partial list is
        // not returned as the answer.
        if (solved.refusal) {
            out.values.clear();
            out.refusal = solved.refusal;
            return out;
        }
        for (ParameterInterval& v : solved.values) {
            // Pieces are expected in increasing order, since only the last value is compared. A
            // condition true on 1<t<3 and on 3≤t<5 gives the single interval 1<t<5; if neither
            // held 3, both would stay. An interval without an upper end is not extended.
            if (!out.values.empty() && out.values.back().to && v.from) {
                ParameterInterval& last = out.values.back();
                RealRoot l = *last.to, r = *v.from;
                if (Compare(l, r) == 0 && (last.closedTo || v.closedFrom)) {
                    last.to = v.to;
                    last.closedTo = v.closedTo;
                    continue;
                }
            }
            out.values.push_back(std::move(v));
        }
    }
    return out;
}

ConditionAnswer AnswerCondition(const ConditionValues& values, std::string_view conditionText,
                                char letter) {
    ConditionAnswer answer;
    answer.condition = std::string(conditionText);
    if (values.refusal) {
        answer.text = *values.refusal;
        return answer;
    }
    for (const ParameterInterval& v : values.values) {
        ConditionAnswer::Interval interval;
        if (v.from)
            interval.from = EndText(*v.from);
        if (v.to)
            interval.to = EndText(*v.to);
        interval.closed = {v.closedFrom, v.closedTo};
        answer.values.push_back(std::move(interval));
        if (!answer.text.empty())
            answer.text += "或";
        answer.text += IntervalText(v, letter);
    }
    // No interval was written, so the answer says that no such value exists.
    if (answer.text.empty())
        answer.text = JoinTexts({"不存在这样的 ", std::string(1, letter)});
    return answer;
}
