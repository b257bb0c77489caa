#include "optimise/system_solution.h"

#include "optimise/result_text.h"

namespace {
const std::string kFirst = "①";
const std::string kSecond = "②";

/// "①×3", or "①" for a factor of 1.
std::string Scaled(const std::string& name, const mpz_class& factor) {
    return factor == 1 ? name : JoinTexts({name, "×", factor.get_str()});
}

/// The variable `solved` read from one equation in which the other variable is already known:
/// k·v = rhs, so v = rhs/k.
std::string SubstituteText(const std::string& name, const IntegerLine& line, bool solveForX,
                           const mpq_class& known, std::string_view knownName, mpq_class& result) {
    const mpq_class k = solveForX ? mpq_class(line.a) : mpq_class(line.b);
    const mpq_class other = solveForX ? mpq_class(line.b) : mpq_class(line.a);
    const mpq_class rhs = mpq_class(line.c) - other * known;
    result = rhs / k;
    const std::string variable = solveForX ? "x" : "y";
    std::string text = JoinTexts({"把 ", knownName, "=", Exact(known), " 代入", name, " 得 ",
                                  LinearText({{k, variable}}), "=", Exact(rhs)});
    if (k != 1)
        text += JoinTexts({"，所以 ", variable, "=", Exact(result)});
    return text + "。";
}
} // namespace

SolvedSystem SolveByElimination(const IntegerLine& first, const IntegerLine& second) {
    SolvedSystem s{first, second, 0, 0, {}};
    s.lines.push_back(JoinTexts({"解方程组 ", LineEquationText(first), " ", kFirst, "，",
                                 LineEquationText(second), " ", kSecond, "："}));
    // An equation in one variable gives it at once; otherwise eliminate y (or x when the x
    // coefficients are the simpler pair).
    const IntegerLine* lines[] = {&first, &second};
    const std::string* names[] = {&kFirst, &kSecond};
    for (int i = 0; i < 2; ++i) {
        const IntegerLine& one = *lines[i];
        const IntegerLine& other = *lines[1 - i];
        if (one.a == 0 || one.b == 0) {
            const bool isX = one.b == 0;
            const mpq_class value = mpq_class(one.c) / (isX ? one.a : one.b);
            const std::string variable = isX ? "x" : "y";
            s.lines.push_back(
                JoinTexts({"由", *names[i], " 得 ", variable, "=", Exact(value), "；"}));
            mpq_class rest;
            s.lines.push_back(SubstituteText(*names[1 - i], other, !isX, value, variable, rest));
            s.x = isX ? value : rest;
            s.y = isX ? rest : value;
            s.lines.push_back(JoinTexts({"所以交点为 (", Exact(s.x), ",", Exact(s.y), ")。"}));
            return s;
        }
    }
    // Eliminate y: ①×m1 − ②×m2 with m1·b1 = m2·b2, the multipliers as small as they can be.
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), first.b.get_mpz_t(), second.b.get_mpz_t());
    mpz_class m1 = second.b / g, m2 = first.b / g;
    if (m1 < 0) {
        m1 = -m1;
        m2 = -m2;
    }
    const mpz_class xCoefficient = first.a * m1 - second.a * m2;
    const mpq_class right = first.c * m1 - second.c * m2;
    const std::string combination =
        m2 > 0 ? JoinTexts({Scaled(kFirst, m1), "-", Scaled(kSecond, m2)})
               : JoinTexts({Scaled(kFirst, m1), "+", Scaled(kSecond, mpz_class(-m2))});
    s.x = right / xCoefficient;
    s.x.canonicalize();
    std::string eliminated =
        JoinTexts({combination, " 消去 y 得 ", LinearText({{mpq_class(xCoefficient), "x"}}), "=",
                   Exact(right)});
    if (xCoefficient != 1)
        eliminated += JoinTexts({"，所以 x=", Exact(s.x)});
    s.lines.push_back(eliminated + "；");
    s.lines.push_back(SubstituteText(kFirst, first, false, s.x, "x", s.y));
    s.lines.push_back(JoinTexts({"所以交点为 (", Exact(s.x), ",", Exact(s.y), ")。"}));
    return s;
}
