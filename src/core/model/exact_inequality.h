#pragma once
// The exact companion of ParseInequality: the same normalisation and the same status values,
// with the coefficients as exact rationals in world units (C not scaled by PrecisionFactor).
// ParseInequality's doubles are the nearest doubles of these (C times PrecisionFactor).

#include "model/affine_form.h"
#include "model/refusal.h"
#include "model/relation.h"

#include <optional>
#include <string>
#include <string_view>

/// A·x + B·y (relation) C, world units.
struct ExactInequality {
    mpq_class A;
    mpq_class B;
    mpq_class C;
    Relation relation = Relation::Equal;
};

struct ExactInequalityParse {
    int status = 0;                     ///< as ParseInequality's status
    std::optional<ExactInequality> row; ///< set exactly when status is 0 (accepted)
};

/// Parses a stored constraint text. A membership text ("∈") gives status 0 and no row.
ExactInequalityParse ParseExactInequality(std::string_view text);

/// One run of the exact parse with a record of how far it got: what ParseInequality turns
/// into its outputs (it assigns only those a run reaches).
struct ExactInequalityReading {
    enum class Reach {
        Nothing,       ///< membership text
        Status,        ///< only status (text not UTF-8)
        StatusAndText, ///< status and normalised (no sign, or different signs)
        All,           ///< every output, also when the status is not 0
    };
    Reach reach = Reach::Nothing;
    int status = 0;
    std::string normalised; ///< after the parse normalisation, implicit products unexpanded
    /// With Reach::All: the coefficients whatever the status. A side that could not be read
    /// contributes nothing; a value beyond the double range is kept (and the status is 1).
    ExactInequality row;
    Refusal refusal; ///< why, when the status is not 0
};

ExactInequalityReading ReadExactInequality(std::string_view text);

/// The same reading of a text the parse normalisation has been run on already, or that is
/// made of whole pieces of such a text joined at relation signs (the shorthand's rows): the
/// normalisation would change nothing, so it is not run again.
ExactInequalityReading ReadNormalisedInequality(std::string normalised);

/// The objective z = a·x + b·y + constant, read from the objective text as typed.
struct ExactObjectiveParse {
    int status = 0; ///< 0 accepted; anything else means "目标函数错误!"
    Refusal refusal; ///< why, when the status is not 0
    mpq_class a;
    mpq_class b;
    mpq_class constant;
};

/// Accepts exactly the texts that are an affine form with a or b not zero and no relation
/// sign of their own ("2x+y", "2x+y+3"), also written with its name in front ("z=2x+y",
/// "Z＝2x+y"); refuses "1/x+y", "x+y=5", "3", malformed text.
ExactObjectiveParse ParseExactObjective(std::string_view objectiveText);

/// The objective without a leading "z=" (z or Z, ASCII or full width, "=" or "＝", blanks
/// around them): "z=2x+y" gives "2x+y"; any other text is returned as it is.
std::string_view ObjectiveBody(std::string_view objectiveText);
