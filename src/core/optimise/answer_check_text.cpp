// The names, sentences and report of a stated answer's verdict: what the student reads and
// what a script reads, beside the judgement in answer_check.cpp.

#include "optimise/answer_check.h"

#include "optimise/exact_adapter.h"
#include "optimise/fraction_text.h"
#include "optimise/result_text.h"

// The returned views point at string literals, so they stay valid after the call. Scripts match on
// these words, so renaming one changes the output format even where the sentence beside it stays
// the same. A new enumerator needs a case here and another in CheckReasonSentence.
std::string_view CheckReasonName(CheckReasonKind kind) {
    switch (kind) {
    case CheckReasonKind::OutsideRegion:
        return "outside_region";
    case CheckReasonKind::NotWhole:
        return "not_whole";
    case CheckReasonKind::UndefinedAt:
        return "undefined_at_point";
    case CheckReasonKind::ValueMismatch:
        return "value_mismatch";
    case CheckReasonKind::WrongValue:
        return "wrong_value";
    case CheckReasonKind::NotOptimal:
        return "not_optimal";
    case CheckReasonKind::NotAllPoints:
        return "not_all_points";
    case CheckReasonKind::BoundNotReached:
        return "bound_not_reached";
    case CheckReasonKind::HasOptimum:
        return "has_optimum";
    case CheckReasonKind::NoOptimum:
        return "no_optimum";
    case CheckReasonKind::Undecided:
        return "undecided";
    }
    // Reached only by a value outside the listed enumerators, since each case above returns.
    return "";
}

// Starts with the side and a full-width colon, then adds the one sentence of the kind. WrongValue
// on the maximum gives "最大值：所给的值不是 z 的最大值。". A kind without a case would leave the bare prefix.
std::string CheckReasonSentence(const CheckReason& reason, bool hint, DisplayFactors factors) {
    const bool maximum = reason.side == StatedSide::Maximum;
    const std::string side = maximum ? "最大值" : "最小值";
    // Left empty when the reason has no point. The kinds whose sentence names a point rely on it
    // being set, or the text would have a gap after "点".
    const std::string point =
        reason.point ? DisplayedPairText(*reason.point, factors.decimalFactor, true) : "";
    std::string text = side + "：";
    switch (reason.kind) {
    case CheckReasonKind::OutsideRegion:
        text += JoinTexts({"点", point, "不在可行域内，不满足 ", reason.rowText, "。"});
        break;
    case CheckReasonKind::NotWhole:
        // Factor 1 speaks of whole points and factor 10 of multiples of 0.1; whatever else arrives
        // is worded as 0.01, so only 1, 10 and 100 read correctly.
        text += factors.precisionFactor == 1
                    ? JoinTexts({"点", point, "不是整点，本题求的是整数解。"})
                    : JoinTexts({"点", point, "的坐标不是 ",
                                 factors.precisionFactor == 10 ? "0.1" : "0.01", " 的整数倍。"});
        break;
    case CheckReasonKind::UndefinedAt:
        text += JoinTexts({"z 在点", point, "处没有意义（分母为 0）。"});
        break;
    case CheckReasonKind::ValueMismatch:
        text += JoinTexts({"所给的值不是 z 在点", point, "处的值。"});
        break;
    case CheckReasonKind::WrongValue:
        text += JoinTexts({"所给的值不是 z 的", side, "。"});
        break;
    case CheckReasonKind::NotOptimal:
        text += JoinTexts(
            {"点", point, "不是最优解，可行域内还有使 z ", maximum ? "更大" : "更小", "的点。"});
        // Both conditions count: without the hint the sentence only says that a better point
        // exists, and with it the point is still left out when none was recorded.
        if (hint && reason.better)
            text += JoinTexts(
                {"例如点", DisplayedPairText(*reason.better, factors.decimalFactor, true), "。"});
        break;
    case CheckReasonKind::NotAllPoints:
        text += "最优解不止所给的这些点，还有别的点也取得" + side + "。";
        break;
    case CheckReasonKind::BoundNotReached:
        text += "z 可以无限接近所给的值，但取不到。";
        break;
    case CheckReasonKind::HasOptimum:
        text += "z 有" + side + "，不能说没有。";
        break;
    case CheckReasonKind::NoOptimum:
        text += JoinTexts({"所给的值不是", side, "，z 在可行域上取不到", side, "。"});
        break;
    case CheckReasonKind::Undecided:
        text += "整数最优解无法判定，答案无法检查。";
        break;
    }
    return text;
}

std::string_view CheckVerdictSentence(const AnswerVerdict& verdict) {
    return verdict.right ? "答案正确。" : "答案不正确。";
}

// Each reason becomes one entry in the same order. The sentence carries display decimals while the
// point fields carry exact text, so the two may be written differently for the same point.
CheckAnswerReport ReportCheck(const AnswerVerdict& verdict, bool hint, DisplayFactors factors) {
    const auto exact = [](const ExactPoint& p) {
        return std::array<std::string, 2>{ExactText(p.x), ExactText(p.y)};
    };
    CheckAnswerReport report;
    report.right = verdict.right;
    report.verdict = std::string(CheckVerdictSentence(verdict));
    for (const CheckReason& reason : verdict.reasons) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // entries.
        CheckReasonAnswer& answer = report.reasons.emplace_back();
        answer.name = std::string(CheckReasonName(reason.kind));
        answer.side = reason.side == StatedSide::Maximum ? "max" : "min";
        answer.sentence = CheckReasonSentence(reason, hint, factors);
        if (reason.point)
            answer.point = exact(*reason.point);
        answer.rowIndex = reason.rowIndex;
        answer.rowText = reason.rowText;
        // The hint is tested here as well as in the sentence; dropping this test would put the
        // better point into the JSON though the sentence withholds it.
        if (hint && reason.better)
            answer.better = exact(*reason.better);
    }
    return report;
}
