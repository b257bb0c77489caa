/*
 * Writes a rational value in place of a parameter's letter and reads the result as an affine form.
 * Products are made explicit during the substitution, while it is still known where the letter
 * stood.
 */
#include "model/parameter_substitution.h"

#include "model/parse_normalisation.h"

#include <cctype>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool EndsOperand(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ')' || IsLetter(c);
}

bool StartsOperand(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '(' || IsLetter(c);
}

} // namespace

std::string SubstitutedText(std::string_view normalised, char letter, const mpq_class& value) {
    mpq_class canonical = value;
    canonical.canonicalize();
    // The brackets hold a sign or fraction together: 2/a at 1/2 becomes 2/(1/2), not 2/1/2.
    const std::string valueText = "(" + canonical.get_str() + ")";
    std::string out;
    for (std::size_t i = 0; i < normalised.size(); ++i) {
        const char c = normalised[i];
        if (c == letter) {
            if (!out.empty() && EndsOperand(out.back()))
                out += '*';
            out += valueText;
            // For aa at 3 the star is written here, so the second letter finds '*' before it and
            // adds none: (3)*(3).
            if (i + 1 < normalised.size() && StartsOperand(normalised[i + 1]))
                out += '*';
            continue;
        }
        // Covers brackets the letter does not touch: 2(x+1)x becomes 2*(x+1)*x.
        if (!out.empty() && ((out.back() == ')' && (IsLetter(c) || c == '(')) ||
                             (c == '(' && std::isdigit(static_cast<unsigned char>(out.back())))))
            out += '*';
        out += c;
    }
    return out;
}

std::optional<AffineForm> AffineFormAt(std::string_view normalised, char letter,
                                       const mpq_class& value) {
    const std::string text = ExpandImplicitProducts(SubstitutedText(normalised, letter, value));
    AffineParse parse = ParseAffineForm(text);
    if (parse.code != kEvalOk)
        return std::nullopt;
    return std::move(parse.form);
}
