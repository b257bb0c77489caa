#pragma once
// For which values of the parameter a condition holds (model/parameter_condition.h), solved
// exactly on each piece of the discussion (parametric_region.h): a condition on the shape or
// on whether an optimum spreads holds on whole pieces; one on a value (the maximum, the
// minimum, the area) is an equation between rational functions of t, whose roots inside the
// piece are found exactly (rational ones by the rational root test, quadratic ones as
// p+q√r); "the maximum is reached at P" is "P lies in the region and z(P) equals the
// maximum", an equation and inequalities affine in t.

#include "model/parameter_condition.h"
#include "optimise/parametric_region.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An interval of values, or one value (from == to, both closed).
struct ParameterInterval {
    std::optional<RealRoot> from, to; ///< nothing: unbounded that side
    bool closedFrom = false, closedTo = false;
};

struct ConditionValues {
    std::vector<ParameterInterval> values; ///< increasing, apart
    std::optional<std::string> refusal;    ///< why the values cannot be given exactly
};

ConditionValues SolveCondition(const ParametricProblem& problem, const Discussion& discussion,
                               const ParameterCondition& condition);

/// The answer as the reports write it.
struct ConditionAnswer {
    std::string condition; ///< as typed
    struct Interval {
        std::optional<std::string> from, to;
        std::array<bool, 2> closed{};
        friend bool operator==(const Interval&, const Interval&) = default;
    };
    std::vector<Interval> values;
    std::string text; ///< "a=2或a=-1", "5≤a<7", "不存在这样的 a"; or why there is no answer

    friend bool operator==(const ConditionAnswer&, const ConditionAnswer&) = default;
};

ConditionAnswer AnswerCondition(const ConditionValues& values, std::string_view conditionText,
                                char letter);
