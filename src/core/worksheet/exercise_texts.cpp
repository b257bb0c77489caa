/*
 * Builds objective and question texts from whole coefficients, with SignedTerm supplying the signs
 * and LinearText joining the terms that are not zero.
 */
#include "exercise_texts.h"

std::string SignedTerm(int coefficient, const std::string& letter, bool first) {
    std::string text;
    if (coefficient < 0) text += '-';
    else if (!first) text += '+';
    const int size = coefficient < 0 ? -coefficient : coefficient;
    // A size of 1 is left out before a letter but kept for a constant, which would otherwise
    // vanish.
    if (size != 1 || letter.empty()) text += std::to_string(size);
    return text + letter;
}

std::string LinearText(int a, int b, int constant) {
    std::string text;
    // The text being empty marks the first term, whichever it is: (0, 2, 3) gives "2y+3", without
    // a leading plus.
    if (a != 0) text += SignedTerm(a, "x", text.empty());
    if (b != 0) text += SignedTerm(b, "y", text.empty());
    if (constant != 0) text += SignedTerm(constant, "", text.empty());
    return text;
}

std::string ShiftedLetter(char letter, int by) {
    return LinearText(letter == 'x' ? 1 : 0, letter == 'y' ? 1 : 0, -by);
}

std::string PointText(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string AskBothOptima(const std::string& objective) {
    return "求目标函数 z=" + objective + " 的最小值和最大值，并写出取得最值的点。";
}
