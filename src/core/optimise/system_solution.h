#pragma once
// A 2×2 linear system solved by elimination, written out as a student writes it:
//   解方程组 x+y=4 ①，x-2y=1 ②：
//   ①-② 得 3y=3，所以 y=1；
//   把 y=1 代入① 得 x=3。
// The lines are taken with coprime whole coefficients of x and y (IntegerLineOf), which keeps
// every step small.

#include "optimise/equation_text.h"

#include <string>
#include <vector>

struct SolvedSystem {
    IntegerLine first, second;
    mpq_class x, y;                 ///< the crossing
    std::vector<std::string> lines; ///< the worked steps, the last one naming the solution
};

/// Solves first ∩ second; the lines must cross (not parallel).
SolvedSystem SolveByElimination(const IntegerLine& first, const IntegerLine& second);
