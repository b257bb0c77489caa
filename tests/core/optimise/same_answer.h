#pragma once
// The fast exact solve against the row-by-row reference: problems built to hit the cases where
// a half-plane intersection goes wrong (parallel rows, duplicates, many rows through one
// point, rows that cut the region down to a segment or a point, coefficients near and past
// the machine-integer limits, tiny fractions, strict and "=" rows, the lattice accuracies),
// and a full text of an answer so that two answers compare field by field.
// Shared by the cross-check test, its fuzz target and the release run over a million problems.

#include "model/relation.h"
#include "optimise/exact_solver.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace same_answer {

inline void Append(std::string& out, const mpq_class& q) {
    out += q.get_str();
    out += ' ';
}

inline void Append(std::string& out, const ExactPoint& p) {
    out += '(';
    Append(out, p.x);
    Append(out, p.y);
    out += ") ";
}

inline void Append(std::string& out, const ExactOptimum& o) {
    if (!o.exists) {
        out += "none\n";
        return;
    }
    out += "value ";
    Append(out, o.value);
    out += "points ";
    for (const ExactPoint& p : o.points) Append(out, p);
    out += o.infinitelyMany ? "many " : "one ";
    out += "face " + std::to_string(static_cast<int>(o.face)) + " ends ";
    for (const ExactPoint& p : o.ends) Append(out, p);
    for (const bool reached : o.endReached) out += reached ? "reached " : "open ";
    out += "direction ";
    Append(out, o.direction);
    out += "line ";
    Append(out, o.line.a);
    Append(out, o.line.b);
    Append(out, o.line.c);
    out += "run ";
    Append(out, o.run.first);
    Append(out, o.run.step);
    out += o.run.count ? o.run.count->get_str() : std::string("unending");
    out += o.run.bothWays ? " both ways\n" : "\n";
}

inline void Append(std::string& out, const std::optional<OpenBound>& bound) {
    if (!bound) {
        out += "no bound\n";
        return;
    }
    Append(out, bound->value);
    Append(out, bound->boundary.a);
    Append(out, bound->boundary.b);
    Append(out, bound->boundary.c);
    out += '\n';
}

/// Every field of the answer, in a fixed order.
inline std::string Describe(const ExactSolution& s) {
    std::string out = s.region.empty ? "empty " : (s.region.bounded ? "bounded " : "unbounded ");
    out += "corners ";
    for (const ExactPoint& p : s.region.corners) Append(out, p);
    out += "rays ";
    for (const ExactRegion::Ray& r : s.region.rays) {
        Append(out, r.from);
        Append(out, r.direction);
    }
    out += "\nmax ";
    Append(out, s.maximum);
    out += "min ";
    Append(out, s.minimum);
    out += "sup ";
    Append(out, s.supremum);
    out += "inf ";
    Append(out, s.infimum);
    return out;
}

/// The problem as rows a reader can follow in a failure message.
inline std::string Describe(const ExactProblem& p) {
    static const char* const relations[] = {"=", "<", ">", "<=", ">="};
    std::string out;
    for (const ExactRow& row : p.rows) {
        const ExactInequality& q = row.inequality;
        out += q.A.get_str() + "x + " + q.B.get_str() + "y " +
               relations[static_cast<int>(q.relation)] + " " + q.C.get_str() + "\n";
    }
    out += "z = " + p.objective.a.get_str() + "x + " + p.objective.b.get_str() + "y";
    if (p.lattice) out += ", lattice 1/" + std::to_string(p.precisionFactor);
    return out + "\n";
}

/// Problems of up to a dozen rows (sometimes forty), each row drawn as one of the awkward kinds.
class Generator {
public:
    /// draw(lo, hi): a whole number from lo to hi.
    explicit Generator(std::function<long(long, long)> draw) : draw_(std::move(draw)) {}

    ExactProblem Next() {
        ExactProblem p;
        p.lattice = Int(0, 3) == 0;
        static const int factors[] = {1, 10, 100};
        p.precisionFactor = p.lattice ? factors[Int(0, 2)] : 1;
        // Lattice scans cost a level per whole step: keep their rows small and mostly boxed.
        huge_ = !p.lattice && Int(0, 4) == 0;
        point_ = {Fraction(Int(-20, 20), Int(1, 4)), Fraction(Int(-20, 20), Int(1, 4))};
        const int n = static_cast<int>(Int(0, 9) == 0 ? Int(0, 40) : Int(1, 12));
        std::vector<ExactInequality> rows;
        for (int i = 0; i < n; ++i) rows.push_back(Row(rows));
        if (p.lattice ? Int(0, 4) != 0 : Int(0, 2) == 0) {
            const long side = Int(1, 12);
            rows.push_back({1, 0, side, Relation::LessEqual});
            rows.push_back({1, 0, -side, Relation::GreaterEqual});
            rows.push_back({0, 1, side, Relation::LessEqual});
            rows.push_back({0, 1, -side, Relation::GreaterEqual});
        }
        // Shuffled, so box rows and their look-alikes come in any order.
        for (std::size_t i = rows.size(); i > 1; --i)
            std::swap(rows[i - 1], rows[static_cast<std::size_t>(Int(0, static_cast<long>(i) - 1))]);
        int line = 0;
        for (const ExactInequality& r : rows) p.rows.push_back({r, line++});
        switch (Int(0, 5)) {
        case 0: // along a row: ties all along an edge
            if (!rows.empty()) {
                const ExactInequality& r = rows[static_cast<std::size_t>(Int(0, n > 0 ? n - 1 : 0))];
                const long k = Int(1, 2) * (Int(0, 1) ? 1 : -1);
                p.objective = {r.A * k, r.B * k, 0};
                break;
            }
            [[fallthrough]];
        default:
            p.objective = {Coefficient(), Coefficient(), Fraction(Int(-5, 5), Int(1, 3))};
            break;
        }
        p.window = {-8.0 - static_cast<double>(Int(0, 4)), 8, -6, 6.0 + static_cast<double>(Int(0, 4))};
        return p;
    }

private:
    ExactInequality Row(const std::vector<ExactInequality>& before) {
        static const Relation relations[] = {Relation::LessEqual, Relation::GreaterEqual,
                                             Relation::Less, Relation::Greater, Relation::Equal};
        const Relation relation = relations[Int(0, Int(0, 5) == 0 ? 4 : 3)];
        const long kind = Int(0, 9);
        if (!before.empty() && kind <= 1) {
            // Parallel to an earlier row (kind 0) or the same line scaled (kind 1), either way round.
            const ExactInequality& r = before[static_cast<std::size_t>(Int(0, static_cast<long>(before.size()) - 1))];
            const mpq_class k = Fraction(Int(1, 3) * (Int(0, 1) ? 1 : -1), Int(1, 2));
            const mpq_class c = kind == 0 ? mpq_class(r.C * k + Int(-2, 2)) : mpq_class(r.C * k);
            return {r.A * k, r.B * k, c, relation};
        }
        mpq_class a = Coefficient(), b = Coefficient();
        if (a == 0 && b == 0) a = 1;
        if (kind <= 4) // through the shared point
            return {a, b, a * point_.first + b * point_.second, relation};
        return {a, b, Constant(), relation};
    }

    mpq_class Coefficient() {
        switch (Int(0, huge_ ? 7 : 4)) {
        case 0:
            return Fraction(Int(-50, 50), 10);
        case 5: // near the 2^20 limit of the fast path, on either side
            return mpq_class(Int(-1, 1) * ((1L << 20) + Int(-3, 3)));
        case 6:
            return mpq_class(Int(-999'999'999'999, 999'999'999'999));
        case 7:
            return Fraction(Int(-9, 9), 1'000'000);
        default:
            return mpq_class(Int(-6, 6));
        }
    }

    mpq_class Constant() {
        if (huge_ && Int(0, 2) == 0)
            return Int(0, 1) ? mpq_class(Int(-1, 1) * ((1L << 36) + Int(-3, 3)))
                             : Fraction(Int(-9, 9), 1'000'000);
        return Fraction(Int(-24, 24), Int(1, 3));
    }

    static mpq_class Fraction(long num, long den) {
        mpq_class q(num, den);
        q.canonicalize();
        return q;
    }

    long Int(long lo, long hi) { return draw_(lo, hi); }

    std::function<long(long, long)> draw_;
    bool huge_ = false;
    std::pair<mpq_class, mpq_class> point_;
};

} // namespace same_answer
