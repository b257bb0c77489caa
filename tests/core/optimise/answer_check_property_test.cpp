// The judgement of stated answers on random problems of every objective kind, in real and
// whole numbers: the solve's own answer, written out as a student would write it, is always
// right; a moved point, a changed value, a dropped point of a tie and "none" for an optimum
// that exists are always wrong, with the reason that fits. What makes each perturbation
// wrong is decided here without the code under test: the rows and the objective are the
// test's own numbers, points are substituted into them exactly, and a better point offered
// as a hint is checked to be in the region and better.

#include "model/row_holds.h"
#include "model/stated_answer.h"
#include "optimise/answer_check.h"
#include "optimise/exact_adapter.h"
#include "optimise/root_text.h"
#include "optimise/solve_problem.h"
#include "random_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Kind { Linear, Slope, Distance, Root, Abs };

/// The objective as the test knows it: its own parameters and its own arithmetic.
struct TestObjective {
    Kind kind = Kind::Linear;
    int a = 1, b = 1, c = 0; ///< linear a·x + b·y; abs |a·x + b·y + c|
    int p = 0, q = 0;        ///< slope (y − q)/(x − p); distance from (p, q)

    std::string Text() const {
        const auto affine = [&] {
            std::string t = std::to_string(a) + "*x+" + std::to_string(b) + "*y";
            if (kind == Kind::Abs)
                t += "+" + std::to_string(c);
            return t;
        };
        const std::string px = "(x-(" + std::to_string(p) + "))";
        const std::string qy = "(y-(" + std::to_string(q) + "))";
        switch (kind) {
        case Kind::Linear:
            return affine();
        case Kind::Slope:
            return qy + "/" + px;
        case Kind::Distance:
            return px + "^2+" + qy + "^2";
        case Kind::Root:
            return "sqrt(" + px + "^2+" + qy + "^2)";
        case Kind::Abs:
            return "|" + affine() + "|";
        }
        return {};
    }

    /// z at (x, y), the distance under the root as its square; nothing where undefined.
    std::optional<mpq_class> At(const mpq_class& x, const mpq_class& y) const {
        switch (kind) {
        case Kind::Linear:
            return mpq_class(a * x + b * y);
        case Kind::Slope:
            if (x == p)
                return std::nullopt;
            return mpq_class((y - q) / (x - p));
        case Kind::Distance:
        case Kind::Root:
            return mpq_class((x - p) * (x - p) + (y - q) * (y - q));
        case Kind::Abs:
            return mpq_class(abs(mpq_class(a * x + b * y + c)));
        }
        return std::nullopt;
    }

    /// The value written as a student writes it: a fraction, or the root of one.
    std::string ValueText(const mpq_class& v) const {
        return kind == Kind::Root ? "sqrt(" + v.get_str() + ")" : v.get_str();
    }
};

std::string RowText(const ExactInequality& row) {
    std::string text = row.A.get_str() + "*x+(" + row.B.get_str() + ")*y";
    switch (row.relation) {
    case Relation::Less:
        text += "<";
        break;
    case Relation::LessEqual:
        text += "<=";
        break;
    case Relation::Greater:
        text += ">";
        break;
    case Relation::GreaterEqual:
        text += ">=";
        break;
    case Relation::Equal:
        text += "=";
        break;
    }
    return text + row.C.get_str();
}

std::string PointText(const ExactPoint& p) {
    return "(" + p.x.get_str() + "," + p.y.get_str() + ")";
}

ExactPoint Shifted(const ExactPoint& p, const ExactPoint& d, const mpq_class& t = 1) {
    return {p.x + t * d.x, p.y + t * d.y};
}

/// One random problem, its solve and the test's own view of it.
struct Trial {
    std::vector<ExactInequality> rows;
    std::vector<std::string> stored; ///< the rows as the list holds them
    TestObjective objective;
    bool whole = false;
    SolveOutcome solved;

    bool InRegion(const ExactPoint& p) const {
        if (whole && (p.x.get_den() != 1 || p.y.get_den() != 1))
            return false;
        return std::all_of(rows.begin(), rows.end(),
                           [&](const ExactInequality& r) { return RowHolds(r, p.x, p.y); });
    }

    AnswerVerdict Judge(const std::string& answer, bool expectReadable = true) const {
        const AnswerTextReading reading = ReadStatedAnswer(answer);
        EXPECT_TRUE(reading.ok() || !expectReadable) << answer << ": " << AnswerFaultText(reading);
        return CheckAnswer(solved, {stored, 1}, reading.optima);
    }

    /// Whether `better` beats `worse` for this side.
    bool Better(bool maximum, const mpq_class& better, const mpq_class& worse) const {
        return maximum ? better > worse : better < worse;
    }
};

Trial RandomTrial(std::mt19937& random, Kind kind, bool whole) {
    std::uniform_int_distribution<int> small(-3, 3);
    Trial t;
    t.rows = RandomRows(random, true);
    for (const ExactInequality& row : t.rows)
        t.stored.push_back(RowText(row));
    if (whole)
        t.stored.emplace_back("x,y\u2208Z");
    t.whole = whole;
    t.objective.kind = kind;
    do {
        t.objective.a = small(random);
        t.objective.b = small(random);
    } while (t.objective.a == 0 && t.objective.b == 0);
    t.objective.c = small(random);
    t.objective.p = small(random);
    t.objective.q = small(random);
    const std::string objective = t.objective.Text();
    t.solved = SolveStoredRows({t.stored, objective, 1, WorldBox{}, nullptr, false});
    EXPECT_TRUE(t.solved.objectiveAccepted) << objective;
    return t;
}

/// The solve's answer for one side written as a student writes it, with the points the test
/// will hold it to: every optimal point named (a face by its ends or two of its points).
struct WrittenSide {
    std::string text;                ///< "max=… at …", "max=none"
    std::vector<ExactPoint> named;   ///< the points written
    std::optional<ExactPoint> other; ///< an optimal point the list leaves out when one is dropped
    std::string dropped;             ///< the same answer without `other`; empty: no tie
};

WrittenSide WriteSide(const Trial& t, bool maximum) {
    const ExactOptimum& o = maximum ? t.solved.exact.maximum : t.solved.exact.minimum;
    WrittenSide w;
    const std::string side = maximum ? "max=" : "min=";
    if (!o.exists) {
        w.text = side + "none";
        return w;
    }
    const std::string value = t.solved.parsed.root ? RootText(o.value) : ExactText(o.value);
    const std::string head = side + value;
    switch (o.face) {
    case OptimumFace::Point: {
        // Each point once, as a student names them.
        for (const ExactPoint& p : o.points)
            if (std::none_of(w.named.begin(), w.named.end(),
                             [&](const ExactPoint& q) { return q.x == p.x && q.y == p.y; }))
                w.named.push_back(p);
        std::string list;
        for (const ExactPoint& p : w.named)
            list += (list.empty() ? "" : ",") + PointText(p);
        w.text = head + " at " + list;
        if (w.named.size() > 1) {
            w.other = w.named.back();
            std::string shorter;
            for (std::size_t i = 0; i + 1 < w.named.size(); ++i)
                shorter += (shorter.empty() ? "" : ",") + PointText(w.named[i]);
            w.dropped = head + " at " + shorter;
        }
        break;
    }
    case OptimumFace::Segment:
        w.text = head + " on " + PointText(o.ends[0]) + "-" + PointText(o.ends[1]);
        w.named = o.ends;
        // Of a segment, stating one point leaves out the rest: its midpoint is in the region.
        w.other = Shifted(o.ends[0], {o.ends[1].x - o.ends[0].x, o.ends[1].y - o.ends[0].y},
                          mpq_class(1, 2));
        w.dropped = head + " at " + PointText(o.points.front());
        break;
    case OptimumFace::Ray:
        w.named = {o.ends[0], Shifted(o.ends[0], o.direction)};
        w.text = head + " on ray " + PointText(w.named[0]) + "-" + PointText(w.named[1]);
        w.other = Shifted(o.ends[0], o.direction, 2);
        w.dropped = head + " on " + PointText(w.named[0]) + "-" + PointText(w.named[1]);
        break;
    case OptimumFace::Line:
        w.named = {o.points[0], Shifted(o.points[0], o.direction)};
        w.text = head + " on line " + PointText(w.named[0]) + "-" + PointText(w.named[1]);
        w.other = Shifted(o.points[0], o.direction, -1);
        w.dropped = head + " on ray " + PointText(w.named[0]) + "-" + PointText(w.named[1]);
        break;
    case OptimumFace::Lattice: {
        const LatticeRun& run = o.run;
        const ExactPoint second = Shifted(run.first, run.step);
        if (run.count) {
            const ExactPoint last = Shifted(run.first, run.step, mpq_class(*run.count - 1));
            w.text = head + " on " + PointText(run.first) + "-" + PointText(last);
            w.named = {run.first, last};
            w.other = last;
            w.dropped = head + " at " + PointText(run.first);
        } else {
            w.named = {run.first, second};
            const std::string along = PointText(run.first) + "-" + PointText(second);
            w.text = head + (run.bothWays ? " on line " : " on ray ") + along;
            w.other = Shifted(run.first, run.step, run.bothWays ? -1 : 2);
            w.dropped = head + " on " + along;
        }
        break;
    }
    }
    return w;
}

bool Has(const AnswerVerdict& verdict, CheckReasonKind kind) {
    return std::any_of(verdict.reasons.begin(), verdict.reasons.end(),
                       [&](const CheckReason& r) { return r.kind == kind; });
}

std::string Names(const AnswerVerdict& verdict) {
    std::string names;
    for (const CheckReason& r : verdict.reasons)
        names += std::string(CheckReasonName(r.kind)) + " ";
    return names;
}

/// What the test holds each perturbation to, for one side of one trial.
void CheckSide(const Trial& t, bool maximum, std::mt19937& random) {
    const WrittenSide w = WriteSide(t, maximum);
    SCOPED_TRACE(w.text);
    const AnswerVerdict truth = t.Judge(w.text);
    EXPECT_TRUE(truth.right) << Names(truth);

    const ExactOptimum& o = maximum ? t.solved.exact.maximum : t.solved.exact.minimum;
    if (!o.exists)
        return;
    // The solve's value at its points, by the test's own arithmetic.
    for (const ExactPoint& p : w.named) {
        if (t.InRegion(p) && t.objective.At(p.x, p.y)) {
            EXPECT_EQ(*t.objective.At(p.x, p.y), o.value) << PointText(p);
        }
    }
    const std::string side = maximum ? "max=" : "min=";

    // "none" where the optimum exists.
    const AnswerVerdict none = t.Judge(side + "none");
    EXPECT_TRUE(Has(none, CheckReasonKind::HasOptimum)) << Names(none);

    // A changed value at the optimum's points: the value is wrong and not the points' value.
    const mpq_class changed = o.value + mpq_class(1, 3);
    const std::string changedText =
        side + t.objective.ValueText(changed) + w.text.substr(w.text.find_first_of(" "));
    const AnswerVerdict wrongValue = t.Judge(changedText);
    EXPECT_TRUE(Has(wrongValue, CheckReasonKind::WrongValue)) << changedText << Names(wrongValue);
    // A named point of the region where z has its value (not an end a dashed row cuts off).
    const bool namedInside = std::any_of(w.named.begin(), w.named.end(), [&](const ExactPoint& p) {
        return t.InRegion(p) && t.objective.At(p.x, p.y).has_value();
    });
    EXPECT_EQ(Has(wrongValue, CheckReasonKind::ValueMismatch), namedInside)
        << changedText << Names(wrongValue);

    // A dropped point of a tie: the point left out is in the region and optimal.
    if (!w.dropped.empty()) {
        ASSERT_TRUE(w.other);
        EXPECT_TRUE(t.InRegion(*w.other)) << PointText(*w.other);
        EXPECT_EQ(t.objective.At(w.other->x, w.other->y), o.value);
        const AnswerVerdict dropped = t.Judge(w.dropped);
        EXPECT_FALSE(dropped.right) << w.dropped;
        EXPECT_TRUE(Has(dropped, CheckReasonKind::NotAllPoints)) << w.dropped << Names(dropped);
    }

    // A moved point, stated with its own value so that only where it lies is wrong.
    std::uniform_int_distribution<int> step(-2, 2);
    const ExactPoint from = o.points.front();
    ExactPoint moved;
    do {
        const mpq_class scale = t.whole ? mpq_class(1) : mpq_class(1, 2);
        moved = {from.x + scale * step(random), from.y + scale * step(random)};
    } while (moved.x == from.x && moved.y == from.y);
    const std::optional<mpq_class> there = t.objective.At(moved.x, moved.y);
    if (!there)
        return;
    const std::string movedText = side + t.objective.ValueText(*there) + " at " + PointText(moved);
    SCOPED_TRACE(movedText);
    const AnswerVerdict verdict = t.Judge(movedText);
    const bool inside = t.InRegion(moved);
    if (!inside) {
        EXPECT_FALSE(verdict.right);
        ASSERT_TRUE(Has(verdict, CheckReasonKind::OutsideRegion)) << Names(verdict);
        for (const CheckReason& r : verdict.reasons)
            if (r.kind == CheckReasonKind::OutsideRegion) {
                // The row named is one the point breaks, by the test's own substitution.
                ASSERT_TRUE(r.rowIndex);
                ASSERT_LT(*r.rowIndex, t.rows.size());
                EXPECT_FALSE(RowHolds(t.rows[*r.rowIndex], moved.x, moved.y)) << r.rowText;
            }
        return;
    }
    if (*there == o.value)
        return; // another optimal point: not a wrong answer of its own
    EXPECT_TRUE(t.Better(maximum, o.value, *there));
    EXPECT_TRUE(Has(verdict, CheckReasonKind::NotOptimal)) << Names(verdict);
    for (const CheckReason& r : verdict.reasons)
        if (r.kind == CheckReasonKind::NotOptimal) {
            // The hint's point is in the region and better than the stated one.
            ASSERT_TRUE(r.better);
            EXPECT_TRUE(t.InRegion(*r.better)) << PointText(*r.better);
            const std::optional<mpq_class> better = t.objective.At(r.better->x, r.better->y);
            ASSERT_TRUE(better);
            EXPECT_TRUE(t.Better(maximum, *better, *there)) << PointText(*r.better);
        }
}

class AnswerCheckProperty : public ::testing::TestWithParam<std::tuple<Kind, bool>> {};

TEST_P(AnswerCheckProperty, TheTrueAnswerIsRightAndEveryPerturbationWrong) {
    const auto [kind, whole] = GetParam();
    std::mt19937 random(1234u + static_cast<unsigned>(kind) * 17u + (whole ? 1u : 0u));
    int judged = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Trial t = RandomTrial(random, kind, whole);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ": z=" << t.objective.Text());
        if (!t.solved.undecided.empty())
            continue; // a whole-number search on an unbounded region decides nothing
        ++judged;
        for (bool maximum : {true, false})
            CheckSide(t, maximum, random);
        if (HasFatalFailure() || HasFailure())
            return; // the first trial that fails is enough to read
    }
    // Most trials are decided; a run that judges none would show nothing.
    EXPECT_GT(judged, 100);
}

std::string KindName(Kind kind) {
    switch (kind) {
    case Kind::Linear:
        return "linear";
    case Kind::Slope:
        return "slope";
    case Kind::Distance:
        return "distance";
    case Kind::Root:
        return "root";
    case Kind::Abs:
        return "abs";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(KindsAndNumbers, AnswerCheckProperty,
                         ::testing::Combine(::testing::Values(Kind::Linear, Kind::Slope,
                                                              Kind::Distance, Kind::Root,
                                                              Kind::Abs),
                                            ::testing::Bool()),
                         [](const auto& param) {
                             return KindName(std::get<0>(param.param)) +
                                    (std::get<1>(param.param) ? "_whole" : "_real");
                         });

} // namespace
