#pragma once
// A stated answer's verdict as the reports write it (optimise/answer_check.h judges it): the
// sentences in the display's decimals, the points exact.

#include <array>
#include <optional>
#include <string>
#include <vector>

struct CheckReasonAnswer {
    std::string name;     ///< "outside_region", "not_optimal", … (CheckReasonName)
    std::string side;     ///< "max" or "min": the stated optimum it is about
    std::string sentence; ///< the Chinese sentence (CheckReasonSentence)
    std::optional<std::array<std::string, 2>> point; ///< the point at fault, exact
    /// outside_region: the broken row's index in the constraint list and its text.
    std::optional<std::size_t> rowIndex;
    std::string rowText;
    /// not_optimal, asked for with a hint: a better point of the region, exact.
    std::optional<std::array<std::string, 2>> better;

    friend bool operator==(const CheckReasonAnswer&, const CheckReasonAnswer&) = default;
};

struct CheckAnswerReport {
    bool right = false;
    std::string verdict; ///< "答案正确。" or "答案不正确。"
    std::vector<CheckReasonAnswer> reasons;

    friend bool operator==(const CheckAnswerReport&, const CheckAnswerReport&) = default;
};
