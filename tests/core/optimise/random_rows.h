#pragma once
// Small random problems for property tests: a few rows with small whole coefficients, some
// strict, kept inside a box so that most regions have corners.

#include "model/exact_inequality.h"
#include "optimise/exact_solver.h"

#include <random>
#include <vector>

inline std::vector<ExactInequality> RandomRows(std::mt19937& random, bool allowStrict) {
    std::uniform_int_distribution<int> coefficient(-3, 3), constant(-4, 6), count(2, 4), pick(0, 3);
    std::vector<ExactInequality> rows;
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
        ExactInequality row{coefficient(random), coefficient(random), constant(random),
                            Relation::LessEqual};
        if (row.A == 0 && row.B == 0)
            row.A = 1;
        switch (pick(random)) {
        case 0:
            row.relation = Relation::GreaterEqual;
            break;
        case 1:
            row.relation = allowStrict ? Relation::Less : Relation::LessEqual;
            break;
        default:
            break;
        }
        rows.push_back(row);
    }
    // A box most of the time; without it the unbounded shapes come up too.
    if (pick(random) != 0)
        for (const auto& [a, b] :
             {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            rows.push_back({a, b, 6, Relation::LessEqual});
    return rows;
}

inline ExactSolution SolveRows(const std::vector<ExactInequality>& rows,
                               const ExactObjective& objective) {
    ExactProblem problem;
    for (std::size_t i = 0; i < rows.size(); ++i)
        problem.rows.push_back({rows[i], static_cast<int>(i)});
    problem.objective = objective;
    return SolveExact(problem);
}
