#pragma once
// A condition on the parameter's values as `--when` and the discussion window ask it:
// "nonempty", "bounded", "triangle", "quadrilateral", "shape=N", "max=V", "min=V", "area=V",
// "max-infinite", "min-infinite", "max-at=(X,Y)", "min-at=(X,Y)", "max-only-at=(X,Y)",
// "min-only-at=(X,Y)". Numbers are read as in a row ("1/2", "0.5", "-3"); blanks, capitals and
// what a Chinese input method types (full-width letters, digits, signs, "，") are read too.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

struct ParameterCondition {
    enum class Kind {
        Nonempty,
        Bounded,
        CornerCount, ///< a polygon of `corners` corners ("triangle": 3)
        MaxValue,   ///< the maximum exists and equals value
        MinValue,
        Area,       ///< the region's area equals value (bounded, or 0 for a point or segment)
        MaxInfinite, ///< the maximum is reached at infinitely many points
        MinInfinite,
        MaxAt,      ///< the maximum is reached at (x, y)
        MinAt,
        MaxOnlyAt,  ///< ... and only there
        MinOnlyAt,
    };
    Kind kind = Kind::Nonempty;
    mpq_class value;   ///< MaxValue, MinValue, Area
    mpq_class x, y;    ///< the At kinds
    int corners = 0;   ///< CornerCount
};

struct ParameterConditionReading {
    std::optional<ParameterCondition> condition;
    std::string reason; ///< otherwise why not, in words
};

ParameterConditionReading ReadParameterCondition(std::string_view text);
