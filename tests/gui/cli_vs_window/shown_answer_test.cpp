// What the window shows of an answer, read off its widgets as a user reads them, against what
// lumeqa-cli prints for the same problem, run as its own process: the verdict and the bounds
// under it, each optimum's caption, point, list and the message naming every optimal point,
// and the corner-point table cell by cell. A table of problems over every objective kind and
// verdict.

#include "gui/panel/optimise_fixture.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/min_max_commands.h"
#include "objective_panel/solve_commands.h"
#include "support/cli_process.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef LUMEQA_CLI_PATH

namespace {

struct ShownCase {
    const char* name; ///< letters and digits only: the case's name in ctest
    std::vector<const char*> rows;
    const char* objective;
    bool integer = false;
};

/// The tool's text output, one entry a line.
struct CliText {
    QStringList verdict;   ///< the result sentence and the bounds under it
    QStringList minimum;   ///< caption, point caption, points, and the sentence if any
    QStringList maximum;
    QStringList table;     ///< titles and rows of the corner table, then its notes
};

CliText RunCli(const ShownCase& c) {
    QStringList arguments{QStringLiteral("--corners")};
    if (c.integer)
        arguments << QStringLiteral("--integer");
    arguments << QStringLiteral("-z") << QString::fromUtf8(c.objective) << QStringLiteral("--");
    for (const char* row : c.rows)
        arguments << QString::fromUtf8(row);
    const CliProcessRun run = RunCliProcess(arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    CliText out;
    QStringList* block = &out.verdict;
    bool inTable = false;
    for (const QString& line : lines) {
        if (inTable) {
            if (!line.isEmpty() && !line.startsWith(QStringLiteral("x\ty\t")))
                out.table << line;
            continue;
        }
        if (line.isEmpty()) {
            inTable = true;
            continue;
        }
        if (line.startsWith(QStringLiteral("最小值 Zmin=")))
            block = &out.minimum;
        else if (line.startsWith(QStringLiteral("最大值 Zmax=")))
            block = &out.maximum;
        *block << line;
    }
    return out;
}

class ShownAnswer : public OptimiseFixture, public ::testing::WithParamInterface<ShownCase> {
  protected:
    QStringList ShownVerdict() const {
        QStringList lines{form->objectiveLineLabel->text()};
        if (!form->resultLabel->text().isEmpty())
            lines << form->resultLabel->text().split(u'\n');
        return lines;
    }

    /// Presses "最小值" or "最大值" and reads the optimum's lines off the window.
    QStringList ShownOptimum(bool maximum) {
        const std::size_t before = dialogs.Messages().size();
        maximum ? OnMaximumClicked(*ws) : OnMinimumClicked(*ws);
        QStringList lines{form->objectiveLineLabel->text(), form->resultLabel->text()};
        // The list shows the points when there are several; the tool always writes them.
        lines << (form->optimumPointsCombo->isHidden() ? ComboItems().mid(0, 1) : ComboItems())
                     .join(u' ');
        const auto messages = dialogs.Messages();
        if (messages.size() > before) {
            // The message is the handle's hint: the equation, then the sentence.
            const QString text = messages.back().text;
            lines << text.mid(text.lastIndexOf(QStringLiteral(",\r\n")) + 3);
        }
        return lines;
    }

    QStringList ShownTable() {
        OnCornerTableClicked(*ws);
        const CornerTableParts parts = CornerTablePartsOf(*ws);
        QStringList lines;
        if (!parts.grid)
            return lines;
        const QTableWidget& grid = *parts.grid;
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (grid.columnSpan(row, 0) > 1) {
                lines << grid.item(row, 0)->text();
                continue;
            }
            QStringList cells;
            for (int column = 0; column < grid.columnCount(); ++column)
                cells << (grid.item(row, column) ? grid.item(row, column)->text() : QString());
            lines << cells.join(u'\t');
        }
        if (!parts.notes->isHidden())
            lines << parts.notes->text().split(u'\n');
        return lines;
    }
};

TEST_P(ShownAnswer, TheWindowShowsWhatTheToolPrints) {
    const ShownCase& c = GetParam();
    const CliText cli = RunCli(c);
    for (const char* row : c.rows)
        Add({row});
    Objective(QString::fromUtf8(c.objective));
    c.integer ? OnSolveIntegerClicked(*ws) : OnSolveRealClicked(*ws);
    ASSERT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front().text.toStdString();

    EXPECT_EQ(ShownVerdict(), cli.verdict);
    EXPECT_EQ(ShownTable(), cli.table);
    EXPECT_EQ(form->minimumButton->isEnabled(), !cli.minimum.isEmpty());
    EXPECT_EQ(form->maximumButton->isEnabled(), !cli.maximum.isEmpty());
    if (form->minimumButton->isEnabled()) {
        EXPECT_EQ(ShownOptimum(false), cli.minimum);
    }
    if (form->maximumButton->isEnabled()) {
        EXPECT_EQ(ShownOptimum(true), cli.maximum);
    }
}

const std::vector<const char*> kTextbook{"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0"};

INSTANTIATE_TEST_SUITE_P(
    Problems, ShownAnswer,
    ::testing::Values(
        ShownCase{"LinearCorners", kTextbook, "x+y"},
        ShownCase{"LinearBothBoundsOpen", {"x+y<4", "x>0", "y>0"}, "x+y"},
        ShownCase{"LinearSupremumOnly", {"x+y<4", "x>=0", "y>=0"}, "x+y"},
        ShownCase{"LinearEdgeNoMaximum", {"x>=0", "y>=0", "x+y>=2"}, "x+y"},
        ShownCase{"LinearEmptyRegion", {"x+y<=-1", "x>=0", "y>=0"}, "x+y"},
        ShownCase{"LinearRay", {"y<=2", "x>=0", "y>=0"}, "y"},
        ShownCase{"WholeNumberTie", {"x+y<=10", "x>=0", "y>=0"}, "x+y", true},
        ShownCase{"WholeNumberStrict", {"x+y<3.5", "x>0", "y>0"}, "x+y", true},
        ShownCase{"Slope", kTextbook, "(y-1)/(x+1)"},
        ShownCase{"SlopeDecimal", kTextbook, "(y-0.12)/(x+1)"},
        ShownCase{"SlopeFixedPointAtTheCorner", {"y>=1", "y<=x"}, "(y-1)/(x-1)"},
        ShownCase{"Distance", kTextbook, "(x-1)^2+(y-2)^2"},
        ShownCase{"DistanceRoot", kTextbook, "sqrt((x-4)^2+(y-4)^2)"},
        ShownCase{"DistanceUnbounded", {"x>=1", "y>=1"}, "x^2+y^2"},
        ShownCase{"Abs", kTextbook, "|x+y-3|"},
        ShownCase{"AbsStrict", {"x+y<4", "x>=0", "y>=0"}, "|x+y-6|"},
        ShownCase{"WholeNumberDistance", {"x+y<=3", "x>=0", "y>=0"}, "x^2+y^2-x-y", true}),
    [](const ::testing::TestParamInfo<ShownCase>& problem) { return std::string(problem.param.name); });

} // namespace

#endif
