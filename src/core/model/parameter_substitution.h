#pragma once
// A parameter's letter replaced by a value in a text the parse normalisation has been run on:
// the one way both the objective and the rows with a parameter are read at a value.

#include "model/affine_form.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

/// The normalised text with the parameter replaced by "(value)" and the products that
/// juxtaposition means written out: "(a+1)x" at 2 gives "((2)+1)*x", "2(a-1)x" gives
/// "2*((2)-1)*x".
std::string SubstitutedText(std::string_view normalised, char letter, const mpq_class& value);

/// The affine form of a normalised expression at the parameter's value; nothing when it does
/// not read as one there.
std::optional<AffineForm> AffineFormAt(std::string_view normalised, char letter,
                                       const mpq_class& value);

/// The values besides 0 and 1 at which a form read as linear in the parameter is checked to
/// stay on the line through its first two values: seven values in all rule out any
/// polynomial of degree up to six.
inline const mpq_class kLinearityChecks[] = {mpq_class(2), mpq_class(-1), mpq_class(3),
                                             mpq_class(1, 2), mpq_class(-7, 3)};
