#pragma once
// The real roots of a polynomial with rational coefficients, exact: a rational root is found
// by the rational root test, every other one is held by a square-free polynomial it is a root
// of and an interval with rational ends that holds no other root of it (isolated by Sturm's
// sequence). Two roots are told apart, or found equal, exactly.

#include "optimise/polynomial.h"

#include <optional>
#include <string>
#include <vector>

struct RealRoot {
    /// Rational roots: the value (lo == hi). Others: lo < root < hi, the only root of `of`
    /// in [lo, hi].
    mpq_class lo, hi;
    Polynomial of; ///< square-free, without rational roots (empty for a rational root)

    bool Rational() const { return of.IsZero(); }
    /// Narrows the interval to at most half its width.
    void Halve();
};

/// The distinct real roots of p (not zero) in increasing order, intervals pairwise disjoint.
/// Nothing when a coefficient is too long for the rational root test to factor its ends.
std::optional<std::vector<RealRoot>> RealRoots(const Polynomial& p);

/// −1, 0, 1: l against r.
int Compare(RealRoot& l, RealRoot& r);

/// −1, 0, 1: the root against a rational.
int Compare(RealRoot& root, const mpq_class& value);

/// Whether p vanishes at the root.
bool VanishesAt(const Polynomial& p, RealRoot& root);

/// The root written exactly: "3/2", "1+√2", "(1-√5)/2" as "1/2-√5/2"; nothing for a root of
/// an irreducible cubic or higher, which the program's number forms cannot write.
std::optional<std::string> RootValueText(const RealRoot& root);

/// A rational strictly between two roots l < r (disjoint intervals).
mpq_class RationalBetween(RealRoot& l, RealRoot& r);

/// Sorts roots and removes repeats.
void SortRoots(std::vector<RealRoot>& roots);
