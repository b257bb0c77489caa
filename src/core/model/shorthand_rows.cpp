#include "model/shorthand_rows.h"

#include "model/parse_normalisation.h"
#include "model/text_replace.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The separators of a list: ASCII comma, full-width comma, ideographic comma.
constexpr std::array<std::string_view, 3> kListSeparators{",", "\uFF0C", "\u3001"};

struct SignAt {
    std::size_t at = 0;
    std::string_view sign;
};

/// Every relation sign of `text`, left to right.
std::vector<SignAt> SignsOf(std::string_view text) {
    std::vector<SignAt> out;
    for (std::size_t i = 0; i < text.size();) {
        bool found = false;
        for (std::string_view sign : kRelationSigns)
            if (text.substr(i, sign.size()) == sign) {
                out.push_back({i, sign});
                i += sign.size();
                found = true;
                break;
            }
        if (!found)
            ++i;
    }
    return out;
}

/// +1 for "<" and "≤", -1 for ">" and "≥", 0 for "=".
int Direction(std::string_view sign) {
    if (sign == "<" || sign == "\u2264")
        return 1;
    if (sign == ">" || sign == "\u2265")
        return -1;
    return 0;
}

std::string_view Reversed(std::string_view sign) {
    if (sign == "<")
        return ">";
    if (sign == ">")
        return "<";
    if (sign == "\u2264")
        return "\u2265";
    if (sign == "\u2265")
        return "\u2264";
    return sign;
}

bool HasVariable(std::string_view text) {
    return Contains(text, "x") || Contains(text, "y");
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::optional<std::size_t> separator;
        for (std::string_view s : kListSeparators)
            if (text.substr(i, s.size()) == s)
                separator = s.size();
        if (!separator) {
            ++i;
            continue;
        }
        items.push_back(text.substr(from, i - from));
        i += *separator;
        from = i;
    }
    items.push_back(text.substr(from));
    return items;
}

/// A chain "a S b S c …" with every sign pointing the same way, as its links; nothing when
/// the text is no such chain (one sign, or signs of different ways, or "=").
std::optional<std::vector<std::string>> ChainLinks(std::string_view text) {
    const std::vector<SignAt> signs = SignsOf(text);
    if (signs.size() < 2)
        return std::nullopt;
    const int way = Direction(signs.front().sign);
    for (const SignAt& s : signs)
        if (way == 0 || Direction(s.sign) != way)
            return std::nullopt;
    std::vector<std::string_view> terms;
    std::size_t from = 0;
    for (const SignAt& s : signs) {
        terms.push_back(text.substr(from, s.at - from));
        from = s.at + s.sign.size();
    }
    terms.push_back(text.substr(from));
    std::vector<std::string> links;
    for (std::size_t i = 0; i + 1 < terms.size(); ++i) {
        const std::string_view left = terms[i], right = terms[i + 1];
        const std::string_view sign = signs[i].sign;
        // The first link of "0≤x≤3" reads "x≥0", as a student would write it alone.
        if (i == 0 && !HasVariable(left) && HasVariable(right))
            links.push_back(std::string(right) + std::string(Reversed(sign)) + std::string(left));
        else
            links.push_back(std::string(left) + std::string(sign) + std::string(right));
    }
    return links;
}

/// No list separator and at most one relation sign: the text is its one piece.
bool IsOnePiece(std::string_view text) {
    for (std::string_view s : kListSeparators)
        if (Contains(text, s))
            return false;
    int signs = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const auto sign = std::find_if(std::begin(kRelationSigns), std::end(kRelationSigns),
                                       [&](std::string_view s) { return rest.starts_with(s); });
        if (sign == std::end(kRelationSigns)) {
            ++i;
            continue;
        }
        if (++signs > 1)
            return false;
        i += sign->size();
    }
    return true;
}

} // namespace

std::vector<std::string> SplitShorthand(std::string_view normalised) {
    if (IsOnePiece(normalised))
        return {std::string(normalised)};
    std::vector<std::string_view> items = SplitList(normalised);
    // "x,y≥0": an item without a sign shares the relation of the next item that has one.
    std::vector<std::string> inequalities;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string item(items[i]);
        if (items.size() > 1 && !item.empty() && SignsOf(item).empty()) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const std::vector<SignAt> signs = SignsOf(items[j]);
                if (signs.empty())
                    continue;
                if (signs.size() == 1)
                    item += items[j].substr(signs.front().at);
                break;
            }
        }
        if (item.empty() && items.size() > 1)
            continue; // "x≥0,": a trailing separator
        inequalities.push_back(std::move(item));
    }
    std::vector<std::string> pieces;
    for (std::string& inequality : inequalities) {
        if (std::optional<std::vector<std::string>> links = ChainLinks(inequality))
            for (std::string& link : *links)
                pieces.push_back(std::move(link));
        else
            pieces.push_back(std::move(inequality));
    }
    return pieces;
}
