/*
 * Builds equations from exact rationals. LinearText joins signed terms, IntegerLineOf clears the
 * denominators of a line's coefficients, and the equation writers chain the two so that
 * proportional rows with a positive ratio read alike.
 */
#include "optimise/equation_text.h"

#include "optimise/exact_adapter.h"
#include "optimise/result_text.h"

namespace {
/// One term with its sign: "+3x/2", "-y", "+x". `first` drops a leading "+".
std::string TermText(const mpq_class& coefficient, std::string_view name, bool first) {
    mpq_class k = coefficient;
    k.canonicalize();
    std::string sign = sgn(k) < 0 ? "-" : (first ? "" : "+");
    const mpz_class num = abs(k.get_num());
    const mpz_class& den = k.get_den();
    // A 1 is dropped only before a name; a constant has an empty name and must still show its
    // digit.
    std::string body =
        num == 1 && !name.empty() ? std::string(name) : JoinTexts({num.get_str(), name});
    if (den != 1)
        body = JoinTexts({body, "/", den.get_str()});
    return sign + body;
}
} // namespace

std::string Exact(const mpq_class& value) {
    return ExactText(value);
}

std::string LinearText(const std::vector<std::pair<mpq_class, std::string>>& terms,
                       const mpq_class& constant) {
    std::string text;
    for (const auto& [coefficient, name] : terms) {
        if (sgn(coefficient) == 0)
            continue;
        text += TermText(coefficient, name, text.empty());
    }
    // A zero constant is written only when no term came before it, so the text is never empty.
    if (sgn(constant) != 0 || text.empty())
        text += TermText(constant, "", text.empty());
    return text;
}

IntegerLine IntegerLineOf(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    mpz_class scale;
    // Only a and b have to become whole; c may stay a fraction. For x/2+y=1 the scale is 2, giving
    // x+2y=2.
    mpz_lcm(scale.get_mpz_t(), a.get_den_mpz_t(), b.get_den_mpz_t());
    IntegerLine line{mpq_class(a * scale).get_num(), mpq_class(b * scale).get_num(), c * scale};
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), line.a.get_mpz_t(), line.b.get_mpz_t());
    // Takes 2x+4y=3 to x+2y=3/2. With a and b both zero the gcd is 0, and this test also prevents
    // a division by zero.
    if (common > 1) {
        line.a /= common;
        line.b /= common;
        line.c /= common;
    }
    line.c.canonicalize();
    return line;
}

std::string LineEquationText(const IntegerLine& line) {
    return JoinTexts(
        {LinearText({{mpq_class(line.a), "x"}, {mpq_class(line.b), "y"}}), "=", Exact(line.c)});
}

std::string BoundaryEquationText(const ExactInequality& row) {
    return LineEquationText(IntegerLineOf(row.A, row.B, row.C));
}

std::string FactorText(const mpq_class& value) {
    const std::string text = Exact(value);
    return sgn(value) < 0 || text.find('/') != std::string::npos ? JoinTexts({"(", text, ")"})
                                                                 : text;
}
