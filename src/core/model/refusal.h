#pragma once
// Why a typed constraint or objective is refused, and the one builder of the messages that
// say so. The message keeps the first sentence students know ("二元一次不等式…错误!",
// "目标函数错误!") and adds the reason in words, naming the term, letter or number at fault.

#include "model/affine_form.h"

#include <string>
#include <string_view>

struct Refusal {
    enum class Kind {
        None,
        NotUtf8,           ///< bytes that are not text
        NoRelation,        ///< no relation sign: "x+y"
        MixedRelations,    ///< two relation signs that are no chain: "x<y>3", "x=y=1"
        NoVariable,        ///< neither x nor y is left: "x-x≤1", "3"
        Side,              ///< a side is not a linear expression: see fault
        ObjectiveRelation, ///< an objective with a relation sign of its own: "x+y=5"
        /// An objective in x and y of none of the kinds that are solved; the fault and detail,
        /// when set, name the term at fault. The message names the accepted forms.
        ObjectiveForm,
    };
    Kind kind = Kind::None;
    ExpressionFault fault = ExpressionFault::None; ///< with Kind::Side
    std::string detail;                            ///< the term, letter or number named

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

/// A refusal for a side (or the objective) that the affine reader did not accept.
Refusal SideRefusal(const AffineParse& parse);

/// The reason in words, without the leading sentence: "含有非一次项“x*x”".
std::string RefusalReasonText(const Refusal& refusal);

/// "二元一次不等式" + the entry as cleaned + "错误!" + the reason.
std::string ConstraintRefusalMessage(std::string_view cleaned, const Refusal& refusal);

/// "目标函数错误!" + the reason.
std::string ObjectiveRefusalMessage(const Refusal& refusal);
