// The pop-up menu's "由顶点生成约束…" against lumeqa-cli --rows-of run as its own process: the
// rows the window adds are the tool's, line for line, in one undo step; a refused list shows
// the tool's message and opens again as typed.

#include "gui/panel/optimise_fixture.h"
#include "support/cli_process.h"

#include <QAction>
#include <QRadioButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef LUMEQA_CLI_PATH

namespace {

// A closing line break leaves an empty last piece when split, so empty pieces are dropped;
// otherwise the expected list would be one entry longer than the window's rows.
std::vector<std::string> Lines(const QByteArray& out) {
    std::vector<std::string> lines;
    for (const QByteArray& line : out.split('\n'))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

// The whole corner list travels as one argument. The exit status is left to the caller, since the
// tests expect 0 for an accepted list and 2 for a refused one.
CliProcessRun CliRowsOf(const char* corners) {
    return RunCliProcess({QStringLiteral("--rows-of"), QString::fromUtf8(corners)});
}

struct PolygonCase {
    const char* name;
    const char* corners;
};

// The name ends up in the generated test's name, so it has to be unique and made of letters and
// digits.
const PolygonCase kPolygonCases[] = {
    {"Triangle", "(0,0),(4,0),(0,3)"},
    {"StrictEdges", "(0,0),(4,0)~(0,3)~"},
    {"ClockwiseRectangle", "(-1,-1),(-1,2),(3,2),(3,-1)"},
    {"FractionalCorners", "(1/2,0),(2,0.5),(1,2)"},
    {"FullWidth", "\uFF08\uFF10\uFF0C\uFF10\uFF09\uFF0C\uFF08\uFF12\uFF0C\uFF10\uFF09\uFF5E\uFF08"
                  "\uFF10\uFF0C\uFF0D\uFF12\uFF09"},
    {"Hexagon", "(2,0),(4,1),(4,3),(2,4),(0,3),(0,1)"},
};

class PolygonRowsCommand : public OptimiseFixture {
  protected:
    // Reads the problem itself, not the list widget, and keeps its order, so rows added in the
    // wrong order fail the comparison too.
    std::vector<std::string> ListedRows() const {
        std::vector<std::string> rows;
        for (const ProblemRow& row : ProblemOf(*ws).rows)
            rows.push_back(row.text);
        return rows;
    }
};

class PolygonRowsCases : public PolygonRowsCommand,
                         public testing::WithParamInterface<PolygonCase> {};

// The row added beforehand is what makes the undo check sharp: one undo has to land on exactly
// x+y≤10, neither on an empty list nor on part of the generated rows.
TEST_P(PolygonRowsCases, AddsTheToolsRowsInOneUndoStep) {
    Add({"x+y<=10"});
    const CliProcessRun run = CliRowsOf(GetParam().corners);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    std::vector<std::string> expected{"x+y≤10"};
    for (const std::string& row : Lines(run.out))
        expected.push_back(row);

    // Queued before the action runs, because the command asks for its corners inside trigger().
    dialogs.inputAnswers.push_back(QString::fromUtf8(GetParam().corners));
    form->polygonRowsAction->trigger();
    EXPECT_EQ(ListedRows(), expected);
    EXPECT_TRUE(dialogs.Messages().empty());

    form->undoAction->trigger();
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"x+y≤10"});
    form->redoAction->trigger();
    EXPECT_EQ(ListedRows(), expected);
}

INSTANTIATE_TEST_SUITE_P(Polygons, PolygonRowsCases, testing::ValuesIn(kPolygonCases),
                         [](const auto& c) { return std::string(c.param.name); });

// The corner (1,1) has x+y=2, which is inside the line x+y=4 through its neighbours (4,0) and
// (0,4), so the outline bends inwards and is not convex.
TEST_F(PolygonRowsCommand, RefusedListShowsTheToolsMessageAndOpensAgainAsTyped) {
    const char* bent = "(0,0),(4,0),(1,1),(0,4)";
    const CliProcessRun run = CliRowsOf(bent);
    ASSERT_EQ(run.status, 2);
    const int stepsBefore = ws->History->count();

    dialogs.inputAnswers.push_back(QString::fromUtf8(bent));
    dialogs.inputAnswers.push_back(std::nullopt); // cancelled the second time
    form->polygonRowsAction->trigger();

    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The tool's message ends in a line break and the window's does not.
    EXPECT_EQ(messages[0].text.toStdString() + "\n", run.err.toStdString());
    std::vector<QString> initials;
    for (const auto& asked : dialogs.asked)
        if (asked.kind == QStringLiteral("input"))
            initials.push_back(asked.initial);
    EXPECT_EQ(initials, (std::vector<QString>{QString(), QString::fromUtf8(bent)}));
    EXPECT_TRUE(ListedRows().empty());
    EXPECT_EQ(ws->History->count(), stepsBefore);
}

// The largest double is about 1.8·10^308, so 10^307 fits, but multiplied by the factor 100 it
// becomes 10^309 and does not.
TEST_F(PolygonRowsCommand, RowBeyondTheChosenAccuracyIsRefusedAsTheAddCommandRefusesIt) {
    // The edge from (1e307,0) to (0,1) is x+10^307·y≤10^307: the tool and the window at the
    // accuracy of whole numbers take it, but in hundredths its constant is beyond a double.
    const std::string big = "1" + std::string(307, '0');
    const std::string corners = "(0,0),(" + big + ",0),(0,1)";
    const CliProcessRun run = CliRowsOf(corners.c_str());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Rows follow the edges in corner order, so index 1 is the edge from the second corner to the
    // third.
    const std::string farRow = Lines(run.out).at(1);
    ASSERT_EQ(farRow, "x+" + big + "y≤" + big);

    Objective(QStringLiteral("x+y"));
    form->accuracyCheck->setChecked(true);
    form->accuracyHundredthRadio->setChecked(true);
    ASSERT_EQ(PrecisionFactorOf(*ws), 100);
    dialogs.inputAnswers.push_back(QString::fromStdString(corners));
    dialogs.inputAnswers.push_back(std::nullopt);
    form->polygonRowsAction->trigger();
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].text.startsWith(QString::fromStdString("二元一次不等式" + farRow + "错误!")))
        << messages[0].text.toStdString();
    // One refused row keeps out the whole list, including the edges that would have been accepted.
    EXPECT_TRUE(ListedRows().empty());
}

// A duplicate is treated more mildly than a refused row: y≥0 is skipped with a message, while
// 3x+4y≤12 and x≥0 are still added, and one undo takes back just those two.
TEST_F(PolygonRowsCommand, RowAlreadyListedIsNotAddedTwice) {
    Add({"y>=0"});
    dialogs.inputAnswers.push_back(QStringLiteral("(0,0),(4,0),(0,3)"));
    form->polygonRowsAction->trigger();
    EXPECT_EQ(ListedRows(), (std::vector<std::string>{"y≥0", "3x+4y≤12", "x≥0"}));
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("不等式y≥0已经在列表中")))
        << messages[0].text.toStdString();
    form->undoAction->trigger();
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"y≥0"});
}

} // namespace

#endif
