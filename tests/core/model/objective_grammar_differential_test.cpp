// The objective read as the shared expression reader's objective grammar, against the former
// reader of its own (reference_objective.cpp), over every fuzz seed of the repository and
// texts generated from the objective's notation: an objective accepted by the former reader
// is read the same to the last coefficient; a refused one keeps its message, except where the
// one grammar reads differently on purpose:
//   - signs are read as the rows read them: runs of them ("x²++y²", "--|x|" and "x²*+y²" are
//     objectives now, no longer malformed or no form), and a minus before a bar or a root
//     is that factor's own, read with it ("-|x|", found no form before anything after it);
//   - a tab between two tokens is a blank, as in a row and a linear objective, where the
//     former reader found the text malformed;
//   - brackets, bars and roots nested too deeply are refused as nesting in a row is.
#include "model/model_limits.h"
#include "model/objective_kind.h"
#include "model/parse_normalisation.h"
#include "model/reference_objective.h"
#include "model/refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

/// Everything a caller reads of a parse, as one text: two parses are the same exactly when
/// their texts are.
std::string Everything(const ParsedObjective& o) {
    if (o.status != 0)
        return "refused " + std::to_string(o.status) + " " + ObjectiveRefusalMessage(o.refusal);
    return std::string(ObjectiveKindName(o.kind)) + " a=" + o.a.get_str() + " b=" + o.b.get_str() +
           " c=" + o.constant.get_str() + " p=" + o.p.get_str() + " q=" + o.q.get_str() +
           " k=" + o.factor.get_str() + (o.root ? " root" : "");
}

/// Two signs in a row, or a '+' where the former reader wanted an operand (it took a single
/// '+' only at the start of an expression, and runs of '-' only); or a minus before a bar or a
/// root, which the former reader applied only once the whole term was read.
bool SignsReadDifferently(const std::string& typed) {
    const std::string text = NormaliseForParse(typed);
    static const std::vector<std::string> runs = {"++", "+-", "-+", "--", "*+", "/+", "(+", "|+",
                                                  "·+", "⋅+", "×+", "÷+", "√+", "^+", "-|",
                                                  "-√", "-sqrt(", "-abs(", "-｜"};
    return std::any_of(runs.begin(), runs.end(),
                       [&](const std::string& run) { return text.find(run) != std::string::npos; });
}

bool HoldsTab(const std::string& text) {
    return text.find('\t') != std::string::npos;
}

/// Brackets, bars and roots: more than the nesting limit can nest too deeply.
int Openers(const std::string& text) {
    int openers = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        openers += text[at] == '(' || text[at] == '|' || text.compare(at, 3, "√") == 0 ||
                   text.compare(at, 3, "（") == 0 || text.compare(at, 3, "｜") == 0;
    return openers;
}

struct Tally {
    int texts = 0;
    int acceptedSame = 0;
    int refusedSame = 0;
    int acceptedNow = 0; ///< refused before: signs or tabs
    /// Refused both times, the message another: for signs, a tab, nesting too deep.
    int signs = 0;
    int tabs = 0;
    int nesting = 0;
};

void Compare(const std::string& text, Tally& tally) {
    ++tally.texts;
    const ParsedObjective before = reference::objective::ParseObjective(text);
    const ParsedObjective now = ParseObjective(text);
    const std::string was = Everything(before), is = Everything(now);
    const std::string shown = text.size() > 80 ? text.substr(0, 80) + "…" : text;
    if (before.status == 0) {
        EXPECT_EQ(is, was) << "accepted before: " << shown;
        tally.acceptedSame += is == was;
        return;
    }
    if (is == was) {
        ++tally.refusedSame;
        return;
    }
    const bool signs = SignsReadDifferently(text), tab = HoldsTab(text);
    if (now.status == 0) {
        EXPECT_TRUE(signs || tab) << "accepted now only: " << shown << "\n  " << is;
        ++tally.acceptedNow;
        return;
    }
    if (signs)
        ++tally.signs;
    else if (tab)
        ++tally.tabs;
    else if (Openers(text) > kMaxExpressionNesting)
        ++tally.nesting;
    else
        ADD_FAILURE() << "another refusal: " << shown << "\n  before: " << was << "\n  now:    "
                      << is;
}

void Report(const char* what, const Tally& t) {
    std::cout << what << ": " << t.texts << " texts; accepted before and read the same "
              << t.acceptedSame << "; refused with the same message " << t.refusedSame
              << "; accepted now " << t.acceptedNow << "; refused otherwise for signs "
              << t.signs << ", a tab " << t.tabs << ", nesting too deep "
              << t.nesting << "\n";
}

/// The objective's notation, piece by piece, for random texts.
const std::vector<std::string> kPieces = {
    "x", "y", "X", "Y", "2", "3", "0", "0.5", ".5", "1e2", "12", "+", "-", "-", "*", "/", "(",
    ")", "(", ")", "|", "|", "√", "sqrt(", "abs(", "^2", "^3", "^", "^(2)", "^10", "²", "³", "·",
    "×", "÷", "z=", " ", "=", "a", "（", "）", "｜", "－", "ｘ", "e", "sqrt", "abs", "^0", "^-1"};

/// Objectives of every kind in the notations students use, with random numbers.
class ObjectiveMaker {
  public:
    explicit ObjectiveMaker(unsigned seed) : random_(seed) {}

    std::string Objective() {
        switch (Pick(8)) {
        case 0:
            return Coefficient() + "x" + Signed() + "y" + Signed();
        case 1:
            return "(" + Coefficient() + "y" + Signed() + ")/(" + Coefficient() + "x" + Signed() + ")";
        case 2:
            return "(x" + Signed() + ")" + Square() + "+(y" + Signed() + ")" + Square() + Signed();
        case 3:
            return Root() + "(x" + Signed() + ")" + Square() + "+(y" + Signed() + ")" + Square() + ")";
        case 4:
            return "|" + Coefficient() + "x" + Signed() + "y" + Signed() + "|";
        case 5:
            return "abs(" + Coefficient() + "(x" + Signed() + ")" + Signed() + "y)";
        case 6:
            return "x" + Square() + "+y" + Square() + Signed() + "x" + Signed() + "y";
        default:
            return "z=" + Coefficient() + "x·" + Number() + "+" + Number() + "y";
        }
    }

    /// An objective with one piece of notation put in, taken out or changed.
    std::string Mutated() {
        std::string text = Objective();
        const int edits = 1 + Pick(2);
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const std::size_t at = static_cast<std::size_t>(Pick(static_cast<int>(text.size()) + 1));
            switch (Pick(3)) {
            case 0:
                text.insert(at, Piece());
                break;
            case 1:
                if (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
                    text.erase(at, 1);
                break;
            default:
                text.insert(at, text.substr(at, static_cast<std::size_t>(Pick(5))));
                break;
            }
        }
        return text;
    }

    std::string Random() {
        std::string text;
        const int n = 1 + Pick(12);
        for (int i = 0; i < n; ++i)
            text += Piece();
        return text;
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string Piece() { return kPieces[static_cast<std::size_t>(Pick(static_cast<int>(kPieces.size())))]; }
    std::string Number() {
        static const char* numbers[] = {"1", "2", "3", "0.5", "0.25", "1.5", "2e1", "0.08", "7"};
        return numbers[Pick(9)];
    }
    std::string Coefficient() { return Pick(3) == 0 ? "" : (Pick(4) == 0 ? "-" : "") + Number(); }
    std::string Signed() { return (Pick(2) == 0 ? "+" : "-") + Number(); }
    std::string Square() {
        static const char* squares[] = {"^2", "²", "^(2)"};
        return squares[Pick(3)];
    }
    std::string Root() { return Pick(2) == 0 ? "sqrt(" : "√("; }

    std::mt19937 random_;
};

TEST(ObjectiveGrammarDifferential, EveryFuzzSeedReadAsBefore) {
    Tally tally;
    for (const auto& folder : std::filesystem::directory_iterator(LUMEQA_FUZZ_DIR)) {
        if (!folder.is_directory())
            continue;
        for (const auto& seed : std::filesystem::directory_iterator(folder.path())) {
            std::ifstream in(seed.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            Compare(bytes, tally);
        }
    }
    Report("fuzz seeds", tally);
    EXPECT_GT(tally.texts, 100);
}

TEST(ObjectiveGrammarDifferential, GeneratedObjectivesReadAsBefore) {
    ObjectiveMaker maker(20261218);
    Tally whole, mutated, random;
    for (int i = 0; i < 2000; ++i)
        Compare(maker.Objective(), whole);
    for (int i = 0; i < 12000; ++i)
        Compare(maker.Mutated(), mutated);
    for (int i = 0; i < 12000; ++i)
        Compare(maker.Random(), random);
    Report("objectives", whole);
    Report("objectives changed in one or two places", mutated);
    Report("random notation", random);
    EXPECT_EQ(whole.acceptedSame, whole.texts); // every generated objective is one
}

} // namespace
