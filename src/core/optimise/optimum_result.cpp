/*
 * Picks a verdict from both flags; string literals keep the returned view valid.
 */
#include "optimise/optimum_result.h"

std::string_view ResultSentence(bool hasMinimum, bool hasMaximum) {
    if (hasMinimum && hasMaximum)
        return "有最小值和最大值";
    if (hasMinimum)
        return "有最小值,没有最大值";
    if (hasMaximum)
        return "有最大值,没有最小值";
    return "没有最小值和最大值";
}
