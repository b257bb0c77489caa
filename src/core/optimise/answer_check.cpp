#include "optimise/answer_check.h"

#include "model/exact_inequality.h"
#include "model/membership.h"

#include <algorithm>

namespace {

ExactPoint Plus(const ExactPoint& p, const ExactPoint& d, const mpq_class& t = 1) {
    return {p.x + t * d.x, p.y + t * d.y};
}
ExactPoint Minus(const ExactPoint& p, const ExactPoint& q) {
    return {p.x - q.x, p.y - q.y};
}
mpq_class Cross(const ExactPoint& u, const ExactPoint& v) {
    return u.x * v.y - u.y * v.x;
}
mpq_class Dot(const ExactPoint& u, const ExactPoint& v) {
    return u.x * v.x + u.y * v.y;
}
bool Same(const ExactPoint& p, const ExactPoint& q) {
    return p.x == q.x && p.y == q.y;
}
ExactPoint ToExact(const StatedPoint& p) {
    return {p.x, p.y};
}

/// One row of the list with a line, or one of the two half-planes "∈N" stands for.
struct CheckedRow {
    ExactInequality inequality;
    std::size_t index = 0; ///< in the constraint list
    const std::string* text = nullptr;
};

bool Holds(const ExactInequality& row, const ExactPoint& p, bool closed) {
    const mpq_class lhs = row.A * p.x + row.B * p.y;
    switch (row.relation) {
    case Relation::Equal:
        return lhs == row.C;
    case Relation::Less:
        return closed ? lhs <= row.C : lhs < row.C;
    case Relation::LessEqual:
        return lhs <= row.C;
    case Relation::Greater:
        return closed ? lhs >= row.C : lhs > row.C;
    case Relation::GreaterEqual:
        return lhs >= row.C;
    }
    return false;
}

/// The rows a stated point is substituted into, and the lattice of a lattice search.
class CheckedRegion {
  public:
    CheckedRegion(const SolveOutcome& solved, const CheckContext& context)
        : lattice_(solved.latticeMode), step_(1, context.precisionFactor) {
        step_.canonicalize();
        for (std::size_t i = 0; i < context.rows.size(); ++i) {
            const std::string& text = context.rows[i];
            if (IsMembershipText(text)) {
                if (solved.latticeMode && NumberSetOf(text) == NumberSet::Naturals)
                    for (const mpq_class& a : {mpq_class(1), mpq_class(0)})
                        rows_.push_back(
                            {ExactInequality{a, 1 - a, 0, Relation::GreaterEqual}, i, &text});
                continue;
            }
            if (std::optional<ExactInequality> row = ParseExactInequality(text).row)
                rows_.push_back({*std::move(row), i, &text});
        }
    }

    bool lattice() const { return lattice_; }
    const mpq_class& step() const { return step_; }

    /// The first row the point breaks; `closed`: with strict rows relaxed.
    const CheckedRow* Broken(const ExactPoint& p, bool closed) const {
        for (const CheckedRow& row : rows_)
            if (!Holds(row.inequality, p, closed))
                return &row;
        return nullptr;
    }

    bool OnLattice(const ExactPoint& p) const {
        if (!lattice_)
            return true;
        const mpq_class x = p.x / step_, y = p.y / step_;
        return x.get_den() == 1 && y.get_den() == 1;
    }

    /// The first row a point far out along `direction` from `from` breaks, with such a point:
    /// the half-line does not stay in the closed region.
    std::optional<std::pair<const CheckedRow*, ExactPoint>>
    LeavesAlong(const ExactPoint& from, const ExactPoint& direction) const {
        for (const CheckedRow& row : rows_) {
            const ExactInequality& r = row.inequality;
            const mpq_class rate = r.A * direction.x + r.B * direction.y;
            const mpq_class at = r.A * from.x + r.B * from.y;
            bool leaves = false;
            switch (r.relation) {
            case Relation::Equal:
                leaves = rate != 0;
                break;
            case Relation::Less:
            case Relation::LessEqual:
                leaves = rate > 0;
                break;
            case Relation::Greater:
            case Relation::GreaterEqual:
                leaves = rate < 0;
                break;
            }
            if (!leaves)
                continue;
            // Past the parameter where the row's line is crossed, and at least one step out.
            mpq_class t = (r.C - at) / rate;
            t = (t > 0 ? t : mpq_class(0)) + 1;
            return std::make_pair(&row, Plus(from, direction, t));
        }
        return std::nullopt;
    }

  private:
    bool lattice_;
    mpq_class step_;
    std::vector<CheckedRow> rows_;
};

/// The optimum of one side as solved, read only through its points and value.
struct TrueSide {
    const ExactOptimum* optimum = nullptr; ///< set when it exists
    std::optional<mpq_class> bound;        ///< approached but not reached
};

TrueSide TrueSideOf(const SolveOutcome& solved, StatedSide side) {
    const bool maximum = side == StatedSide::Maximum;
    TrueSide truth;
    const ExactOptimum& optimum = maximum ? solved.exact.maximum : solved.exact.minimum;
    if (optimum.exists) {
        truth.optimum = &optimum;
        return truth;
    }
    if (solved.parsed.kind == ObjectiveKind::Linear) {
        const std::optional<OpenBound>& bound =
            maximum ? solved.exact.supremum : solved.exact.infimum;
        if (bound)
            truth.bound = bound->value;
    } else {
        const std::optional<KindBound>& bound = maximum ? solved.kindSupremum : solved.kindInfimum;
        if (bound)
            truth.bound = bound->value;
    }
    return truth;
}

/// The stated set of optimal points, read geometrically.
struct StatedFace {
    StatedPlace place;
    std::vector<ExactPoint> points;

    ExactPoint Along() const { return Minus(points[1], points[0]); }

    bool Contains(const ExactPoint& p) const {
        if (place == StatedPlace::Points)
            return std::any_of(points.begin(), points.end(),
                               [&](const ExactPoint& q) { return Same(p, q); });
        const ExactPoint d = Along(), v = Minus(p, points[0]);
        if (Cross(d, v) != 0)
            return false;
        const mpq_class t = Dot(d, v);
        switch (place) {
        case StatedPlace::Segment:
            return t >= 0 && t <= Dot(d, d);
        case StatedPlace::Ray:
            return t >= 0;
        default:
            return true;
        }
    }

    /// It goes on without end along `direction`.
    bool UnboundedAlong(const ExactPoint& direction) const {
        if (place != StatedPlace::Ray && place != StatedPlace::Line)
            return false;
        const ExactPoint d = Along();
        return Cross(d, direction) == 0 && (place == StatedPlace::Line || Dot(d, direction) > 0);
    }
};

/// The step from one lattice point of the stated face to the next: `along` divided by the
/// greatest common divisor of its coordinates in lattice steps.
ExactPoint LatticeStep(const ExactPoint& along, const mpq_class& step) {
    const mpq_class x = along.x / step, y = along.y / step; // whole numbers
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), x.get_num_mpz_t(), y.get_num_mpz_t());
    return {x / g * step, y / g * step};
}

/// What the optimal set asks of a stated face that claims to hold all of it: points it must
/// contain and directions it must run along without end.
struct TrueWitnesses {
    std::vector<ExactPoint> points;
    std::vector<ExactPoint> unboundedAlong;
    std::optional<mpz_class> count; ///< how many optimal points; unset: infinitely many
};

/// The points without repeats (an absolute value whose range ends are one point lists it
/// for both).
std::vector<ExactPoint> Distinct(const std::vector<ExactPoint>& points) {
    std::vector<ExactPoint> distinct;
    for (const ExactPoint& p : points)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const ExactPoint& q) { return Same(p, q); }))
            distinct.push_back(p);
    return distinct;
}

TrueWitnesses WitnessesOf(const ExactOptimum& optimum) {
    TrueWitnesses w;
    switch (optimum.face) {
    case OptimumFace::Point:
        w.points = Distinct(optimum.points);
        w.count = mpz_class(static_cast<unsigned long>(w.points.size()));
        break;
    case OptimumFace::Segment:
        w.points = {
            optimum.ends[0], optimum.ends[1],
            Plus(optimum.ends[0], Minus(optimum.ends[1], optimum.ends[0]), mpq_class(1, 2))};
        break;
    case OptimumFace::Ray:
        w.points = {optimum.ends[0], Plus(optimum.ends[0], optimum.direction)};
        w.unboundedAlong = {optimum.direction};
        break;
    case OptimumFace::Line:
        w.points = {optimum.points[0], Plus(optimum.points[0], optimum.direction)};
        w.unboundedAlong = {optimum.direction,
                            ExactPoint{-optimum.direction.x, -optimum.direction.y}};
        break;
    case OptimumFace::Lattice: {
        const LatticeRun& run = optimum.run;
        w.points = {run.first, Plus(run.first, run.step)};
        if (run.count) {
            w.count = *run.count;
            w.points.push_back(Plus(run.first, run.step, mpq_class(*run.count - 1)));
        } else {
            w.unboundedAlong = {run.step};
            if (run.bothWays)
                w.unboundedAlong.push_back({-run.step.x, -run.step.y});
        }
        break;
    }
    }
    return w;
}

/// The judgement of one stated optimum.
class SideJudge {
  public:
    SideJudge(const SolveOutcome& solved, const CheckedRegion& region, const StatedOptimum& stated,
              std::vector<CheckReason>& reasons)
        : solved_(solved), region_(region), stated_(stated), reasons_(reasons),
          truth_(TrueSideOf(solved, stated.side)), root_(solved.parsed.root) {}

    void Judge() {
        if (!solved_.undecided.empty()) {
            Add(CheckReasonKind::Undecided);
            return;
        }
        if (stated_.place == StatedPlace::NoOptimum) {
            if (truth_.optimum)
                Add(CheckReasonKind::HasOptimum);
            return;
        }
        face_.place = stated_.place;
        for (const StatedPoint& p : stated_.points)
            face_.points.push_back(ToExact(p));
        const bool pointsSound = JudgePoints();
        if (!truth_.optimum) {
            const bool atBound = truth_.bound && stated_.value.Equals(*truth_.bound, root_);
            Add(atBound ? CheckReasonKind::BoundNotReached : CheckReasonKind::NoOptimum);
            return;
        }
        const bool valueRight = stated_.value.Equals(truth_.optimum->value, root_);
        if (!valueRight)
            Add(CheckReasonKind::WrongValue);
        if (pointsSound && valueRight && stated_.place != StatedPlace::Anywhere && !HoldsAll())
            Add(CheckReasonKind::NotAllPoints);
    }

  private:
    CheckReason& Add(CheckReasonKind kind, std::optional<ExactPoint> point = std::nullopt) {
        // A point reached by two of the checks (a line's sample and where it leaves the
        // region) is named once.
        for (CheckReason& said : reasons_)
            if (said.side == stated_.side && said.kind == kind &&
                said.point.has_value() == point.has_value() &&
                (!point || Same(*said.point, *point)))
                return said;
        CheckReason reason;
        reason.kind = kind;
        reason.side = stated_.side;
        reason.point = std::move(point);
        reasons_.push_back(std::move(reason));
        return reasons_.back();
    }

    /// One reason a row (and a point), however many points of a stated face break it.
    void AddOutside(const CheckedRow& row, const ExactPoint& p) {
        for (const CheckReason& said : reasons_)
            if (said.side == stated_.side && said.kind == CheckReasonKind::OutsideRegion &&
                (said.rowIndex == row.index || Same(*said.point, p)))
                return;
        CheckReason reason;
        reason.kind = CheckReasonKind::OutsideRegion;
        reason.side = stated_.side;
        reason.point = p;
        reason.rowIndex = row.index;
        reason.rowText = *row.text;
        reasons_.push_back(std::move(reason));
    }

    /// The objective at a point of the region; nothing where it is undefined.
    std::optional<mpq_class> ValueAt(const ExactPoint& p) const {
        if (solved_.parsed.kind == ObjectiveKind::Slope && p.x == solved_.parsed.p)
            return std::nullopt;
        return KindValue(solved_.parsed, p);
    }

    bool IsFixedPoint(const ExactPoint& p) const {
        return solved_.parsed.kind == ObjectiveKind::Slope && p.x == solved_.parsed.p &&
               p.y == solved_.parsed.q;
    }

    /// The points that decide the stated face, each with whether the student wrote it and
    /// whether it may lie outside the region on a dashed boundary (an end).
    struct Sample {
        ExactPoint point;
        bool stated;
        bool end;
    };

    std::vector<Sample> Samples() const {
        std::vector<Sample> samples;
        if (face_.place == StatedPlace::Points) {
            for (const ExactPoint& p : face_.points)
                samples.push_back({p, true, false});
            return samples;
        }
        const ExactPoint& a = face_.points[0];
        const ExactPoint& b = face_.points[1];
        const ExactPoint along = face_.Along();
        // Points of the face between and past the two stated ones, at the lattice's step in
        // a lattice search: three of one line with one value make the objective constant.
        const ExactPoint unit = region_.lattice() ? LatticeStep(along, region_.step()) : along;
        const bool segment = face_.place == StatedPlace::Segment;
        samples.push_back({a, true, face_.place != StatedPlace::Line});
        samples.push_back({b, true, segment});
        if (segment)
            samples.push_back({region_.lattice() ? Plus(a, unit) : Plus(a, along, mpq_class(1, 2)),
                               false, false});
        else
            samples.push_back({Plus(b, unit), false, false});
        if (face_.place == StatedPlace::Line)
            samples.push_back({Minus(a, unit), false, false});
        return samples;
    }

    /// Region, lattice, definedness and value of every sample; false when any is at fault.
    bool JudgePoints() {
        if (face_.place == StatedPlace::Anywhere)
            return true;
        bool sound = true;
        bool mismatchSaid = false, notOptimalSaid = false, undefinedSaid = false;
        if (region_.lattice())
            for (const ExactPoint& p : face_.points)
                if (!region_.OnLattice(p)) {
                    Add(CheckReasonKind::NotWhole, p);
                    sound = false;
                }
        if (!sound)
            return false;
        for (const Sample& s : Samples()) {
            if (s.end && region_.Broken(s.point, true) == nullptr &&
                (region_.Broken(s.point, false) != nullptr || IsFixedPoint(s.point)))
                continue; // an end on a dashed boundary, or a slope's fixed point: left out
            if (const CheckedRow* row = region_.Broken(s.point, false)) {
                AddOutside(*row, s.point);
                sound = false;
                continue;
            }
            const std::optional<mpq_class> value = ValueAt(s.point);
            if (!value) {
                Add(CheckReasonKind::UndefinedAt, s.point);
                undefinedSaid = true;
                sound = false;
                continue;
            }
            if (s.stated && !mismatchSaid && !stated_.value.Equals(*value, root_)) {
                Add(CheckReasonKind::ValueMismatch, s.point);
                mismatchSaid = true;
                sound = false;
            }
            if (truth_.optimum && !notOptimalSaid && *value != truth_.optimum->value) {
                CheckReason& reason = Add(CheckReasonKind::NotOptimal, s.point);
                if (!truth_.optimum->points.empty())
                    reason.better = truth_.optimum->points.front();
                notOptimalSaid = true;
                sound = false;
            }
        }
        if (face_.place == StatedPlace::Ray || face_.place == StatedPlace::Line) {
            const ExactPoint along = face_.Along();
            std::vector<ExactPoint> directions{along};
            if (face_.place == StatedPlace::Line)
                directions.push_back({-along.x, -along.y});
            for (const ExactPoint& d : directions)
                if (const auto leaves = region_.LeavesAlong(face_.points[0], d)) {
                    ExactPoint far = leaves->second;
                    if (region_.lattice()) // the next lattice point of the face past it
                        far = LatticePointPast(face_.points[0], d, far);
                    AddOutside(*leaves->first, far);
                    sound = false;
                }
        }
        if (!undefinedSaid && IsSlopeFixedPointInside()) {
            Add(CheckReasonKind::UndefinedAt, ExactPoint{solved_.parsed.p, solved_.parsed.q});
            sound = false;
        }
        return sound;
    }

    /// A lattice point of the face from `from` along `d`, at or past `far`.
    ExactPoint LatticePointPast(const ExactPoint& from, const ExactPoint& d,
                                const ExactPoint& far) const {
        const ExactPoint unit = LatticeStep(d, region_.step());
        const mpq_class t = Dot(Minus(far, from), unit) / Dot(unit, unit);
        mpz_class k;
        mpz_cdiv_q(k.get_mpz_t(), t.get_num_mpz_t(), t.get_den_mpz_t());
        return Plus(from, unit, mpq_class(k));
    }

    /// The fixed point of a slope inside the stated face (not at an end), where the objective
    /// is undefined; in a lattice search only as one of the face's lattice points.
    bool IsSlopeFixedPointInside() const {
        if (solved_.parsed.kind != ObjectiveKind::Slope || face_.place == StatedPlace::Points)
            return false;
        const ExactPoint fixed{solved_.parsed.p, solved_.parsed.q};
        if (!face_.Contains(fixed))
            return false;
        if (Same(fixed, face_.points[0]) ||
            (face_.place == StatedPlace::Segment && Same(fixed, face_.points[1])))
            return false;
        if (!region_.lattice())
            return true;
        const ExactPoint unit = LatticeStep(face_.Along(), region_.step());
        const mpq_class t = Dot(Minus(fixed, face_.points[0]), unit) / Dot(unit, unit);
        return t.get_den() == 1;
    }

    /// The stated points, all optimal, are every optimal point.
    bool HoldsAll() const {
        const TrueWitnesses w = WitnessesOf(*truth_.optimum);
        if (face_.place == StatedPlace::Points) {
            if (!w.count)
                return false;
            const std::size_t stated = Distinct(face_.points).size();
            return mpz_class(static_cast<unsigned long>(stated)) >= *w.count;
        }
        return std::all_of(w.points.begin(), w.points.end(),
                           [&](const ExactPoint& p) { return face_.Contains(p); }) &&
               std::all_of(w.unboundedAlong.begin(), w.unboundedAlong.end(),
                           [&](const ExactPoint& d) { return face_.UnboundedAlong(d); });
    }

    const SolveOutcome& solved_;
    const CheckedRegion& region_;
    const StatedOptimum& stated_;
    std::vector<CheckReason>& reasons_;
    TrueSide truth_;
    bool root_;
    StatedFace face_;
};

} // namespace

AnswerVerdict CheckAnswer(const SolveOutcome& solved, const CheckContext& context,
                          std::span<const StatedOptimum> stated) {
    AnswerVerdict verdict;
    const CheckedRegion region(solved, context);
    for (const StatedOptimum& optimum : stated)
        SideJudge(solved, region, optimum, verdict.reasons).Judge();
    verdict.right = verdict.reasons.empty();
    return verdict;
}
