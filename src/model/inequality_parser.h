#pragma once
// Constraint text to the boundary line A·x + B·y (relation) C.
//
// The coefficients are not read off the text: each side of the relation is evaluated at
// (0, 0), (1, 0) and (0, 1) and the differences give A, B and C. Whatever the evaluator
// accepts is therefore taken as the linear function through those three values.
//
// Outputs live in an in/out struct because a run assigns only the outputs it reaches and the
// others keep the values the caller had in them: a membership text ("x,y∈N") assigns nothing,
// a text with no relation sign or with two different ones assigns only status and normalised
// text. Callers that re-parse stored rows rely on the old coefficients surviving.

#include "model/parsed_constraint.h"
#include "model/relation.h"

#include <string>
#include <string_view>

/// Status of ParseInequality.
inline constexpr int kParseAccepted = 0;
/// No relation sign; or an evaluation of a side failed (division by zero, overflow).
inline constexpr int kParseNoRelationOrFailed = 1;
/// Two or more different relation signs.
inline constexpr int kParseMixedRelations = 2;
/// A = 0 and B = 0: no line.
inline constexpr int kParseNoVariable = 3;
/// A side is not a well-formed expression.
inline constexpr int kParseMalformedSide = -1;
/// The text is not well-formed UTF-8 (either parser); nothing else is assigned.
inline constexpr int kParseNotUtf8 = -3;

/// Status of ParseInequalityForSolve, besides kParseAccepted, kParseNoVariable, kParseNotUtf8
/// and kParseNoRelationOrFailed (the latter only for coefficients beyond the double range).
inline constexpr int kSolveNoRelation = -1;
inline constexpr int kSolveMixedRelations = -2;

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

/// Writes the outputs `outcome` reached into `io`, leaving the others as they are.
void ApplyInequalityParse(const InequalityParseOutcome& outcome, InequalityParse& io);

/// ParseInequality: ComputeInequalityParse and ApplyInequalityParse in one.
void ParseInequality(std::string_view text, int precisionFactor, InequalityParse& io);

/// The parse as the point test wants it.
inline ParsedConstraint ToParsedConstraint(const InequalityParse& parse) {
    return ParsedConstraint{parse.A, parse.B, parse.C, parse.relation};
}

/// Outputs of ParseInequalityForSolve.
struct SolveParse {
    double A = 0;
    double B = 0;
    double C = 0;                        ///< not scaled by PrecisionFactor
    Relation relation = Relation::Equal; ///< kept when the text holds no relation sign
    int status = kParseAccepted;
    std::string linearForm; ///< A·x + B·y as evaluable text: "2*x+y", "-x-3*y", "0.5*y"
};

/// The variant for the objective function: a membership sign is not special, a missing sign
/// or different signs only set the status (kSolveNoRelation, kSolveMixedRelations) and the
/// run goes on, the last sign present in the order "=", "≤", "≥", "<", ">" is the relation,
/// evaluation failures do not show in the status and C is not scaled. Every output but the
/// relation is assigned (on kParseNotUtf8 only the status).
void ParseInequalityForSolve(std::string_view text, SolveParse& io);

/// The parse normalisation on its own: blanks and ideographic spaces removed, "<=", "=<",
/// "=>", ">=" to "≤"/"≥", then full-width "＜＞＝", digits, "＋－", "ＸｘＹｙ" to ASCII.
std::string NormaliseForParse(std::string_view text);

/// The linear form text of A·x + B·y: "x", "-x", nothing or number "*x"; "+" when B > 0 and
/// text precedes; "y", "-y", nothing or number "*y". Numbers in the general number text.
std::string LinearFormText(double a, double b);
