#pragma once
// Exact checks of a JSON answer made without the solver: its fractions read back, points
// substituted into the rows, the closed region's corners from every pair of row lines, and
// whole-number points counted in a box.

#include "model/exact_inequality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace exact_substitution {

struct Point {
    mpq_class x, y;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator<(const Point& o) const { return x < o.x || (x == o.x && y < o.y); }
};

/// "61/18", "-3", "0.5" as an exact number; the reports write lowest-terms fractions.
inline mpq_class Exact(const std::string& text) {
    mpq_class q;
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        q = mpq_class(text);
    } else { // the rows' decimals: digits after the point over a power of ten
        const std::string digits = text.substr(0, point) + text.substr(point + 1);
        mpz_class scale = 1;
        for (std::size_t i = point + 1; i < text.size(); ++i)
            scale *= 10;
        q = mpq_class(mpz_class(digits), scale);
    }
    q.canonicalize();
    return q;
}

/// The square of a value the reports write as a root: "k√m/d", "√m", or a plain number.
inline mpq_class SquareOfRootText(const std::string& text) {
    static const std::string kRoot = "√";
    const std::size_t root = text.find(kRoot);
    if (root == std::string::npos) {
        const mpq_class v = Exact(text);
        return v * v;
    }
    const mpz_class k = root == 0 ? mpz_class(1) : mpz_class(text.substr(0, root));
    const std::size_t after = root + kRoot.size();
    const std::size_t slash = text.find('/', after);
    const mpz_class m(text.substr(after, slash == std::string::npos ? std::string::npos
                                                                    : slash - after));
    const mpz_class d = slash == std::string::npos ? mpz_class(1) : mpz_class(text.substr(slash + 1));
    mpq_class square(k * k * m, d * d);
    square.canonicalize();
    return square;
}

/// The rows as typed, read once.
inline std::vector<ExactInequality> Rows(const std::vector<std::string>& typed) {
    std::vector<ExactInequality> rows;
    for (const std::string& text : typed) {
        ExactInequalityParse parse = ParseExactInequality(text);
        EXPECT_TRUE(parse.row) << text;
        if (parse.row)
            rows.push_back(*parse.row);
    }
    return rows;
}

/// A·x + B·y − C: negative, zero or positive.
inline int Side(const ExactInequality& row, const Point& p) {
    return sgn(mpq_class(row.A * p.x + row.B * p.y - row.C));
}

inline bool Holds(const ExactInequality& row, const Point& p, bool closed) {
    const int side = Side(row, p);
    switch (row.relation) {
    case Relation::Less:
        return closed ? side <= 0 : side < 0;
    case Relation::LessEqual:
        return side <= 0;
    case Relation::Greater:
        return closed ? side >= 0 : side > 0;
    case Relation::GreaterEqual:
        return side >= 0;
    case Relation::Equal:
        return side == 0;
    }
    return false;
}

/// Every row holds at p (closed: strict rows relaxed).
inline bool Feasible(const std::vector<ExactInequality>& rows, const Point& p, bool closed = false) {
    for (const ExactInequality& row : rows)
        if (!Holds(row, p, closed))
            return false;
    return true;
}

/// p lies on the line of a strict row.
inline bool OnStrictLine(const std::vector<ExactInequality>& rows, const Point& p) {
    for (const ExactInequality& row : rows)
        if ((row.relation == Relation::Less || row.relation == Relation::Greater) &&
            Side(row, p) == 0)
            return true;
    return false;
}

/// The corners of the closed region: every crossing of two row lines that every row allows.
inline std::vector<Point> ClosedCorners(const std::vector<ExactInequality>& rows) {
    std::vector<Point> corners;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const ExactInequality &r = rows[i], &s = rows[j];
            const mpq_class det = r.A * s.B - s.A * r.B;
            if (det == 0)
                continue;
            const Point p{(r.C * s.B - s.C * r.B) / det, (r.A * s.C - s.A * r.C) / det};
            if (Feasible(rows, p, true) && std::find(corners.begin(), corners.end(), p) == corners.end())
                corners.push_back(p);
        }
    return corners;
}

/// The objective at a point; nothing where it is undefined. A distance under a root gives its
/// square, as the root text is compared by its square.
using Objective = std::function<std::optional<mpq_class>(const Point&)>;

/// The points of `candidates` where the objective is largest (sense 1) or smallest (−1).
inline std::vector<Point> BestOf(const std::vector<Point>& candidates, const Objective& z, int sense) {
    std::vector<Point> best;
    std::optional<mpq_class> bestValue;
    for (const Point& p : candidates) {
        const std::optional<mpq_class> v = z(p);
        if (!v)
            continue;
        if (!bestValue || sense * *v > sense * *bestValue) {
            bestValue = v;
            best.clear();
        }
        if (*v == *bestValue)
            best.push_back(p);
    }
    return best;
}

/// The whole-number points of the region with |x|, |y| ≤ reach.
inline std::vector<Point> LatticePoints(const std::vector<ExactInequality>& rows, int reach) {
    std::vector<Point> points;
    for (int x = -reach; x <= reach; ++x)
        for (int y = -reach; y <= reach; ++y)
            if (Feasible(rows, {x, y}))
                points.push_back({x, y});
    return points;
}

} // namespace exact_substitution
