/*
 * Puts the set of optimal points into Chinese text for the report. FaceText chooses the wording by
 * the kind of face and returns an empty string when there is no optimum or just a single point;
 * FaceSentence passes that on and puts the introduction only before the kinds that need it. Points
 * are written through the display settings, while line equations are checked so that their
 * constant is never rounded.
 */
#include "optimise/optimum_face_text.h"

#include "optimise/fraction_text.h"
#include "optimise/result_text.h"

namespace {
constexpr std::string_view kSolutionIntro = "其解为";
constexpr std::string_view kListSeparator = "，";
constexpr std::string_view kEllipsis = "…";
/// A bounded run this short is written out in full.
constexpr unsigned long kRunWrittenInFull = 4;

std::string Pair(const ExactPoint& p, DisplayFactors display) {
    return DisplayedPairText(p, display.decimalFactor, display.fractions);
}

ExactPoint Stepped(const LatticeRun& run, long k) {
    // A negative k steps back before the first point, which runs going both ways use.
    return {run.first.x + run.step.x * k, run.first.y + run.step.y * k};
}

/// The constant as the display writes it, when that text is exact.
std::optional<std::string> ExactConstantText(const mpq_class& c, DisplayFactors display) {
    if (display.fractions)
        return FractionText(c);
    // The decimals are exact only if scaling leaves a whole number: with factor 100, 5/4 gives 125
    // and passes, but 1/3 gives 100/3 and yields nothing. This needs c in lowest terms.
    const mpq_class scaled = c * display.decimalFactor;
    if (scaled.get_den() != 1)
        return std::nullopt;
    return DisplayedValueText(c, display.decimalFactor, false);
}

/// "2x", "-x", "+y", "-3y"; empty for a zero coefficient.
std::string Term(const mpz_class& k, std::string_view letter, bool leading) {
    if (k == 0)
        return {};
    std::string sign = k < 0 ? "-" : (leading ? "" : "+");
    const mpz_class size = abs(k);
    return JoinTexts({sign, size == 1 ? std::string() : size.get_str(), letter});
}

std::string Equation(const mpz_class& a, const mpz_class& b, std::string_view constant) {
    // If x drops out, the y term leads and loses its plus sign: a = 0, b = 1 gives "y=…", while a
    // = 2, b = 1 gives "2x+y=…".
    const std::string x = Term(a, "x", true);
    return JoinTexts({x, Term(b, "y", x.empty()), "=", constant});
}

std::string SegmentText(const ExactOptimum& o, DisplayFactors display) {
    const std::string first = Pair(o.ends[0], display), second = Pair(o.ends[1], display);
    std::string text = JoinTexts({"连接点", first, "和点", second, "之间线段上的所有点"});
    // If just one end is reached, the note names the other one, which is left out.
    const bool firstIn = o.endReached[0], secondIn = o.endReached[1];
    if (!firstIn && !secondIn)
        text += "（不含两个端点）";
    else if (!firstIn || !secondIn)
        text += JoinTexts({"（不含点", firstIn ? second : first, "）"});
    return text;
}

std::string RayText(const ExactOptimum& o, DisplayFactors display) {
    return JoinTexts({"以点", Pair(o.ends[0], display), "为端点的射线上的所有点",
                      o.endReached[0] ? "" : "（不含端点）", "，射线的方向为",
                      DirectionText(o.direction)});
}

std::string LatticeText(const ExactOptimum& o, DisplayFactors display) {
    const LatticeRun& run = o.run;
    // On a lattice of tenths or hundredths the points are no whole numbers.
    const std::string_view solutions = display.precisionFactor == 1 ? "最优整数解" : "最优解";
    std::string text;
    // A run without a count is infinite and is described further down.
    if (run.count) {
        const mpz_class& count = *run.count;
        text = JoinTexts({"共", count.get_str(), "个", solutions, "："});
        if (count <= kRunWrittenInFull) {
            // The count is at most 4 here, so converting it to long loses nothing.
            for (long k = 0; k < count.get_si(); ++k) {
                if (k > 0)
                    text += kListSeparator;
                text += Pair(Stepped(run, k), display);
            }
            return text;
        }
        // The count may exceed a long, so the last point is computed with exact numbers instead of
        // Stepped. Ten points from (0, 9) in steps of (1, −1) end at (9, 0), since the last index
        // is 9.
        const mpq_class lastK(count - 1);
        const ExactPoint last{run.first.x + run.step.x * lastK, run.first.y + run.step.y * lastK};
        return JoinTexts({text, Pair(run.first, display), kListSeparator,
                          Pair(Stepped(run, 1), display), kListSeparator, kEllipsis, kListSeparator,
                          Pair(last, display)});
    }
    text = JoinTexts({"有无穷多个", solutions, "，例如"});
    const std::string step = Pair(run.step, display);
    // With no end on either side, the first point is only a sample, shown between its two
    // neighbours; a run with a start shows its first three points instead.
    if (run.bothWays)
        return JoinTexts({text, kEllipsis, kListSeparator, Pair(Stepped(run, -1), display),
                          kListSeparator, Pair(run.first, display), kListSeparator,
                          Pair(Stepped(run, 1), display), kListSeparator, kEllipsis,
                          "，相邻两个相差", step, "，向两边无限延续"});
    return JoinTexts({text, Pair(run.first, display), kListSeparator,
                      Pair(Stepped(run, 1), display), kListSeparator,
                      Pair(Stepped(run, 2), display), kListSeparator, kEllipsis, "，相邻两个相差",
                      step, "，从点", Pair(run.first, display), "起无限延续"});
}
} // namespace

std::string DirectionText(const ExactPoint& d) {
    // Scales the direction to coprime whole numbers and keeps its signs, since they tell which way
    // the ray goes: (1/2, −3/4) becomes (2,-3).
    mpz_class scale;
    mpz_lcm(scale.get_mpz_t(), mpq_class(d.x).get_den_mpz_t(), mpq_class(d.y).get_den_mpz_t());
    mpz_class x = mpq_class(d.x * scale).get_num();
    mpz_class y = mpq_class(d.y * scale).get_num();
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    // The gcd is 0 only for the zero vector, which is written as it is rather than divided by
    // zero.
    if (common != 0) {
        x /= common;
        y /= common;
    }
    return JoinTexts({"(", x.get_str(), ",", y.get_str(), ")"});
}

std::string LineEquationText(const ExactLine& line, DisplayFactors display) {
    // Lowest terms are needed both for the exactness test and for the denominator used below.
    mpq_class c = line.c;
    c.canonicalize();
    // Only the numerators are taken, so a and b must already be whole, as LineOf makes them.
    const mpz_class a = mpq_class(line.a).get_num(), b = mpq_class(line.b).get_num();
    if (const std::optional<std::string> constant = ExactConstantText(c, display))
        return Equation(a, b, *constant);
    // The display cannot write the constant exactly, so the whole equation is multiplied by its
    // denominator: x + 2y = 1/3 becomes 3x+6y=1.
    const mpz_class& d = c.get_den();
    return Equation(a * d, b * d, c.get_num().get_str());
}

std::string FaceText(const ExactOptimum& optimum, DisplayFactors display) {
    if (!optimum.exists)
        return {};
    switch (optimum.face) {
    case OptimumFace::Point:
        return {};
    case OptimumFace::Segment:
        return SegmentText(optimum, display);
    case OptimumFace::Ray:
        return RayText(optimum, display);
    case OptimumFace::Line:
        return JoinTexts({"直线 ", LineEquationText(optimum.line, display), " 上的所有点"});
    case OptimumFace::Lattice:
        return LatticeText(optimum, display);
    }
    return {};
}

bool FaceTextFollowsSolutionIntro(OptimumFace face) {
    // Lattice text already opens with its own count or "infinitely many" phrase, and a point has
    // no text to introduce.
    return face == OptimumFace::Segment || face == OptimumFace::Ray || face == OptimumFace::Line;
}

std::string FaceSentence(const ExactOptimum& optimum, DisplayFactors display) {
    std::string text = FaceText(optimum, display);
    if (text.empty() || !FaceTextFollowsSolutionIntro(optimum.face))
        return text;
    return JoinTexts({kSolutionIntro, text});
}

std::string OpenBoundSentence(const OpenBound& bound, DisplayFactors display) {
    // Only the boundary line goes through the exactness check; the bound itself is written as the
    // display writes values.
    return JoinTexts({"Z 可无限接近 ",
                      DisplayedValueText(bound.value, display.decimalFactor, display.fractions),
                      "，但取不到（边界 ", LineEquationText(bound.boundary, display), " 为虚线）"});
}
