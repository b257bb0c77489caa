/*
 * Turns exact rationals into display text, a short fraction where one fits and otherwise a rounded
 * decimal made from the nearest double.
 */
#include "optimise/fraction_text.h"

#include "optimise/exact_adapter.h"
#include "optimise/result_text.h"

namespace {
std::size_t Digits(const mpz_class& n) {
    // The sign is no digit; mpz's size in base 10 may overshoot by one, so count the text.
    return mpz_class(abs(n)).get_str().size();
}
} // namespace

std::optional<std::string> FractionText(const mpq_class& value) {
    mpq_class q = value;
    // GMP does not reduce a quotient set from separate parts; unreduced, 4/2 would miss the
    // whole-number test below.
    q.canonicalize();
    const mpz_class& num = q.get_num();
    const mpz_class& den = q.get_den();
    // Checked after reduction, so 2000000/4000000 passes as 1/2, but before the whole-number case,
    // so 1234567 gives nothing.
    if (Digits(num) > kMaxFractionDigits || Digits(den) > kMaxFractionDigits)
        return {};
    if (den == 1)
        return num.get_str();
    return JoinTexts({num.get_str(), "/", den.get_str()});
}

std::string FractionOr(const mpq_class& value, std::string_view decimalText) {
    if (std::optional<std::string> fraction = FractionText(value))
        return *std::move(fraction);
    return std::string(decimalText);
}

std::string ExactValueText(const mpq_class& value, int decimalFactor) {
    // The decimal text is built before the call, even when the fraction wins.
    return FractionOr(value, RoundedText(NearestDoubleOf(value), decimalFactor));
}

std::string DisplayedValueText(const mpq_class& value, int decimalFactor, bool fractions) {
    return fractions ? ExactValueText(value, decimalFactor)
                     : RoundedText(NearestDoubleOf(value), decimalFactor);
}

std::string DisplayedPairText(const ExactPoint& point, int decimalFactor, bool fractions) {
    // Each coordinate falls back on its own, so a pair can mix fraction and decimal.
    return JoinTexts({"(", DisplayedValueText(point.x, decimalFactor, fractions), ",",
                      DisplayedValueText(point.y, decimalFactor, fractions), ")"});
}
