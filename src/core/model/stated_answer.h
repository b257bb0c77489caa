#pragma once
// A student's own answer to an optimum problem, read from the text typed before the answer
// is shown, so that it can be judged (optimise/answer_check.h):
//
//   answer   := part { ';' part } [';']
//   part     := side '=' ( 'none' | value [ place ] )
//   side     := 'max' | 'min' | 'zmax' | 'zmin'
//   place    := 'at' point { ',' point }            one point, or several tied ones
//             | 'on' [ 'ray' | 'line' ] point '-' point
//                                                    the segment between the two points, the
//                                                    ray from the first through the second, or
//                                                    the whole line through both
//   value    := [sign] ( rational | [literal] root [ '/' literal ] )
//   root     := ( '√' | 'sqrt' ) ( literal | '(' rational ')' )       "9√13/13", "sqrt(10)"
//   rational := literal [ '/' literal ]                               "19/4", "-2.5", "1e-3"
//   point    := '(' [sign] rational ',' [sign] rational ')'
//
// Blanks may stand anywhere but inside a number; letters are read in either case; full-width
// characters, "≦" and the dashes that stand for a minus are read as the constraint parse reads them
// (model/parse_normalisation.h), and the full-width "，" "；" "、" as "," ";" ",".

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A stated value ±√square: a rational r is held as r², its sign apart, so that a root and a
/// fraction compare alike.
struct StatedValue {
    bool negative = false;
    mpq_class square;

    /// The rational itself when it is one.
    std::optional<mpq_class> Rational() const;
    /// Equal to `value`, or with `root` to √value (value ≥ 0).
    bool Equals(const mpq_class& value, bool root) const;
    friend bool operator==(const StatedValue&, const StatedValue&) = default;
};

struct StatedPoint {
    mpq_class x;
    mpq_class y;
    friend bool operator==(const StatedPoint&, const StatedPoint&) = default;
};

enum class StatedSide { Minimum, Maximum };

/// Where the stated optimum is reached.
enum class StatedPlace {
    NoOptimum, ///< "max=none"
    Anywhere,  ///< a value alone: the place is not stated
    Points,    ///< "at (..),(..)": exactly these points
    Segment,   ///< "on (..)-(..)": every point of the segment between points[0] and points[1]
    Ray,       ///< "on ray (..)-(..)": from points[0] through points[1] and on
    Line,      ///< "on line (..)-(..)": the whole line through both
};

struct StatedOptimum {
    StatedSide side = StatedSide::Maximum;
    StatedPlace place = StatedPlace::NoOptimum;
    StatedValue value; ///< not with NoOptimum
    std::vector<StatedPoint> points;
    friend bool operator==(const StatedOptimum&, const StatedOptimum&) = default;
};

/// Most points one part may list.
inline constexpr std::size_t kMaxStatedPoints = 1000;

/// Why an answer text cannot be read.
enum class AnswerTextFault {
    None,
    Empty,         ///< nothing but blanks and ";"
    NoSide,        ///< a part that starts with neither max= nor min=
    NoValue,       ///< "max=" with nothing a value can start with
    BadNumber,     ///< a number that is not one: "1..2", "3/", a number too long
    ZeroDivisor,   ///< "3/0"
    NegativeRoot,  ///< "√(-2)"
    RootInPoint,   ///< a coordinate with a root: points are rational
    BadPoint,      ///< a point that is not "(X,Y)"
    BadPlace,      ///< after the value something other than at, on or ";"
    SamePoints,    ///< a segment, ray or line through one point twice
    TooManyPoints, ///< more than kMaxStatedPoints points in a part
    RepeatedSide,  ///< max (or min) stated twice
    NotText,       ///< bytes that are not UTF-8
};

struct AnswerTextReading {
    std::vector<StatedOptimum> optima; ///< in the order stated; set when fault is None
    AnswerTextFault fault = AnswerTextFault::None;
    std::string detail; ///< the part of the text at fault, as cleaned

    bool ok() const { return fault == AnswerTextFault::None; }
};

/// Reads a whole answer ("max=19/4 at (3/2,13/4); min=none").
AnswerTextReading ReadStatedAnswer(std::string_view text);

/// Why the text was refused, in English, as the command line's option errors say it:
/// "a point is written (X,Y): '(1,2'".
std::string AnswerFaultText(const AnswerTextReading& reading);

/// The same in Chinese, as the window's messages say it: "答案无法识别!点应写成(x,y)：“(1,2”".
std::string AnswerFaultTextChinese(const AnswerTextReading& reading);
