#pragma once
// Exact values as a textbook writes them: "23/2", "-5/2", "3". A fraction with a long
// numerator or denominator helps no student; such a value falls back to its decimal text.

#include "optimise/exact_solver.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Most digits a numerator or a denominator may have in a fraction text.
inline constexpr std::size_t kMaxFractionDigits = 6;

/// The value in lowest terms with the sign in front and a whole number plain; nothing when
/// the numerator or the denominator has more than kMaxFractionDigits digits.
std::optional<std::string> FractionText(const mpq_class& value);

/// FractionText, or else `decimalText`.
std::string FractionOr(const mpq_class& value, std::string_view decimalText);

/// FractionText, or else the value rounded to the decimal places (RoundedText).
std::string ExactValueText(const mpq_class& value, int decimalFactor);

/// A value in the current display: the fraction when `fractions` is set (or the decimal
/// text when it is too long), else the decimal text rounded to the decimal places.
std::string DisplayedValueText(const mpq_class& value, int decimalFactor, bool fractions);

/// "(x,y)" of a world point, each coordinate as by DisplayedValueText.
std::string DisplayedPairText(const ExactPoint& point, int decimalFactor, bool fractions);
