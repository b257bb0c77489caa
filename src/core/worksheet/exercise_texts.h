#pragma once
// The texts of worksheet exercises: objectives written as a teacher types them, and the
// questions asked about them.

#include <string>

/// "2x-y", "x+3", "-y": a linear text of whole coefficients, not all zero.
std::string LinearText(int a, int b, int constant);

/// "+2y", "-x", "3": one term with its sign ("+" left out when `first`).
std::string SignedTerm(int coefficient, const std::string& letter, bool first);

/// "x-2", "y+1", "x": the letter ('x' or 'y') less a whole number.
std::string ShiftedLetter(char letter, int by);

/// "(2,-1)": a point of whole coordinates.
std::string PointText(int x, int y);

/// The question for both optima and where they are reached.
std::string AskBothOptima(const std::string& objective);
