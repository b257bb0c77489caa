/*
 * Searches for the minimum and maximum of an objective by evaluating it at a finite list of
 * candidate points. CollectCandidates takes the feasible crossings and, in lattice mode, adds
 * whole-number points around them and along the lines of their bounding box. SearchOptimum picks
 * the best candidates, lets IsLocalOptimum reject those that a feasible neighbour improves on, and
 * then gathers the ties. Candidate order matters throughout, because the earliest of equal values
 * wins and is listed first.
 */
#include "optimise/optimum_search.h"

#include "model/membership.h"

#include "model/number_format.h"
#include "optimise/lattice_run.h"
#include "optimise/point_test.h"
#include "optimise/tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace {

LatticeCoordinate ClampToLattice(double wholeNumber) {
    // NaN would pass through std::clamp, and converting it to an integer is undefined. Infinities
    // need no such case, as the clamp brings them to the limit.
    if (std::isnan(wholeNumber))
        return 0;
    const auto limit = static_cast<double>(kMaxLatticeCoordinate);
    return static_cast<LatticeCoordinate>(std::clamp(wholeNumber, -limit, limit));
}

LatticeCoordinate NearestLattice(double v) {
    return ClampToLattice(RoundHalfEven(v));
}
LatticeCoordinate TruncatedLattice(double v) {
    return ClampToLattice(std::trunc(v));
}

SearchPoint LatticePoint(LatticeCoordinate x, LatticeCoordinate y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

/// The corners' bounding box in search coordinates.
struct Box {
    double xmin, xmax, ymin, ymax;

    void Widen(double x, double y) {
        xmin = std::min(xmin, x);
        ymin = std::min(ymin, y);
        xmax = std::max(xmax, x);
        ymax = std::max(ymax, y);
    }
};

/// The box starts at the first table entry, feasible or not; with no usable entry, at the
/// origin.
Box StartingBox(std::span<const IntersectionForSearch> intersections) {
    // Only finiteness is checked, not LineCrossing or the constraints, so this entry can stretch
    // the box beyond the feasible corners.
    if (!intersections.empty() && std::isfinite(intersections[0].X) &&
        std::isfinite(intersections[0].Y)) {
        const IntersectionForSearch& first = intersections[0];
        return {first.X, first.X, first.Y, first.Y};
    }
    return {0, 0, 0, 0};
}

/// The feasible lattice points of a window about every feasible corner that is not a lattice
/// point, column by column, upward within a column.
void AppendCornerWindows(const OptimumProblem& problem,
                         std::span<const IntersectionForSearch> intersections,
                         const std::vector<bool>& feasible, const Box& box,
                         std::vector<SearchPoint>& candidates) {
    const LatticeCoordinate boxXmin = NearestLattice(box.xmin);
    const LatticeCoordinate boxXmax = NearestLattice(box.xmax);
    const LatticeCoordinate boxYmin = NearestLattice(box.ymin);
    const LatticeCoordinate boxYmax = NearestLattice(box.ymax);
    for (std::size_t i = 0; i < intersections.size(); ++i) {
        const IntersectionForSearch& corner = intersections[i];
        // A corner already on the lattice was added as a candidate by CollectCandidates and needs
        // no window.
        if (!feasible[i] || IsLatticePoint(corner.X, corner.Y))
            continue;
        const LatticeCoordinate cx = NearestLattice(corner.X);
        const LatticeCoordinate cy = NearestLattice(corner.Y);
        LatticeCoordinate xlo = cx - kCornerWindowRadius, xhi = cx + kCornerWindowRadius;
        LatticeCoordinate ylo = cy - kCornerWindowRadius, yhi = cy + kCornerWindowRadius;
        // An upper end at or beyond the rounded bound becomes the bound plus one, a lower
        // end beyond the bound minus one becomes that.
        if (xlo < boxXmin - 1)
            xlo = boxXmin - 1;
        // With boxXmax at 10, an xhi of 10 or 25 becomes 11 while 9 stays, so the bound can also
        // raise the end by one.
        if (xhi > boxXmax - 1)
            xhi = boxXmax + 1;
        if (ylo < boxYmin - 1)
            ylo = boxYmin - 1;
        if (yhi > boxYmax - 1)
            yhi = boxYmax + 1;
        // The feasible points of a window column are one run (see lattice_run.h).
        for (LatticeCoordinate c = xlo; c <= xhi; ++c)
            if (const auto run =
                    FeasibleRun(problem.constraints, {LatticeLineKind::Column, c}, ylo, yhi))
                for (LatticeCoordinate r = run->first; r <= run->last; ++r)
                    candidates.push_back(LatticePoint(c, r));
    }
}

/// For every lattice line of one direction across the box (one beyond each end), its lowest
/// and highest feasible point. Along a line the low end looks from lo − 1 up to hi + 2 and the
/// high end from hi + 1 down to lo − 2, where lo … hi is the box across the line. A box wider
/// than kWideBoxSpan along the lines' fixed coordinate has only the lines near its two ends
/// scanned.
void AppendLineEnds(const OptimumProblem& problem, LatticeLineKind kind, LatticeCoordinate lineFrom,
                    LatticeCoordinate lineTo, bool wide, LatticeCoordinate lo, LatticeCoordinate hi,
                    std::vector<SearchPoint>& candidates) {
    // Maps the pair of fixed and varying coordinate back to x and y, so the loop below serves
    // columns and rows alike.
    const auto append = [&](LatticeCoordinate fixed, LatticeCoordinate varying) {
        candidates.push_back(kind == LatticeLineKind::Column ? LatticePoint(fixed, varying)
                                                             : LatticePoint(varying, fixed));
    };
    for (LatticeCoordinate line = lineFrom - 1; line <= lineTo + 1; ++line) {
        // Jumps over the middle of a wide box. The second comparison keeps the jump forward only:
        // once the far group is reached, line is no longer below its start and the loop advances
        // normally.
        if (wide && line > lineFrom + kWideBoxEdgeLines && line < lineTo - kWideBoxEdgeLines)
            line = lineTo - kWideBoxEdgeLines;
        // One run over the widest range serves both searches, since the feasible points are
        // consecutive and can simply be clipped afterwards.
        const auto run = FeasibleRun(problem.constraints, {kind, line}, lo - 2, hi + 2);
        if (!run)
            continue;
        // With lo = 0, hi = 10 and a run from -2 to 12, the points appended are -1 and 11. A run
        // lying only at hi + 2 gives a low end but no high end. A single feasible point may be
        // appended twice; AddTie drops the repeat.
        const LatticeCoordinate lowest = std::max(run->first, lo - 1);
        if (lowest <= run->last)
            append(line, lowest);
        const LatticeCoordinate highest = std::min(run->last, hi + 1);
        if (highest >= run->first)
            append(line, highest);
    }
}

/// Candidate lists are compared by exact coordinates; 0 and −0 are the same point.
struct PointKey {
    double x, y;
    bool operator==(const PointKey& other) const { return x == other.x && y == other.y; }
};

struct PointKeyHash {
    std::size_t operator()(const PointKey& key) const {
        // operator== treats 0 and −0 as equal although their bits differ, so without this step
        // equal keys could hash differently and a point could be listed twice.
        const double x = key.x + 0.0, y = key.y + 0.0; // −0 becomes 0
        std::uint64_t bx, by;
        std::memcpy(&bx, &x, sizeof bx);
        std::memcpy(&by, &y, sizeof by);
        return std::hash<std::uint64_t>{}(bx * 0x9E3779B97F4A7C15ULL ^ by);
    }
};

/// One optimum while the ties are gathered: its points and the points already listed.
struct OptimumPoints {
    // Both references point into the OptimumResult being filled, so AddTie writes straight to the
    // result, which must outlive this object.
    std::vector<SearchPoint>& points;
    double& best;
    std::unordered_set<PointKey, PointKeyHash> listed;

    // Takes a candidate whose value lies within kTieTolerance of best and whose coordinates are
    // not listed yet. An accepted point also moves best to its own value, so later candidates are
    // compared with the latest accepted one; rejected and repeated points leave it alone.
    void AddTie(SearchPoint candidate, double value) {
        if (std::fabs(best - value) > kTieTolerance)
            return;
        // The insertion comes after the tolerance test, so listed holds only points that were
        // really added.
        if (!listed.insert({candidate.X, candidate.Y}).second)
            return;
        points.push_back(candidate);
        best = value;
    }
};

} // namespace

std::vector<IntersectionForSearch>
IntersectionsForSearch(std::span<const IntersectionPoint> table) {
    std::vector<IntersectionForSearch> entries;
    entries.reserve(table.size());
    for (const IntersectionPoint& point : table)
        entries.push_back({point.X, point.Y, point.lineCrossing});
    return entries;
}

bool AsksForWholeNumbers(std::string_view constraintText) {
    return IsWhole(NumberSetOf(constraintText));
}

// A precision factor other than 1 also means lattice mode: with factor 10, one whole step in
// search coordinates is 0.1 in world units.
bool LatticeModeFor(bool wholeNumbersAsked, int precisionFactor) {
    return wholeNumbersAsked || precisionFactor != 1;
}

// The finiteness tests are needed because an infinity equals its own truncation.
bool IsLatticePoint(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && x == std::trunc(x) && y == std::trunc(y);
}

// Tests the eight surrounding points at one step's distance. A feasible neighbour that beats best
// by more than kImprovementTolerance shows that the objective still improves, as it does where the
// region is open in that direction. Infeasible neighbours do not count, so a point with no
// feasible neighbour passes.
bool IsLocalOptimum(const OptimumProblem& problem, bool wantMaximum, SearchPoint point,
                    double best) {
    const double d = problem.latticeMode ? kLatticeNeighbourStep : kRealNeighbourStep;
    const double x = point.X, y = point.Y;
    const std::array<SearchPoint, 8> neighbours{{
        {x, y + d},
        {x, y - d},
        {x + d, y + d},
        {x + d, y - d},
        {x + d, y},
        {x - d, y},
        {x - d, y + d},
        {x - d, y - d},
    }};
    bool optimum = true;
    for (const SearchPoint& n : neighbours) {
        if (!SatisfiesAllConstraints(problem.constraints, n.X, n.Y))
            continue;
        const double gain = problem.objective.Value(n.X, n.Y) - best;
        if (wantMaximum ? gain > kImprovementTolerance : gain < -kImprovementTolerance)
            optimum = false;
    }
    return optimum;
}

// The result runs parallel to intersections, index for index, and callers rely on that. Entries
// that are not line crossings are marked infeasible without testing the constraints.
std::vector<bool> FeasibleCrossings(std::span<const ParsedConstraint> constraints,
                                    std::span<const IntersectionForSearch> intersections) {
    std::vector<bool> feasible(intersections.size());
    for (std::size_t i = 0; i < intersections.size(); ++i) {
        const IntersectionForSearch& entry = intersections[i];
        feasible[i] = entry.LineCrossing && std::isfinite(entry.X) && std::isfinite(entry.Y) &&
                      SatisfiesAllConstraints(constraints, entry.X, entry.Y);
    }
    return feasible;
}

// In real mode the candidates are just the feasible crossings. In lattice mode only those on whole
// coordinates are taken directly, followed by the corner windows, the columns and then the rows.
// Repeats are allowed here and removed when ties are gathered.
std::vector<SearchPoint> CollectCandidates(const OptimumProblem& problem,
                                           std::span<const IntersectionForSearch> intersections) {
    const std::vector<bool> feasible = FeasibleCrossings(problem.constraints, intersections);
    std::vector<SearchPoint> candidates;
    Box box = StartingBox(intersections);
    for (std::size_t i = 0; i < intersections.size(); ++i) {
        if (!feasible[i])
            continue;
        const IntersectionForSearch& corner = intersections[i];
        if (!problem.latticeMode || IsLatticePoint(corner.X, corner.Y))
            candidates.push_back({corner.X, corner.Y});
        // Corners off the lattice widen the box too, so the scans below cover the area around
        // them.
        box.Widen(corner.X, corner.Y);
    }
    if (!problem.latticeMode)
        return candidates;

    AppendCornerWindows(problem, intersections, feasible, box, candidates);
    // The line scans use truncated bounds, whereas the corner windows round theirs: 2.7 gives 2
    // here and 3 there.
    const LatticeCoordinate txmin = TruncatedLattice(box.xmin);
    const LatticeCoordinate txmax = TruncatedLattice(box.xmax);
    const LatticeCoordinate tymin = TruncatedLattice(box.ymin);
    const LatticeCoordinate tymax = TruncatedLattice(box.ymax);
    // Width is judged separately for each direction, because columns are counted along x and rows
    // along y.
    const bool wideX = box.xmax - box.xmin > kWideBoxSpan;
    const bool wideY = box.ymax - box.ymin > kWideBoxSpan;
    AppendLineEnds(problem, LatticeLineKind::Column, txmin, txmax, wideX, tymin, tymax, candidates);
    AppendLineEnds(problem, LatticeLineKind::Row, tymin, tymax, wideY, txmin, txmax, candidates);
    return candidates;
}

OptimumResult SearchOptimum(const OptimumProblem& problem,
                            std::span<const IntersectionForSearch> intersections) {
    OptimumResult result;
    const std::vector<SearchPoint> candidates = CollectCandidates(problem, intersections);
    // The index search below starts from candidate 0, so an empty list has to leave first.
    if (candidates.empty()) {
        result.Sentence = ResultSentence(false, false);
        return result;
    }

    // The best values; among equal values the earliest candidate wins.
    std::vector<double> values(candidates.size());
    std::size_t maxIndex = 0, minIndex = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        values[i] = problem.objective.Value(candidates[i].X, candidates[i].Y);
        if (values[i] > values[maxIndex])
            maxIndex = i;
        if (values[i] < values[minIndex])
            minIndex = i;
    }
    result.BestMaxValue = values[maxIndex];
    result.BestMinValue = values[minIndex];

    // This check comes before any AddTie call, which may change the best values passed here. If it
    // fails, the value stays in the result but no points are listed.
    result.HasMaximum = IsLocalOptimum(problem, true, candidates[maxIndex], result.BestMaxValue);
    result.HasMinimum = IsLocalOptimum(problem, false, candidates[minIndex], result.BestMinValue);
    // The winner goes in first so that it becomes point 1 of the list; when the loop below meets
    // it again, the listed set rejects it.
    OptimumPoints maxima{result.MaxPoints, result.BestMaxValue, {}};
    OptimumPoints minima{result.MinPoints, result.BestMinValue, {}};
    if (result.HasMaximum)
        maxima.AddTie(candidates[maxIndex], result.BestMaxValue);
    if (result.HasMinimum)
        minima.AddTie(candidates[minIndex], result.BestMinValue);

    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (result.HasMaximum)
            maxima.AddTie(candidates[i], values[i]);
        if (result.HasMinimum)
            minima.AddTie(candidates[i], values[i]);
    }
    result.Sentence = ResultSentence(result.HasMinimum, result.HasMaximum);
    return result;
}

// ToOptimumResult uses the same function, so the exact and the searched result share their
// wording. The returned views refer to string literals and stay valid.
std::string_view ResultSentence(bool hasMinimum, bool hasMaximum) {
    if (hasMinimum && hasMaximum)
        return "有最小值和最大值";
    if (hasMinimum)
        return "有最小值,没有最大值";
    if (hasMaximum)
        return "有最大值,没有最小值";
    return "没有最小值和最大值";
}
