#pragma once
// The kinds of objective a school exercise asks about, and the one place that tells them
// apart in what the shared expression reader reads (objective_reading.h). Everything that
// depends on the kind (solve, report, drawing) switches on ParsedObjective::kind.
//
//   linear    z = a·x + b·y + c                       ("截距型")
//   slope     z = k·(y − q)/(x − p) + c               ("斜率型"), from (c'y + d)/(e x + f)
//   distance  z = (x − p)² + (y − q)² + c, or √((x − p)² + (y − q)²)   ("距离型")
//   abs       z = |a·x + b·y + c|                     ("绝对值型")

#include "model/refusal.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

enum class ObjectiveKind { Linear, Slope, Distance, Abs };

/// "linear", "slope", "distance", "abs": the names the JSON report and the problem files use.
std::string_view ObjectiveKindName(ObjectiveKind kind);

struct ParsedObjective {
    int status = 0;  ///< 0 accepted; anything else means "目标函数错误!"
    Refusal refusal; ///< why, when the status is not 0
    ObjectiveKind kind = ObjectiveKind::Linear;
    /// Linear: z = a·x + b·y + constant. Abs: z = |a·x + b·y + constant|.
    mpq_class a;
    mpq_class b;
    mpq_class constant;
    /// Slope and distance: the fixed point (p, q).
    mpq_class p;
    mpq_class q;
    /// Slope: z = factor·(y − q)/(x − p) + constant, factor not zero.
    mpq_class factor;
    /// Distance: z = √((x − p)² + (y − q)²) (constant 0) instead of the square + constant.
    bool root = false;

    /// The value at a point where it is defined (slope: x ≠ p); distance with root: the
    /// square of the value.
    mpq_class RationalValue(const mpq_class& x, const mpq_class& y) const;
    /// The value at a point of the plot, in doubles (distance with a root: the root itself);
    /// nothing where the slope is undefined.
    std::optional<double> ValueAt(double x, double y) const;
};

/// Reads an objective as typed (with or without "z="). Linear texts are read exactly as
/// ParseExactObjective reads them; a text in x and y that is none of the four kinds is refused
/// with the accepted forms named; brackets, bars and roots nested too deeply are refused as
/// brackets nested too deeply in a row are; any other refusal names what the linear reading
/// found at fault.
ParsedObjective ParseObjective(std::string_view objectiveText);
