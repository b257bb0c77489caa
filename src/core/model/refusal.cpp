/*
 * Puts into Chinese words why a typed constraint or objective is refused. Each of the two message
 * builders starts from a fixed opening and lets WithReason append the text of RefusalReasonText,
 * which passes faults inside an expression on to ExpressionFaultText. SideRefusal makes the record
 * they read from a failed parse. The functions share no state.
 */
#include "model/refusal.h"

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "“";
    out += text;
    out += "”";
    return out;
}

// Where the detail is tested, the sentence also works without it: an out-of-range number is named
// if known and otherwise reported in general. UnknownSymbol and NotLinear quote the detail
// untested, so those faults need one set.
std::string ExpressionFaultText(ExpressionFault fault, std::string_view detail) {
    switch (fault) {
    case ExpressionFault::Empty:
        return "不等号的一边是空的";
    case ExpressionFault::MissingOperand:
        return "运算符号或括号后缺少数或字母";
    case ExpressionFault::MissingOperator:
        return detail.empty() ? "两个数或字母之间缺少运算符号"
                              : Quoted(detail) + "中两个数或字母之间缺少运算符号";
    case ExpressionFault::UnknownSymbol:
        return "含有不认识的字母或符号" + Quoted(detail) + "，只能用x和y";
    case ExpressionFault::UnbalancedBrackets:
        return "括号不配对";
    case ExpressionFault::NotLinear:
        return "含有不是一次的项" + Quoted(detail);
    case ExpressionFault::OutOfRange:
        return detail.empty() ? "数值超出范围" : "数" + Quoted(detail) + "超出范围";
    case ExpressionFault::DivisionByZero:
        return "除数为零";
    // These two share the general wording after the switch. Having no default label lets a
    // compiler point out a new fault that has no case.
    case ExpressionFault::Malformed:
    case ExpressionFault::None:
        break;
    }
    return detail.empty() ? "写法有误" : "符号" + Quoted(detail) + "用法有误";
}

} // namespace

// Meant for a parse that failed; nothing here tests that. The kind is Side whatever the fault, and
// with fault None the text would be only the general wording.
Refusal SideRefusal(const AffineParse& parse) {
    return {Refusal::Kind::Side, parse.fault, parse.faultDetail};
}

// The text carries no closing full stop, and Kind::None gives an empty one, which WithReason takes
// as nothing to add.
std::string RefusalReasonText(const Refusal& refusal) {
    switch (refusal.kind) {
    case Refusal::Kind::None:
        return {};
    case Refusal::Kind::NotUtf8:
        return "含有无法识别的文字编码";
    case Refusal::Kind::NoRelation:
        return "缺少不等号（<、>、≤、≥）或等号";
    case Refusal::Kind::MixedRelations:
        return "含有两个关系符号，又不是连写的不等式（如0≤x≤3）";
    case Refusal::Kind::NoVariable:
        return "不含x和y";
    case Refusal::Kind::Side:
        return ExpressionFaultText(refusal.fault, refusal.detail);
    case Refusal::Kind::ObjectiveRelation:
        return "目标函数中不能有不等号或等号（可写作z=2x+y）";
    case Refusal::Kind::ObjectiveForm:
        if (refusal.fault != ExpressionFault::None)
            return ExpressionFaultText(refusal.fault, refusal.detail);
        return "不是能求解的目标函数";
    }
    return {};
}

namespace {
// Ends with its own full stop because it is appended after WithReason has finished.
constexpr std::string_view kObjectiveFormsText =
    "目标函数可以是ax+by+c、(y-b)/(x-a)、(x-a)²+(y-b)²、√((x-a)²+(y-b)²)或|ax+by+c|。";

std::string WithReason(std::string message, const Refusal& refusal) {
    const std::string reason = RefusalReasonText(refusal);
    if (!reason.empty()) {
        message += reason;
        message += "。";
    }
    return message;
}
} // namespace

// For "x+y" without a relation sign this gives “二元一次不等式x+y错误!缺少不等号（<、>、≤、≥）或等号。”.
std::string ConstraintRefusalMessage(std::string_view cleaned, const Refusal& refusal) {
    std::string message = "二元一次不等式";
    message += cleaned;
    message += "错误!";
    return WithReason(std::move(message), refusal);
}

std::string ObjectiveRefusalMessage(const Refusal& refusal) {
    // The objective has no sides: an empty one is simply missing ("z=").
    if (refusal.kind == Refusal::Kind::Side && refusal.fault == ExpressionFault::Empty)
        return "目标函数错误!目标函数是空的。";
    std::string message = WithReason("目标函数错误!", refusal);
    if (refusal.kind == Refusal::Kind::ObjectiveForm)
        message += kObjectiveFormsText;
    return message;
}
