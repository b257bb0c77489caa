#include "optimise/lattice_columns.h"

#include "optimise/exact_rounding.h"
#include "optimise/floor_sum.h"

#include <algorithm>

namespace {
/// The edge through p and q (different x) as y = (a·x + b) / m with m > 0, in lowest terms.
void LineThrough(const HPoint& p, const HPoint& q, mpz_class& a, mpz_class& b, mpz_class& m) {
    // Scaled by p.w·q.w: the run dx and the rise dy from p to q.
    const mpz_class dx = q.x * p.w - p.x * q.w, dy = q.y * p.w - p.y * q.w;
    // y = p.y/p.w + (x − p.x/p.w)·dy/dx, times p.w·dx.
    a = dy * p.w;
    b = p.y * dx - p.x * dy;
    m = p.w * dx;
    if (m < 0) {
        a = -a;
        b = -b;
        m = -m;
    }
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), m.get_mpz_t());
    if (g > 1) {
        a /= g;
        b /= g;
        m /= g;
    }
}

struct Span {
    const HPoint* left;
    const HPoint* right;
};
} // namespace

LatticeColumns::LatticeColumns(std::span<const HPoint> vertices) {
    if (vertices.empty())
        return;
    const auto byX = [](const HPoint& p, const HPoint& q) { return CompareX(p, q) < 0; };
    const auto [minIt, maxIt] = std::minmax_element(vertices.begin(), vertices.end(), byX);
    first_ = CeilDiv(minIt->x, minIt->w);
    last_ = FloorDiv(maxIt->x, maxIt->w);
    if (first_ > last_)
        return;
    if (CompareX(*minIt, *maxIt) == 0) {
        // A vertical segment or a point on a whole x: one column, from the lowest to the
        // highest vertex.
        const auto byY = [](const HPoint& p, const HPoint& q) { return CompareY(p, q) < 0; };
        const auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(), byY);
        upper_.push_back({first_, last_, 0, high->y, high->w});
        lower_.push_back({first_, last_, 0, low->y, low->w});
        return;
    }
    // Counter-clockwise, the lower chain runs to the right and the upper chain to the left.
    std::vector<Span> upper, lower;
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const HPoint& p = vertices[i];
        const HPoint& q = vertices[(i + 1) % n];
        const int order = CompareX(p, q);
        if (order < 0)
            lower.push_back({&p, &q});
        else if (order > 0)
            upper.push_back({&q, &p});
    }
    const auto build = [&](std::vector<Span>& spans, std::vector<Edge>& chain) {
        std::sort(spans.begin(), spans.end(),
                  [](const Span& s, const Span& t) { return CompareX(*s.left, *t.left) < 0; });
        // Each whole x goes to the edge whose span starts at or before it and ends after it;
        // the last edge keeps its right end too.
        for (std::size_t k = 0; k < spans.size(); ++k) {
            Edge e;
            e.from = CeilDiv(spans[k].left->x, spans[k].left->w);
            e.to = k + 1 == spans.size() ? FloorDiv(spans[k].right->x, spans[k].right->w)
                                         : CeilDiv(spans[k].right->x, spans[k].right->w) - 1;
            if (e.from > e.to)
                continue;
            LineThrough(*spans[k].left, *spans[k].right, e.a, e.b, e.m);
            chain.push_back(std::move(e));
        }
    };
    build(upper, upper_);
    build(lower, lower_);
}

const LatticeColumns::Edge& LatticeColumns::EdgeAt(const std::vector<Edge>& chain,
                                                   const mpz_class& x) {
    // The last edge starting at or before x.
    auto it = std::upper_bound(chain.begin(), chain.end(), x,
                               [](const mpz_class& v, const Edge& e) { return v < e.from; });
    return *(it - 1);
}

std::pair<mpz_class, mpz_class> LatticeColumns::Column(const mpz_class& x) const {
    const Edge& up = EdgeAt(upper_, x);
    const Edge& down = EdgeAt(lower_, x);
    return {CeilDiv(down.a * x + down.b, down.m), FloorDiv(up.a * x + up.b, up.m)};
}

void LatticeColumns::SumFloors(const std::vector<Edge>& chain, const mpz_class& from,
                               const mpz_class& to, bool negated, mpz_class& sum) {
    // The first edge that reaches `from`; edges are in column order.
    auto it = std::lower_bound(chain.begin(), chain.end(), from,
                               [](const Edge& e, const mpz_class& v) { return e.to < v; });
    for (; it != chain.end() && it->from <= to; ++it) {
        const mpz_class& s = std::max(it->from, from);
        const mpz_class& t = std::min(it->to, to);
        if (s > t)
            continue;
        const mpz_class a = negated ? mpz_class(-it->a) : it->a;
        const mpz_class b = negated ? mpz_class(-it->b) : it->b;
        sum += FloorSum(t - s + 1, it->m, a, a * s + b);
    }
}

mpz_class LatticeColumns::Count(mpz_class from, mpz_class to) const {
    from = std::max(from, first_);
    to = std::min(to, last_);
    if (from > to)
        return 0;
    // Σ (⌊upper⌋ − ⌈lower⌉ + 1), with ⌈v⌉ = −⌊−v⌋.
    mpz_class sum = to - from + 1;
    SumFloors(upper_, from, to, false, sum);
    SumFloors(lower_, from, to, true, sum);
    return sum;
}

std::size_t LatticeColumns::Bits() const {
    std::size_t bits = 1;
    for (const std::vector<Edge>* chain : {&upper_, &lower_})
        for (const Edge& e : *chain)
            for (const mpz_class* v : {&e.a, &e.b, &e.m, &e.from, &e.to})
                bits = std::max(bits, mpz_sizeinbase(v->get_mpz_t(), 2));
    return bits;
}

std::optional<mpz_class> LatticeColumns::NextColumnFrom(mpz_class x, long& counts) const {
    x = std::max(x, first_);
    if (x > last_)
        return std::nullopt;
    const auto counted = [&](const mpz_class& from, const mpz_class& to) {
        --counts;
        return Count(from, to);
    };
    if (const auto [lo, hi] = Column(x); lo <= hi)
        return x;
    // Empty columns (a thin sliver) are passed over in runs that double, and the first full
    // column in the run found is pinned down by halving: a few counts, however long the gap.
    mpz_class start = x + 1, width = 1;
    for (;;) {
        if (start > last_ || counts <= 0)
            return std::nullopt;
        const mpz_class end = std::min(mpz_class(start + width - 1), last_);
        if (counted(start, end) > 0) {
            mpz_class lo = start, hi = end;
            while (lo < hi) {
                const mpz_class mid = FloorDiv(lo + hi, 2);
                if (counted(start, mid) > 0)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo;
        }
        start = end + 1;
        width *= 2;
    }
}
