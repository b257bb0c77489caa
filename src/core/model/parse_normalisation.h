#pragma once
// The text steps every constraint parse shares: the normalisation table, the implicit
// products and the search for the relation sign.

#include <optional>
#include <string>
#include <string_view>

/// The parse normalisation on its own: blanks and ideographic spaces removed; full-width
/// "＜＞＝" and "≦≧" to ASCII, then "<=", "=<", "=>", ">=" to "≤"/"≥" (so "＜＝" is "≤");
/// full-width digits, operators, brackets and "ＸｘＹｙＺｚ" to ASCII; every dash used as a
/// minus ("−", "–", "—", "－", …) to "-".
std::string NormaliseForParse(std::string_view text);

/// The same normalisation with every rewrite of the table run pass by pass: the reference the
/// one-scan rewrite of plain ASCII is checked against.
std::string NormaliseForParseByEveryPass(std::string_view text);

/// "2x" to "2*x" and "0.5y" to "0.5*y" (a lower-case variable right after a digit), then a
/// number, variable or ")" before "(" multiplies it: "2(x+y)" to "2*(x+y)".
std::string ExpandImplicitProducts(std::string_view text);

/// The relation signs as they are looked for: "=", "≤", "≥", "<", ">".
inline constexpr std::string_view kRelationSigns[] = {"=", "\u2264", "\u2265", "<", ">"};

/// The one kind of relation sign in `text`.
struct RelationSignSearch {
    int kinds = 0;                         ///< how many different signs occur
    std::optional<std::string_view> first; ///< the first kind found in the order above
    std::optional<std::string_view> last;  ///< the last kind found in the order above
};
RelationSignSearch FindRelationSigns(std::string_view text);
