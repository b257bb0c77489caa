#pragma once
// The kinds of exercise a worksheet holds, by the answer each asks for, and the reader of the
// list the command line's --kinds gives ("real,edge,ray" or "all").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ExerciseKind {
    Real,     ///< a linear objective with its minimum and maximum at one corner each
    Integer,  ///< whole-number optima ("x,y∈N") away from the rounded real optimum
    Edge,     ///< an optimum along a whole edge
    Ray,      ///< an unbounded region: one optimum along a ray, the other missing
    Strict,   ///< strict rows around the maximum's corner: approached, not attained
    Slope,    ///< z = (y − q)/(x − p)
    Distance, ///< z = (x − p)² + (y − q)²
    Abs,      ///< z = |a·x + b·y + c|
    Parameter,///< z = a·x + y with a parameter, answered for every value of it
    Area,     ///< the region's area
    Points,   ///< the region's whole-number points
};

/// Every kind, in the order a worksheet takes them in turn.
inline constexpr ExerciseKind kEveryExerciseKind[] = {
    ExerciseKind::Real,     ExerciseKind::Integer, ExerciseKind::Edge,      ExerciseKind::Ray,
    ExerciseKind::Strict,   ExerciseKind::Slope,   ExerciseKind::Distance,  ExerciseKind::Abs,
    ExerciseKind::Parameter, ExerciseKind::Area,   ExerciseKind::Points};

/// "real", "integer", "edge", "ray", "strict", "slope", "distance", "abs", "param", "area",
/// "points": the names --kinds takes.
std::string_view ExerciseKindName(ExerciseKind kind);

struct ExerciseKindsReading {
    std::vector<ExerciseKind> kinds; ///< in the order given, each once
    std::string error;               ///< why the list was refused; empty when read
    bool ok() const { return error.empty(); }
};

/// Reads a comma-separated list of kind names, or "all" for every kind. Refused: an empty
/// list or item, an unknown name (the message lists the names), a name given twice.
ExerciseKindsReading ReadExerciseKinds(std::string_view text);
