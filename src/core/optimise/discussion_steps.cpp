/*
 * Writes a discussion as lines of text in three passes: the rows' boundary lines, then the
 * parameter values where pieces end with the reasons found there, then the corners and area of the
 * wider pieces. Reasons looks for polynomials in the parameter that have a root at the given
 * value. Rows are referred to by the label of their index, so the indices in cornerRows must
 * follow the order of the problem's rows.
 */
#include "optimise/discussion_steps.h"

#include "optimise/equation_text.h"
#include "optimise/result_text.h"

namespace {

std::string Label(std::size_t index) {
    static const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦",
                                           "⑧", "⑨", "⑩", "⑪", "⑫", "⑬", "⑭",
                                           "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
    // The circled digits stop at 20, so index 20 is written "(21)".
    if (index < std::size(kCircled))
        return kCircled[index];
    return "(" + std::to_string(index + 1) + ")";
}

/// "k" or "2k" stand before a variable as they are; a sum goes in brackets.
std::string CoefficientText(const Polynomial& p, char letter) {
    if (p.Degree() <= 0) {
        const mpq_class c = p.IsZero() ? mpq_class(0) : p.c[0];
        // The variable's name follows directly, so 1 leaves nothing and -1 only its sign: "x" and
        // "-x".
        return c == 1 ? "" : c == -1 ? "-" : Exact(c);
    }
    const std::string text = PolynomialText(p, letter);
    // The search starts at position 1 so that a leading minus does not count as a sum: "-2k" stays
    // bare, while "k+1" and "k/2" get brackets.
    return text.find_first_of("+-", 1) == std::string::npos && text.find('/') == std::string::npos
               ? text
               : "(" + text + ")";
}

std::string LineText(const ParametricRow& row, char letter) {
    std::string text;
    for (const auto& [p, name] :
         {std::pair{Polynomial::Affine(row.base.A, row.rateA), "x"},
          std::pair{Polynomial::Affine(row.base.B, row.rateB), "y"}}) {
        if (p.IsZero())
            continue;
        const std::string term = CoefficientText(p, letter) + name;
        // A term that starts with a bracket or a digit brings no sign of its own and needs the
        // plus; the first term never gets one.
        if (!text.empty() && term.front() != '-')
            text += '+';
        text += term;
    }
    // Both coefficients vanish identically, so the left side would be blank without this.
    if (text.empty())
        text = "0";
    return text + "=" + PolynomialText(Polynomial::Affine(row.base.C, row.rateC), letter);
}

struct Row {
    Polynomial a, b, c;
};

/// Why the answer may change at the value: every reason that holds there.
std::vector<std::string> Reasons(const ParametricProblem& problem, RealRoot root) {
    std::vector<Row> rows;
    for (const ParametricRow& r : problem.rows)
        rows.push_back({Polynomial::Affine(r.base.A, r.rateA), Polynomial::Affine(r.base.B, r.rateB),
                        Polynomial::Affine(r.base.C, r.rateC)});
    std::vector<std::string> reasons;
    const auto vanishes = [&](const Polynomial& p) {
        // Constants and the zero polynomial are refused: two lines that are parallel for every
        // parameter value explain no change at this one.
        return p.Degree() >= 1 && VanishesAt(p, root);
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (vanishes(Gcd(rows[i].a, rows[i].b)) ||
            (rows[i].a.IsZero() && rows[i].b.IsZero() && vanishes(rows[i].c)))
            reasons.push_back(JoinTexts({Label(i), " 中 x、y 的系数都为 0"}));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const Row &p = rows[i], &q = rows[j];
            if (vanishes(p.a * q.b - q.a * p.b))
                reasons.push_back(JoinTexts({"直线", Label(i), "与直线", Label(j), "平行"}));
            for (std::size_t k = j + 1; k < rows.size(); ++k) {
                const Row& r = rows[k];
                // The determinant of the three rows, expanded along the first; it is zero wherever
                // the three lines share a point.
                if (vanishes(p.a * (q.b * r.c - r.b * q.c) - p.b * (q.a * r.c - r.a * q.c) +
                             p.c * (q.a * r.b - r.a * q.b)))
                    reasons.push_back(JoinTexts(
                        {"直线", Label(i), "、", Label(j), "、", Label(k), "交于一点"}));
            }
        }
    if (problem.objective) {
        const Polynomial za =
            Polynomial::Affine(problem.objective->base.a, problem.objective->rate.a);
        const Polynomial zb =
            Polynomial::Affine(problem.objective->base.b, problem.objective->rate.b);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (vanishes(za * rows[i].b - zb * rows[i].a))
                reasons.push_back(JoinTexts({"目标函数的直线与直线", Label(i), "平行"}));
        if (vanishes(Gcd(za, zb)))
            reasons.push_back("目标函数中 x、y 的系数都为 0");
    }
    return reasons;
}

std::string FunctionPointText(const FunctionPoint& p, char letter) {
    return JoinTexts({"(", RationalFunctionText(p[0], letter), ",",
                      RationalFunctionText(p[1], letter), ")"});
}

} // namespace

std::vector<std::string> DiscussionSteps(const ParametricProblem& problem,
                                         const Discussion& discussion) {
    const char letter = problem.letter;
    const std::string name(1, letter);
    std::vector<std::string> steps;
    steps.push_back("各不等式的边界直线：");
    for (std::size_t i = 0; i < problem.rows.size(); ++i)
        steps.push_back(JoinTexts({"  ", Label(i), " ", LineText(problem.rows[i], letter)}));
    steps.push_back(JoinTexts({"可行域和最优解只可能在下列 ", name, " 的值处改变："}));
    bool any = false;
    for (const DiscussionPiece& piece : discussion.pieces) {
        // The last stretch may have no upper end and so no value to explain. Single-value pieces
        // are passed over because the wider piece that ends there already reports the value.
        if (!piece.to || piece.Single())
            continue;
        const std::vector<std::string> reasons = Reasons(problem, *piece.to);
        std::string line = JoinTexts({"  ", name, "=", RootValueText(*piece.to).value_or("?"), "："});
        for (std::size_t i = 0; i < reasons.size(); ++i)
            line += (i > 0 ? "；" : "") + reasons[i];
        steps.push_back(std::move(line));
        any = true;
    }
    if (!any)
        steps.push_back(JoinTexts({"  无：对任意实数 ", name, " 都相同"}));
    for (const DiscussionPiece& piece : discussion.pieces) {
        if (piece.Single() || piece.corners.empty())
            continue;
        std::string line = piece.from || piece.to
                               ? JoinTexts({"当 ", DiscussionRangeText(piece, letter), " 时："})
                               : JoinTexts({"对任意实数 ", name, "："});
        for (std::size_t i = 0; i < piece.corners.size(); ++i) {
            line += i > 0 ? "，" : "";
            line += JoinTexts({"顶点", FunctionPointText(piece.corners[i], letter)});
            const std::array<int, 2>& rows = piece.cornerRows[i];
            // A negative first index means that no pair of rows is named for this corner, and the
            // corner then stands alone. The second index is not tested, so the two must be set
            // together.
            if (rows[0] >= 0)
                line += JoinTexts({"是直线", Label(static_cast<std::size_t>(rows[0])), "与直线",
                                   Label(static_cast<std::size_t>(rows[1])), "的交点"});
        }
        if (piece.area && piece.shape == RegionShape::Polygon)
            line += JoinTexts({"；由顶点坐标得面积 S=", RationalFunctionText(*piece.area, letter)});
        line += "。";
        steps.push_back(std::move(line));
    }
    return steps;
}
