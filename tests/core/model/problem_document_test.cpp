/*
 * Exercises the two layers that change a problem: the document, which compares a replacement with
 * what it holds and tells its listener only of a real change, and the free functions that add,
 * modify, delete and clear rows. The editing functions work in place on a plain `ProblemFile` and
 * need no document. Typed text is checked into an entry first, and one entry may bring several
 * rows.
 */
#include "model/problem_document.h"
#include "model/problem_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr const char* kBlue = "#0000ff";
constexpr const char* kRed = "#ff0000";

ConstraintEntry Typed(const char* text) { return CheckConstraintEntry(text, 1); }

std::vector<std::string> Texts(const ProblemFile& problem) {
    std::vector<std::string> texts;
    for (const ProblemRow& row : problem.rows)
        texts.push_back(row.text);
    return texts;
}

ProblemFile TwoRows() {
    ProblemFile problem;
    problem.rows = {{"x+y≤4", kBlue}, {"x≥0", kBlue}};
    problem.objectiveOn = true;
    return problem;
}
} // namespace

TEST(ProblemDocument, SaysOnceForEachChangeAndNotForNone) {
    ProblemDocument document;
    std::vector<ProblemFile> heard;
    // The listener is handed the state before the change; the copies kept here let the test check
    // both the number of calls and their content.
    document.Listen([&](const ProblemFile& before) { heard.push_back(before); });

    ProblemFile next = TwoRows();
    next.grid = true;
    next.decimals = 3;
    document.Replace(next); // several parts at once: one change
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], ProblemFile{});
    EXPECT_EQ(document.problem(), next);

    document.Replace(next);
    EXPECT_EQ(heard.size(), 1u);

    // Where the view stands is not the document's: a file's view changes nothing of it.
    ProblemFile moved = next;
    moved.view.originX = 123;
    moved.view.pixelsPerUnit = 20;
    moved.view.unit = 10;
    document.Replace(moved);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(document.problem().view.originX);

    // The print switches are how the problem is shown on paper, and are the document's.
    moved.view.largePrint = true;
    document.Replace(moved);
    ASSERT_EQ(heard.size(), 2u);
    // The earlier state is still `next`, which confirms that the replacement with a moved view was
    // dropped whole.
    EXPECT_EQ(heard[1], next);
    EXPECT_TRUE(document.problem().view.largePrint);
}

TEST(ProblemEdits, AddingRows) {
    // One typed entry and what it does to TwoRows. "x,y≥0" splits in two: "x≥0" is there already
    // and is reported, while "y≥0" is appended.
    struct Case {
        const char* typed;
        std::vector<std::string> rows;   // after adding to TwoRows
        std::vector<std::string> listed; // said to be listed already
        bool grid;
    };
    const Case cases[] = {
        {"y≥0", {"x+y≤4", "x≥0", "y≥0"}, {}, false},
        {"x≥0", {"x+y≤4", "x≥0"}, {"x≥0"}, false},
        {"x,y≥0", {"x+y≤4", "x≥0", "y≥0"}, {"x≥0"}, false},
        {"x,y∈N", {"x+y≤4", "x≥0", "x,y∈N"}, {}, true},
        {"x,y∈R", {"x+y≤4", "x≥0", "x,y∈R"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ConstraintEntry entry = Typed(c.typed);
        ASSERT_TRUE(entry.accepted);
        ProblemFile problem = TwoRows();
        EXPECT_EQ(AddEntryRows(problem, entry, kRed), c.listed);
        EXPECT_EQ(Texts(problem), c.rows);
        EXPECT_EQ(problem.grid, c.grid);
        // The entry's rows are in the new colour, a row typed again included; the others
        // keep theirs.
        for (const ProblemRow& row : problem.rows) {
            bool typed = false;
            for (const EntryRow& added : entry.rows)
                typed = typed || added.text == row.text;
            // "x≥0" starts blue and must turn red when typed again, though no row is added for it.
            EXPECT_EQ(row.colour, typed ? kRed : kBlue) << row.text;
        }
    }
}

TEST(ProblemEdits, ModifyDeleteAndClear) {
    ProblemFile problem = TwoRows();
    // The chain splits into "y≥0" and "y≤3". The first takes the place of row 0, and the second
    // goes to the end, so the row between them keeps its index.
    ModifyRow(problem, 0, Typed("0≤y≤3"), kRed);
    EXPECT_EQ(Texts(problem), (std::vector<std::string>{"y≥0", "x≥0", "y≤3"}));
    EXPECT_EQ(problem.rows[0].colour, kRed);
    EXPECT_EQ(problem.rows[1].colour, kBlue);

    ModifyRow(problem, 7, Typed("y≥1"), kRed); // no such row: nothing changes
    EXPECT_EQ(problem.rows.size(), 3u);

    DeleteRow(problem, 1);
    EXPECT_EQ(Texts(problem), (std::vector<std::string>{"y≥0", "y≤3"}));
    EXPECT_TRUE(problem.objectiveOn);
    // Index 0 twice, because the remaining row moves up after the first deletion.
    DeleteRow(problem, 0);
    DeleteRow(problem, 0);
    EXPECT_TRUE(problem.rows.empty());
    EXPECT_FALSE(problem.objectiveOn); // the switch needs a row

    problem = TwoRows();
    ClearRows(problem);
    EXPECT_TRUE(problem.rows.empty());
    EXPECT_FALSE(problem.objectiveOn);
}

TEST(ProblemEdits, ConsistentProblemColoursRepeatsAsTheirFirstRow) {
    ProblemFile problem;
    // Rows 0 and 2 have the same text, so row 2 gives up its red for the first row's green, which
    // is also put in lower case.
    problem.rows = {{"x≥0", "#00A000"}, {"y≥0", kBlue}, {"x≥0", kRed}, {"x,y∈N", kRed},
                    {"x,y∈N", kBlue}};
    problem.notes = {{"n", 0, 0, 1, "", "#ABCDEF"}};
    problem.objectiveOn = true;
    const ProblemFile consistent = ConsistentProblem(problem);
    EXPECT_EQ(consistent.rows[0].colour, "#00a000");
    EXPECT_EQ(consistent.rows[2].colour, "#00a000");
    // Membership rows draw nothing and keep their own colours.
    EXPECT_EQ(consistent.rows[4].colour, kBlue);
    EXPECT_EQ(consistent.notes[0].colour, "#abcdef");
    EXPECT_TRUE(consistent.objectiveOn);

    // With the rows gone, an objective that was switched on must come back switched off.
    problem.rows.clear();
    EXPECT_FALSE(ConsistentProblem(problem).objectiveOn);
}
