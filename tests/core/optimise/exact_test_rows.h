/*
 * Turns coefficients written as text into exact rationals, then into inequalities and whole solver
 * problems.
 */
#pragma once
// Building exact problems in tests without the text parser: "2x+3y<=1" is Row("2", "3", "<=", "1").

#include "optimise/exact_solver.h"

#include <string>
#include <vector>

// Text other than the four inequality signs, "=" included, becomes Equal.
inline Relation RelationOf(const std::string& r) {
    if (r == "<=") return Relation::LessEqual;
    if (r == ">=") return Relation::GreaterEqual;
    if (r == "<") return Relation::Less;
    if (r == ">") return Relation::Greater;
    return Relation::Equal;
}

inline mpq_class Q(const std::string& text) {
    mpq_class q(text);
    // Reading "6/4" keeps the terms as written, and GMP's arithmetic and comparisons expect lowest
    // terms with a positive denominator.
    q.canonicalize();
    return q;
}

inline ExactInequality Row(const std::string& a, const std::string& b, const std::string& rel,
                           const std::string& c) {
    return {Q(a), Q(b), Q(c), RelationOf(rel)};
}

inline ExactProblem Problem(const std::vector<ExactInequality>& rows, const std::string& a,
                            const std::string& b, bool lattice = false, int precision = 1) {
    ExactProblem p;
    int line = 0;
    // Each row gets its position, from 0, as its line number.
    for (const ExactInequality& row : rows) p.rows.push_back({row, line++});
    p.objective = {Q(a), Q(b), 0};
    p.lattice = lattice;
    p.precisionFactor = precision;
    return p;
}
