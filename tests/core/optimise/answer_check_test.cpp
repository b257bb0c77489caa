// A stated answer judged against the solve: a table of answers, right and each kind of
// wrong, over every verdict (both optima, one, none, an empty region, a bound not reached,
// an undecided whole-number search) and every objective kind, in real numbers, whole
// numbers, natural numbers and tenths. Then what the sentences say and keep back.

#include "model/stated_answer.h"
#include "optimise/answer_check.h"
#include "optimise/solve_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;
using Names = std::vector<std::string>;

// Picks the numbers the problem is solved in. ProblemOf turns Integer into the `integer` flag and
// Tenths into a precision factor of 10, so a Tenths row accepts 3.5 as a coordinate but reports
// 0.05 as "not_whole".
enum class Mode { Real, Integer, Tenths };

// One row of the table. kCases fills it by position, so the order of the fields is fixed by the
// rows already written.
struct Case {
    const char* name;
    Rows rows;
    const char* objective;
    Mode mode;
    // May state one side or both, parted by a semicolon. A side left out is not held against the
    // answer: "max=19/4" alone is right although the minimum goes unmentioned.
    const char* answer;
    // Repeats count. A slanted line that leaves kStrip through both of its rows needs
    // "outside_region" twice, since the comparison sorts the names without merging equal ones.
    Names reasons; ///< the reasons' names, in any order; empty: judged right
};

// Subtracting x+2y=8 from 3x+2y=11 gives 2x=3, so x=3/2 and y=(8-3/2)/2=13/4. The other corners
// give x+y less: 4 at (0,4), 11/3 at (11/3,0) and 0 at the origin. The maximum is therefore
// unique, and those corners make plausible wrong answers.
const Rows kTextbook = {"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0"}; // max 19/4 at (3/2,13/4)
// x+y is 2 all along the edge from (0,2) to (2,0), while nothing limits the region from above. The
// same rows thus give a tie for the minimum and no maximum.
const Rows kEdge = {"x>=0", "y>=0", "x+y>=2"};                   // min of x+y on an edge
// The strict row lets x+y come as near to 4 as wanted without reaching it. That separates "max=4",
// the bound itself, from "max=3", a value the region simply exceeds.
const Rows kDashed = {"x+y<4", "x>=0", "y>=0"};                  // max of x+y not reached
// No row limits x, so y takes its extremes along the whole horizontal lines y=2.5 and y=-3.2. A
// ray or a segment of such a line is an incomplete answer.
const Rows kStrip = {"y<=2.5", "y>=-3.2"};
// No sum is both at most 1 and at least 2, so a stated point breaks at least one row: (1,0) keeps
// the first and breaks the second.
const Rows kEmpty = {"x+y<=1", "x+y>=2"};
// The rows force x>=y>=1. The point (1,1) is in the region but makes the denominator zero;
// elsewhere 0<=y-1<=x-1, so the slope runs from 0 on y=1 to 1 on y=x. Both rays of optima lack
// their starting point.
const Rows kWedge = {"y>=1", "y<=x"}; // slope (y-1)/(x-1): both optima on rays from (1,1)
// From (1,1) the squared distance is 10 to (4,0) and to (0,4), but 2 to the origin and 2 to (2,2),
// the middle of the far edge. The farthest points are therefore two separate corners, and stating
// the edge between them is wrong.
const Rows kTriangle = {"x+y<=4", "x>=0", "y>=0"};
// The bound 3.5 tells the modes apart: real numbers reach x+y=3.5, whole numbers stop at 3 on four
// points, and tenths still allow (0,3.5), where x+2y is 7.
const Rows kSmall = {"x+y<=3.5", "x>=0", "y>=0"};

// Reasons are separate findings and can stack. "max=19/4 at (3/2,3)" has the right value, but the
// point gives 9/2: a mismatch and not optimal, yet no wrong value. "max=5 at (5,0)" agrees with
// its own point, so it is outside and a wrong value without a mismatch. A new row needs the value
// compared with both the optimum and the stated point.
const Case kCases[] = {
    // A linear objective with both optima at corners.
    {"both right", kTextbook, "x+y", Mode::Real, "max=19/4 at (3/2,13/4); min=0 at (0,0)", {}},
    {"decimals right", kTextbook, "x+y", Mode::Real, "max=4.75 at (1.5,3.25)", {}},
    {"value alone right", kTextbook, "x+y", Mode::Real, "max=19/4", {}},
    {"value alone wrong", kTextbook, "x+y", Mode::Real, "max=5", {"wrong_value"}},
    {"point outside",
     kTextbook,
     "x+y",
     Mode::Real,
     "max=5 at (5,0)",
     {"outside_region", "wrong_value"}},
    {"corner not optimal",
     kTextbook,
     "x+y",
     Mode::Real,
     "max=4 at (0,4)",
     {"not_optimal", "wrong_value"}},
    {"value not the point's",
     kTextbook,
     "x+y",
     Mode::Real,
     "max=5 at (3/2,13/4)",
     {"value_mismatch", "wrong_value"}},
    {"right value at a worse point",
     kTextbook,
     "x+y",
     Mode::Real,
     "max=19/4 at (3/2,3)",
     {"value_mismatch", "not_optimal"}},
    {"none where there is one", kTextbook, "x+y", Mode::Real, "min=none", {"has_optimum"}},
    {"one right one wrong",
     kTextbook,
     "x+y",
     Mode::Real,
     "max=19/4; min=1 at (1,0)",
     {"not_optimal", "wrong_value"}},

    // The optimum along a whole edge: every point of it must be stated.
    {"edge right", kEdge, "x+y", Mode::Real, "min=2 on (0,2)-(2,0); max=none", {}},
    {"edge reversed right", kEdge, "x+y", Mode::Real, "min=2 on (2,0)-(0,2)", {}},
    {"edge by one point", kEdge, "x+y", Mode::Real, "min=2 at (0,2)", {"not_all_points"}},
    {"edge by its ends", kEdge, "x+y", Mode::Real, "min=2 at (0,2),(2,0)", {"not_all_points"}},
    {"edge by half of it", kEdge, "x+y", Mode::Real, "min=2 on (0,2)-(1,1)", {"not_all_points"}},
    {"edge run past its end",
     kEdge,
     "x+y",
     Mode::Real,
     "min=2 on (-1,3)-(2,0)",
     {"outside_region"}},
    {"edge across the region",
     kEdge,
     "x+y",
     Mode::Real,
     "min=2 on (0,2)-(4,0)",
     {"value_mismatch", "not_optimal"}},
    {"a maximum of an unbounded region",
     kEdge,
     "x+y",
     Mode::Real,
     "max=100 at (50,50)",
     {"no_optimum"}},

    // A maximum a dashed boundary leaves open.
    {"open bound right", kDashed, "x+y", Mode::Real, "max=none; min=0 at (0,0)", {}},
    {"the bound as the maximum", kDashed, "x+y", Mode::Real, "max=4", {"bound_not_reached"}},
    {"the bound at a boundary point",
     kDashed,
     "x+y",
     Mode::Real,
     "max=4 at (4,0)",
     {"outside_region", "bound_not_reached"}},
    {"below the bound", kDashed, "x+y", Mode::Real, "max=3", {"no_optimum"}},
    {"an edge whose end a dashed row cuts off",
     {"18x+18y<=109", "x<61/18", "x>=0", "y>=0"},
     "x+y",
     Mode::Real,
     "max=109/18 on (61/18,8/3)-(0,109/18)",
     {}},
    {"the cut-off end alone",
     {"18x+18y<=109", "x<61/18", "x>=0", "y>=0"},
     "x+y",
     Mode::Real,
     "max=109/18 at (61/18,8/3)",
     {"outside_region"}},

    // Whole lines and rays of optima.
    {"lines right",
     kStrip,
     "y",
     Mode::Real,
     "max=2.5 on line (0,2.5)-(1,2.5); min=-3.2 on line (7,-3.2)-(-1,-3.2)",
     {}},
    {"a ray of a line",
     kStrip,
     "y",
     Mode::Real,
     "max=2.5 on ray (0,2.5)-(1,2.5)",
     {"not_all_points"}},
    {"a segment of a line",
     kStrip,
     "y",
     Mode::Real,
     "max=2.5 on (0,2.5)-(1,2.5)",
     {"not_all_points"}},
    {"a slanted line leaves the strip",
     kStrip,
     "y",
     Mode::Real,
     "max=2.5 on line (0,2.5)-(1,2)",
     {"value_mismatch", "not_optimal", "outside_region", "outside_region"}}, // either row

    // No region at all.
    {"empty right", kEmpty, "x+y", Mode::Real, "max=none; min=none", {}},
    {"empty with a point",
     kEmpty,
     "x+y",
     Mode::Real,
     "max=1 at (1,0)",
     {"outside_region", "no_optimum"}},

    // A slope: rays from the fixed point, which is left out.
    {"slope right",
     kWedge,
     "(y-1)/(x-1)",
     Mode::Real,
     "max=1 on ray (1,1)-(2,2); min=0 on ray (1,1)-(3,1)",
     {}},
    {"slope by one point", kWedge, "(y-1)/(x-1)", Mode::Real, "max=1 at (2,2)", {"not_all_points"}},
    {"slope at its fixed point",
     kWedge,
     "(y-1)/(x-1)",
     Mode::Real,
     "max=1 at (1,1)",
     {"undefined_at_point"}},
    {"slope through its fixed point",
     kWedge,
     "(y-1)/(x-1)",
     Mode::Real,
     "max=1 on (0,0)-(2,2)",
     {"outside_region", "undefined_at_point"}},
    {"slope none where there is one",
     kWedge,
     "(y-1)/(x-1)",
     Mode::Real,
     "max=none",
     {"has_optimum"}},
    {"slope on both sides of x=1",
     {"x>=0", "x<=2", "y>=2", "y<=3"},
     "(y-1)/(x-1)",
     Mode::Real,
     "max=1 at (1,2)",
     {"undefined_at_point", "no_optimum"}},

    // A distance under the root, and its square.
    {"distance right",
     kTriangle,
     "sqrt((x-1)^2+(y-1)^2)",
     Mode::Real,
     "max=√10 at (4,0),(0,4); min=0 at (1,1)",
     {}},
    {"distance as sqrt()",
     kTriangle,
     "sqrt((x-1)^2+(y-1)^2)",
     Mode::Real,
     "max=sqrt(10) at (0,4),(4,0)",
     {}},
    {"distance one farthest corner",
     kTriangle,
     "sqrt((x-1)^2+(y-1)^2)",
     Mode::Real,
     "max=√10 at (4,0)",
     {"not_all_points"}},
    {"distance the square for the root",
     kTriangle,
     "sqrt((x-1)^2+(y-1)^2)",
     Mode::Real,
     "max=10 at (4,0),(0,4)",
     {"value_mismatch", "wrong_value"}},
    {"distance along the far edge",
     kTriangle,
     "sqrt((x-1)^2+(y-1)^2)",
     Mode::Real,
     "max=√10 on (4,0)-(0,4)",
     {"not_optimal"}},
    {"distance near corner",
     kTriangle,
     "sqrt((x-1)^2+(y-1)^2)",
     Mode::Real,
     "min=√2 at (0,0)",
     {"not_optimal", "wrong_value"}},
    {"squared distance right",
     kTriangle,
     "(x-1)^2+(y-1)^2",
     Mode::Real,
     "max=10 at (4,0),(0,4)",
     {}},
    {"squared distance as a root",
     kTriangle,
     "(x-1)^2+(y-1)^2",
     Mode::Real,
     "max=√10 at (4,0),(0,4)",
     {"value_mismatch", "wrong_value"}},

    // An absolute value: zero along a segment, its maximum at two corners.
    {"abs right", kTriangle, "|x-y|", Mode::Real, "min=0 on (0,0)-(2,2); max=4 at (4,0),(0,4)", {}},
    {"abs one zero", kTriangle, "|x-y|", Mode::Real, "min=0 at (1,1)", {"not_all_points"}},
    {"abs one far corner", kTriangle, "|x-y|", Mode::Real, "max=4 at (4,0)", {"not_all_points"}},
    {"abs where strict rows leave only a point's closure",
     {"3y<0", "x+2y>=2", "2x-3y<4"},
     "|-3x+3y-1|",
     Mode::Real,
     "min=none; max=none",
     {}},
    {"abs on a region of one point",
     {"3x-y<=-4", "x>=2/3", "y<=6"},
     "|3x+y+1|",
     Mode::Real,
     "max=9 at (2/3,6); min=9 at (2/3,6)",
     {}},
    {"abs negative value",
     kTriangle,
     "|x-y|",
     Mode::Real,
     "max=-4 at (4,0),(0,4)",
     {"value_mismatch", "wrong_value"}},

    // Whole numbers.
    {"whole ties right", kSmall, "x+y", Mode::Integer, "max=3 at (3,0),(2,1),(1,2),(0,3)", {}},
    {"whole ties as a segment", kSmall, "x+y", Mode::Integer, "max=3 on (0,3)-(3,0)", {}},
    {"whole ties one short",
     kSmall,
     "x+y",
     Mode::Integer,
     "max=3 at (0,3),(1,2),(2,1)",
     {"not_all_points"}},
    {"the real optimum for whole numbers",
     kSmall,
     "x+y",
     Mode::Integer,
     "max=3.5 at (1.5,2)",
     {"not_whole", "wrong_value"}},
    {"a segment to a point that is not whole",
     kSmall,
     "x+y",
     Mode::Integer,
     "max=3 on (0,3)-(3.5,-0.5)",
     {"not_whole"}},
    {"whole ray right",
     {"x+y>=1.5", "y>=0"},
     "x+y",
     Mode::Integer,
     "min=2 on ray (2,0)-(1,1); max=none",
     {}},
    {"whole ray the wrong way",
     {"x+y>=1.5", "y>=0"},
     "x+y",
     Mode::Integer,
     "min=2 on ray (0,2)-(1,1)",
     {"outside_region"}},
    {"natural numbers",
     {"x+y<=3", "x>=-2", "y>=-2", "x,y(-n"},
     "x-y",
     Mode::Integer,
     "min=-4 at (-1,3)",
     {"outside_region", "wrong_value"}},
    {"natural numbers right",
     {"x+y<=3", "x>=-2", "y>=-2", "x,y(-n"},
     "x-y",
     Mode::Integer,
     "min=-3 at (0,3)",
     {}},
    {"whole numbers of a distance",
     kTriangle,
     "(x-1)^2+(y-1)^2",
     Mode::Integer,
     "min=0 at (1,1); max=10 at (0,4),(4,0)",
     {}},
    {"tenths", kSmall, "x+2y", Mode::Tenths, "max=7 at (0,3.5)", {}},
    {"a point between the tenths",
     kSmall,
     "x+2y",
     Mode::Tenths,
     "max=7 at (0.05,3.45)",
     {"not_whole"}},
    {"whole numbers undecided", kWedge, "(y-1)/(x-1)", Mode::Integer, "max=1", {"undecided"}},
};

// Attaches the stated answer to the problem as `check`, so that a single SolveProblem call both
// solves the row and judges the answer.
Problem ProblemOf(const Case& c) {
    Problem problem;
    problem.constraints = c.rows;
    problem.objective = c.objective;
    problem.integer = c.mode == Mode::Integer;
    // A Tenths row keeps `integer` false and is told apart by this factor alone: coordinates then
    // have to be multiples of 1/10. The other two modes use the neutral 1.
    problem.precisionFactor = c.mode == Mode::Tenths ? 10 : 1;
    const AnswerTextReading reading = ReadStatedAnswer(c.answer);
    // This has to be EXPECT: a failing ASSERT returns without a value, which a function returning
    // a Problem does not allow. A mistyped answer in the table is reported with the reader's own
    // fault text.
    EXPECT_TRUE(reading.ok()) << AnswerFaultText(reading);
    problem.check = reading.optima;
    return problem;
}

// Takes its argument by value, so the table's constant lists can be passed and stay in their
// written order.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Runs each row through the whole solve and compares the names of the reasons, not their
// sentences, so that a change of wording does not disturb the table.
TEST(AnswerCheck, TableOfAnswersOverEveryVerdictAndKind) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ProblemOutcome outcome = SolveProblem(ProblemOf(c));
        // Fatal on purpose: the report is read through outcome.answer.check below, which needs a
        // solved problem and a judged answer. A failure here ends the loop, so later rows are not
        // run.
        ASSERT_TRUE(outcome.ok()) << outcome.FirstError();
        ASSERT_TRUE(outcome.answer.check);
        const CheckAnswerReport& check = *outcome.answer.check;
        Names names;
        for (const CheckReasonAnswer& reason : check.reasons)
            names.push_back(reason.name);
        // Sorting both sides leaves the order of the reasons free while missing, extra and
        // repeated ones still fail.
        EXPECT_EQ(Sorted(names), Sorted(c.reasons));
        // The overall judgement follows from the list alone: no reason means right, and a single
        // one, even "undecided", means not right.
        EXPECT_EQ(check.right, c.reasons.empty());
        EXPECT_EQ(check.verdict, c.reasons.empty() ? "答案正确。" : "答案不正确。");
    }
}

// Returns the first reason of that name; reasons of other names may stand beside it. The reference
// points into `outcome`, so the outcome has to outlive its use: keep it in a local, or read the
// field within the same expression as the call.
const CheckReasonAnswer& OnlyReason(const ProblemOutcome& outcome, std::string_view name) {
    const std::vector<CheckReasonAnswer>& reasons = outcome.answer.check->reasons;
    const auto found = std::find_if(reasons.begin(), reasons.end(),
                                    [&](const CheckReasonAnswer& r) { return r.name == name; });
    EXPECT_NE(found, reasons.end()) << name;
    return *found;
}

// A shorter way to a judged problem than a table row, with the one setting the table leaves alone:
// `hint` decides whether a better point may be revealed.
ProblemOutcome Check(const Rows& rows, const char* objective, const char* answer, bool hint,
                     bool integer = false) {
    Problem problem;
    problem.constraints = rows;
    problem.objective = objective;
    problem.integer = integer;
    problem.check = ReadStatedAnswer(answer).optima;
    problem.checkHint = hint;
    return SolveProblem(problem);
}

TEST(AnswerCheck, APointOutsideNamesTheRowItBreaks) {
    const ProblemOutcome outcome = Check(kTextbook, "x+y", "max=5 at (5,0)", false);
    const CheckReasonAnswer& outside = OnlyReason(outcome, "outside_region");
    ASSERT_TRUE(outside.rowIndex);
    // Rows count from zero. At (5,0) the first row holds, 5<=8, and the second fails, 15>11, so
    // index 1 is the row to name.
    EXPECT_EQ(*outside.rowIndex, 1u);
    // The row is shown typeset, with ≤ for the typed "<=", so this text cannot be compared with
    // the input string.
    EXPECT_EQ(outside.rowText, "3x+2y≤11");
    EXPECT_EQ(outside.side, "max");
    EXPECT_EQ(outside.point, (std::array<std::string, 2>{"5", "0"}));
    EXPECT_EQ(outside.sentence, "最大值：点(5,0)不在可行域内，不满足 3x+2y≤11。");

    // The natural numbers' row is the row a negative coordinate breaks.
    const ProblemOutcome natural =
        Check({"x+y<=3", "x>=-2", "y>=-2", "x,y(-n"}, "x-y", "min=-4 at (-1,3)", false, true);
    // The point (-1,3) keeps the three written inequalities: its sum is 2, and both coordinates
    // are at least -2. What it breaks is the number declaration, typed "x,y(-n" and shown as
    // x,y∈N.
    EXPECT_EQ(OnlyReason(natural, "outside_region").rowText, "x,y∈N");
}

// The optimum must not leak through the text or the structured fields, even when the student has
// already stated the right value beside a wrong point.
TEST(AnswerCheck, TheSentencesKeepTheAnswerBackUnlessAHintIsAskedFor) {
    // Wrong answers of every kind to a problem whose optimum is 19/4 at (3/2,13/4).
    for (const char* answer : {"max=4 at (0,4)", "max=5 at (5,0)", "max=5", "max=none",
                               "max=19/4 at (3/2,3)", "max=11/3 at (11/3,0)"}) {
        SCOPED_TRACE(answer);
        const ProblemOutcome outcome = Check(kTextbook, "x+y", answer, false);
        for (const CheckReasonAnswer& reason : outcome.answer.check->reasons) {
            // 13/4 is the coordinate that gives the optimal point away. Its partner 3/2 is not
            // searched for, because one of the answers states (3/2,3) itself and a sentence may
            // repeat the stated point.
            EXPECT_EQ(reason.sentence.find("13/4"), std::string::npos) << reason.sentence;
            EXPECT_EQ(reason.sentence.find("19/4"), std::string::npos) << reason.sentence;
            EXPECT_EQ(reason.sentence.find("4.75"), std::string::npos) << reason.sentence;
            // The better point is also withheld as data, since a caller could display it without
            // using the sentence.
            EXPECT_FALSE(reason.better);
        }
    }
    const ProblemOutcome hinted = Check(kTextbook, "x+y", "max=4 at (0,4)", true);
    const CheckReasonAnswer& notOptimal = OnlyReason(hinted, "not_optimal");
    // (0,4) gives z=4 while (3/2,13/4) gives 19/4, so with the hint on the point offered is the
    // optimum itself.
    EXPECT_EQ(notOptimal.better, (std::array<std::string, 2>{"3/2", "13/4"}));
    // The hint is added after the usual sentence, which stays the same with or without it.
    EXPECT_EQ(notOptimal.sentence,
              "最大值：点(0,4)不是最优解，可行域内还有使 z 更大的点。例如点(3/2,13/4)。");
}

// Holds the exact wording for one example of each reason listed. The texts show normalised
// numbers, so a typed 1.5 comes back as 3/2, and the side is named first.
TEST(AnswerCheck, EachReasonHasItsSentence) {
    const struct {
        Rows rows;
        const char* objective;
        const char* answer;
        const char* name;
        const char* sentence;
    } kSentences[] = {
        {kSmall, "x+y", "max=3.5 at (1.5,2)", "not_whole",
         "最大值：点(3/2,2)不是整点，本题求的是整数解。"},
        {kWedge, "(y-1)/(x-1)", "max=1 at (1,1)", "undefined_at_point",
         "最大值：z 在点(1,1)处没有意义（分母为 0）。"},
        {kTextbook, "x+y", "max=5 at (3/2,13/4)", "value_mismatch",
         "最大值：所给的值不是 z 在点(3/2,13/4)处的值。"},
        {kTextbook, "x+y", "min=1", "wrong_value", "最小值：所给的值不是 z 的最小值。"},
        {kEdge, "x+y", "min=2 at (0,2)", "not_all_points",
         "最小值：最优解不止所给的这些点，还有别的点也取得最小值。"},
        {kDashed, "x+y", "max=4", "bound_not_reached",
         "最大值：z 可以无限接近所给的值，但取不到。"},
        {kTextbook, "x+y", "min=none", "has_optimum", "最小值：z 有最小值，不能说没有。"},
        {kEdge, "x+y", "max=7", "no_optimum",
         "最大值：所给的值不是最大值，z 在可行域上取不到最大值。"},
    };
    for (const auto& c : kSentences) {
        SCOPED_TRACE(c.answer);
        // The whole-number reason needs a whole-number problem; the other examples are solved in
        // real numbers. Using string_view compares the characters, where two plain char pointers
        // would compare addresses.
        const bool integer = c.name == std::string_view("not_whole");
        // The reason is looked up by name because an answer can earn several: "max=3.5 at (1.5,2)"
        // also has a wrong value. The temporary outcome lives until the comparison is finished, so
        // the returned reference is still valid.
        EXPECT_EQ(OnlyReason(Check(c.rows, c.objective, c.answer, false, integer), c.name).sentence,
                  c.sentence);
    }
}

} // namespace
