// Fractions in the result texts and the corner-point table window.

#include "interact/drag_handles.h"
#include "interact/panels.h"
#include "optimise/corner_table.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/min_max_commands.h"
#include "objective_panel/solve_commands.h"
#include "optimise_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Solves small regions through the window's handlers and reads the answer back from labels,
// tooltips, the point list, the message, the corner table and the clipboard. Most tests share one
// quadrilateral whose corner (3,5/2) reads differently as a fraction, as a decimal and without
// decimal places. They switch the number style while an answer is displayed and expect the texts
// to be rewritten without another solve. GridRow reads a row of the open table and Row builds the
// cells to compare it with. An optimum appears only once a test gives the minimum or maximum
// command after solving.
class TextbookFixture : public OptimiseFixture {
  protected:
    /// 2x+2y<=11, x<=3, x>=0, y>=0: corners (0,0), (3,0), (3,5/2), (0,11/2).
    void SolveQuadrilateral(const char* objective) {
        Add({"2x+2y<=11", "x<=3", "x>=0", "y>=0"});
        // The objective is set after the rows and before the solve, because changing either
        // withdraws an answer. This helper stops after solving; the caller chooses which optimum
        // to show.
        Objective(QString::fromUtf8(objective));
        OnSolveRealClicked(*ws);
    }

    // Looks the grid up anew at each call, so it gives the texts as they stand after a change of
    // number style. The table must have been opened before.
    QStringList GridRow(int row) const {
        const QTableWidget* grid = CornerTablePartsOf(*ws).grid;
        QStringList cells;
        // item() gives null for a cell that was never filled, which is read here as an empty text,
        // so a row always has as many entries as the grid has columns.
        for (int column = 0; column < grid->columnCount(); ++column)
            cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        return cells;
    }

    // The fourth cell is the mark 最小 or 最大; its default "" stands for a corner that is neither.
    QStringList Row(const char* x, const char* y, const char* z, const char* mark = "") const {
        return {QString::fromUtf8(x), QString::fromUtf8(y), QString::fromUtf8(z),
                QString::fromUtf8(mark)};
    }
};

TEST_F(TextbookFixture, FractionsRewriteTheShownOptimumAndDecimalsComeBack) {
    // Over the corners x+3y takes the values 0, 3, 10.5 and 16.5, so the maximum is the single
    // corner (0,11/2), with 3*11/2=33/2.
    SolveQuadrilateral("x+3y");
    OnMaximumClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=16.5"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,5.5)"));
    // Kept from before the switch, to show later that rewriting the texts does not move the
    // handle.
    const QPoint handle = HandleCentre();

    form->fractionsCheck->setChecked(true);
    EXPECT_TRUE(ProblemOf(*ws).fractions);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=33/2"));
    EXPECT_EQ(form->objectiveLineLabel->toolTip(), form->objectiveLineLabel->text());
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,11/2)"));
    EXPECT_EQ(form->objectiveHandle->toolTip(), QStringLiteral("目标函数x+3y=33/2,通过点:(0,11/2)"));
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("(0,11/2)")});
    EXPECT_EQ(HandleCentre(), handle) << "nothing moves: only the texts are written again";
    EXPECT_TRUE(dialogs.Messages().empty());

    form->fractionsCheck->setChecked(false);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=16.5"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(0,5.5)"));
}

TEST_F(TextbookFixture, SegmentMessageAndListInFractions) {
    // x+y is parallel to the edge 2x+2y=11 and equals 11/2 all along it, so the optimum is the
    // whole segment from (0,11/2) to (3,5/2). The fractions box is ticked before the maximum is
    // asked for, because the message is written at that moment.
    SolveQuadrilateral("x+y");
    form->fractionsCheck->setChecked(true);
    OnMaximumClicked(*ws);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("最大值 Zmax=11/2"));
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The sentence may name the two ends in either order; both describe the same segment.
    EXPECT_TRUE(messages[0].text.endsWith(
                    QStringLiteral("其解为连接点(0,11/2)和点(3,5/2)之间线段上的所有点")) ||
                messages[0].text.endsWith(
                    QStringLiteral("其解为连接点(3,5/2)和点(0,11/2)之间线段上的所有点")))
        << messages[0].text.toStdString();
    EXPECT_EQ(ComboItems().size(), 2);
    EXPECT_TRUE(ComboItems().contains(QStringLiteral("(3,5/2)")));
}

TEST_F(TextbookFixture, ALabelSomethingElseHasReplacedIsLeftAlone) {
    SolveQuadrilateral("x+3y");
    OnMaximumClicked(*ws);
    // A drag of the objective line writes its own texts over the report.
    ws->DragArmed.objectiveHandle = true;
    // Screen y grows downwards, so this is 50 pixels right of the origin and 50 above it. At 50
    // pixels per unit that is the point (1,1), where x+3y is 4 and not 16.5.
    OnPlotDragOver(*ws, form->objectiveHandle, ws->Transform.originX + 50, ws->Transform.originY - 50);
    const QString dragged = form->objectiveLineLabel->text();
    // Must hold before the box is ticked: if the drag had left the report in place, the last check
    // would prove nothing.
    ASSERT_NE(dragged, QStringLiteral("最大值 Zmax=16.5"));
    form->fractionsCheck->setChecked(true);
    EXPECT_EQ(form->objectiveLineLabel->text(), dragged);
}

TEST_F(TextbookFixture, CornerTableFollowsTheSolveAndTheNumberStyle) {
    EXPECT_FALSE(form->cornerTableButton->isEnabled());
    EXPECT_FALSE(form->cornerTableAction->isEnabled());
    SolveQuadrilateral("x+3y");
    EXPECT_TRUE(form->cornerTableButton->isEnabled());
    EXPECT_TRUE(form->cornerTableAction->isEnabled());

    // Opened by its button here; other tests use the menu action or the handler, and all three
    // must lead to the same window.
    form->cornerTableButton->click();
    const CornerTableParts parts = CornerTablePartsOf(*ws);
    ASSERT_TRUE(parts.grid);
    EXPECT_TRUE(form->CornerForm->isVisible());
    EXPECT_EQ(form->CornerForm->windowTitle(), QStringLiteral("角点表"));
    EXPECT_EQ(parts.grid->horizontalHeaderItem(2)->text(), QStringLiteral("z=x+3y"));
    // One section title in row 0 and the four corners below it, so corner rows count from 1.
    ASSERT_EQ(parts.grid->rowCount(), 5);
    EXPECT_EQ(GridRow(0)[0], QStringLiteral("可行域的角点"));
    EXPECT_EQ(GridRow(1), Row("0", "0", "0", "最小"));
    EXPECT_EQ(GridRow(2), Row("3", "0", "3"));
    EXPECT_EQ(GridRow(3), Row("3", "2.5", "10.5"));
    EXPECT_EQ(GridRow(4), Row("0", "5.5", "16.5", "最大"));
    // Both optima are single corners, each with its slope range.
    EXPECT_EQ(parts.notes->text(),
              QStringLiteral("斜率范围：当目标函数直线的斜率 k 满足 k<0 时（y 的系数保持为正），z "
                             "仅在点(0,0)处取得最小值；k=0（与直线 y=0 平行）时，有无穷多个最优解。\n"
                             "斜率范围：当目标函数直线的斜率 k 满足 k>-1 时（y 的系数保持为正），z "
                             "仅在点(0,11/2)处取得最大值；k=-1（与直线 x+y=11/2 平行）时，有无穷多个"
                             "最优解。"));

    // The notes above read 11/2 with the box off, so the number style is followed in the grid
    // instead. In row 3, z is 3+3*5/2=21/2.
    form->fractionsCheck->setChecked(true);
    EXPECT_EQ(GridRow(3), Row("3", "5/2", "21/2"));
    form->fractionsCheck->setChecked(false);
    // Each cell is rounded from its exact value: 2.5 gives 2 and 10.5 gives 10. Working z out from
    // the rounded y would give 3+3*2=9.
    form->decimals0Radio->setChecked(true); // no decimal places
    EXPECT_EQ(GridRow(3), Row("3", "2", "10")) << "halves to even";

    // Editing the objective withdraws the table until the next solve.
    form->objectiveEdit->setText(QStringLiteral("x+4y"));
    EXPECT_FALSE(form->cornerTableButton->isEnabled());
    EXPECT_FALSE(form->cornerTableAction->isEnabled());
    EXPECT_FALSE(form->CornerForm->isVisible());
}

TEST_F(TextbookFixture, ClickingARowPutsTheObjectiveLineThroughThatCorner) {
    SolveQuadrilateral("x+3y");
    form->fractionsCheck->setChecked(true);
    form->cornerTableAction->trigger();
    ASSERT_TRUE(form->CornerForm && form->CornerForm->isVisible());

    // Grid row 3 is the third corner, as row 0 holds the section title. The level becomes
    // 3+3*2.5=10.5, and the handle moves 3*50=150 pixels right and 2.5*50=125 up.
    CornerTableCellClick(*ws, 3); // (3, 5/2)
    EXPECT_DOUBLE_EQ(ws->ObjectiveHandleX, 3);
    EXPECT_DOUBLE_EQ(ws->ObjectiveHandleY, 2.5);
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 10.5);
    EXPECT_EQ(HandleCentre(), QPoint(ws->Transform.originX + 150, ws->Transform.originY - 125));
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("直线: x+3y= 21/2"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(3,5/2)"));
    EXPECT_EQ(form->objectiveHandle->toolTip(), QStringLiteral("拖动目标函数x+3y=21/2通过点:(3,5/2)"));
    // The line x + 3y = 10.5 passes (6, 1.5), outside the shaded region.
    EXPECT_EQ(Pixel(ws->Transform.originX + 300, ws->Transform.originY - 75), 0xFF0000u);

    // The texts written by a click on a corner follow the number style, unlike those left by a
    // drag of the line.
    form->fractionsCheck->setChecked(false);
    EXPECT_EQ(form->objectiveLineLabel->text(), QStringLiteral("直线: x+3y= 10.5"));
    EXPECT_EQ(form->resultLabel->text(), QStringLiteral("通过点:(3,2.5)"));

    // A title row has no corner, so the click must leave the line at the level chosen before.
    CornerTableCellClick(*ws, 0); // the section title
    EXPECT_DOUBLE_EQ(ws->ObjectiveLevel, 10.5);
}

TEST_F(TextbookFixture, CopyPutsTheTabSeparatedTableOnTheClipboard) {
    SolveQuadrilateral("x+3y");
    form->fractionsCheck->setChecked(true);
    OnCornerTableClicked(*ws);
    // Emptied first, so that text left by an earlier copy cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    CornerTablePartsOf(*ws).copy->click();
    // The section title comes before the column names, and a corner without a mark still ends in a
    // tab, so each row keeps four columns when pasted. A blank line separates the table from the
    // slope notes.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("可行域的角点\n"
                                                                   "x\ty\tz=x+3y\t最值\n"
                                                                   "0\t0\t0\t最小\n"
                                                                   "3\t0\t3\t\n"
                                                                   "3\t5/2\t21/2\t\n"
                                                                   "0\t11/2\t33/2\t最大\n"
                                                                   "\n"
                                                                   "斜率范围：当目标函数直线的斜率 k 满足 k<0 时（y 的系数保持为正），z 仅在点(0,0)处取得最小值；k=0（与直线 y=0 平行）时，有无穷多个最优解。\n"
                                                                   "斜率范围：当目标函数直线的斜率 k 满足 k>-1 时（y 的系数保持为正），z 仅在点(0,11/2)处取得最大值；k=-1（与直线 x+y=11/2 平行）时，有无穷多个最优解。\n"));
}

TEST_F(TextbookFixture, WholeNumberTableListsLatticePointsThenCorners) {
    Add({"x+y<=3.5", "x>=0", "y>=0"});
    Objective(QStringLiteral("x+y"));
    OnSolveIntegerClicked(*ws);
    OnCornerTableClicked(*ws);
    const QTableWidget* grid = CornerTablePartsOf(*ws).grid;
    ASSERT_TRUE(grid);
    EXPECT_EQ(GridRow(0)[0], QStringLiteral("最优整点"));
    EXPECT_EQ(GridRow(1), Row("0", "0", "0", "最小"));
    // A title, five lattice points, a second title and three corners. The lattice points are the
    // minimum (0,0) and the four points with x+y=3.
    EXPECT_EQ(grid->rowCount(), 1 + 5 + 1 + 3);
    EXPECT_EQ(GridRow(6)[0], QStringLiteral("实数可行域的角点（供比较）"));
    // In the second section the mark refers to the real region: 3.5 is its maximum, although whole
    // numbers reach only 3. Row 7 is the first corner and row 8 the second.
    EXPECT_EQ(GridRow(8), Row("3.5", "0", "3.5", "最大"));
}

} // namespace
