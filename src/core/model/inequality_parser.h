#pragma once
// Constraint text to the boundary line A·x + B·y (relation) C in doubles.
//
// The coefficients come from the exact reading of each side (ReadExactInequality): A, B are
// the nearest doubles of the exact values and C the nearest double of the exact C times
// PrecisionFactor. A side that is not linear (x*x, 1/x) is refused like a malformed one.
//
// Outputs live in an in/out struct because a run assigns only the outputs it reaches and the
// others keep the values the caller had in them: a membership text ("x,y∈N") assigns nothing,
// a text with no relation sign or with two different ones assigns only status and normalised
// text. Callers that re-parse stored rows rely on the old coefficients surviving.

#include "model/parse_normalisation.h"
#include "model/parse_status.h"
#include "model/parsed_constraint.h"
#include "model/relation.h"

#include <string>
#include <string_view>

struct ExactInequalityReading;

/// Outputs of ParseInequality.
struct InequalityParse {
    double A = 0; ///< coefficient of x
    double B = 0; ///< coefficient of y
    double C = 0; ///< right-hand constant times PrecisionFactor (search coordinates)
    Relation relation = Relation::Equal;
    int status = kParseAccepted;
    std::string normalised; ///< text after the parse normalisation, implicit products unexpanded
};

/// One run of ParseInequality with a record of how far it got, so that it can be stored
/// (ParsedRowCache) and applied to any caller's outputs later with the same effect.
struct InequalityParseOutcome {
    enum class Reach {
        Nothing,       ///< membership text: no output assigned
        Status,        ///< only status (text not UTF-8)
        StatusAndText, ///< status and normalised (no sign, or different signs)
        All,           ///< every output
    };
    Reach reach = Reach::Nothing;
    InequalityParse values; ///< the outputs reached; the others are left at their defaults
};

/// Runs the parse of `text` with right-hand sides scaled by `precisionFactor`.
InequalityParseOutcome ComputeInequalityParse(std::string_view text, int precisionFactor);

/// The same parse from the exact reading of the text (ReadExactInequality), for a caller that
/// keeps the exact row too; the reading's text is moved out.
InequalityParseOutcome InequalityParseOf(ExactInequalityReading& exact, int precisionFactor);

/// Writes the outputs `outcome` reached into `io`, leaving the others as they are.
void ApplyInequalityParse(const InequalityParseOutcome& outcome, InequalityParse& io);

/// ParseInequality: ComputeInequalityParse and ApplyInequalityParse in one.
void ParseInequality(std::string_view text, int precisionFactor, InequalityParse& io);

/// The parse as the point test wants it.
inline ParsedConstraint ToParsedConstraint(const InequalityParse& parse) {
    return ParsedConstraint{parse.A, parse.B, parse.C, parse.relation};
}

/// The linear form text of A·x + B·y: "x", "-x", nothing or number "*x"; "+" when B > 0 and
/// text precedes; "y", "-y", nothing or number "*y". Numbers in the general number text.
std::string LinearFormText(double a, double b);
