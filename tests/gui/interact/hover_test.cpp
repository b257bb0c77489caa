/*
 * Checks what the tooltip says for a pointer position over the plot. Near a crossing point it
 * names the point, near a line it gives the line's equation, and elsewhere it shows the world
 * coordinates. The tests set rows or an objective first, which fills the table of crossings and
 * boundary equations, then move the pointer and read the text, the tooltip colour and the display
 * time. The last tests build the table of line positions directly to check its capacity and reach.
 */
#include "interact/hover.h"

#include "interact/interact_limits.h"
#include "interact_fixture.h"

#include <QToolTip>

class Hover : public InteractFixture {
protected:
    // Sends one mouse move and returns the text it leaves on the window, so each call replaces the
    // previous hint.
    QString Tip(int x, int y) {
        OnPlotMouseMove(*ws, x, y);
        return form->toolTip();
    }
    // The tooltip palette is shared by the whole application, so the colour remains until another
    // move changes it.
    QColor TipColour() const { return QToolTip::palette().color(QPalette::ToolTipBase); }
};

TEST_F(Hover, BarePlotShowsWorldCoordinates) {
    // With 50 pixels per unit and the origin at (400, 300), the pointer is 100 pixels right and 50
    // above, giving (2,1).
    EXPECT_EQ(Tip(500, 250), QStringLiteral("(2,1)"));
    EXPECT_EQ(Tip(400 - 33, 300 + 1), QStringLiteral("(-0.66,-0.02)"));
    EXPECT_EQ(TipColour(), QColor(Qt::white));
    EXPECT_EQ(ws->TooltipDisplayMs, kLineTooltipMs);
}

TEST_F(Hover, PointWithinNineteenPixelsShowsItsLabel) {
    SetRows({"x+y≤4", "x-y≥2"});
    const QPoint p = At(3, 1);
    const QString label = QString::fromStdString(ws->Intersections.points[0].label);
    ASSERT_EQ(label, QStringLiteral("x+y=4和x-y=2\r\n相交点的坐标是:(3,1)"));
    // The reach is measured on each axis separately: (19,19) still hits although it is about 27
    // pixels away in a straight line, while 20 on either axis misses.
    for (QPoint d : {QPoint(19, 19), QPoint(-19, -19), QPoint(19, -19)})
        EXPECT_EQ(Tip(p.x() + d.x(), p.y() + d.y()), label);
    EXPECT_EQ(TipColour(), QColor(Qt::yellow));
    EXPECT_EQ(ws->TooltipDisplayMs, kPointTooltipMs); // application-wide
    for (QPoint d : {QPoint(20, 0), QPoint(0, -20), QPoint(-20, 19)})
        EXPECT_NE(Tip(p.x() + d.x(), p.y() + d.y()), label);
    EXPECT_EQ(TipColour(), QColor(Qt::white));
}

TEST_F(Hover, LineWithinFourteenPixelsShowsItsEquation) {
    SetRows({"2x+3y≤1"});
    // At x=5 the equation gives y=(1-10)/3=-3, so the line passes 150 pixels below the origin.
    const int x = ws->Transform.originX + 250; // x = 5, where y = -3
    const int y = ws->Transform.originY + 150;
    for (int d : {0, 14, -14}) EXPECT_EQ(Tip(x, y + d), QStringLiteral("2x+3y=1"));
    // An opening bracket as the first character means that the coordinates are shown and no line
    // was found.
    for (int d : {15, -15}) EXPECT_EQ(Tip(x, y + d).front(), '(');
}

TEST_F(Hover, VerticalLineIsFoundFromAnyHeight) {
    SetRows({"x≥2"});
    const int x = ws->Transform.originX + 100;
    // Walks down nearly the whole window, since a vertical line has no single y for a column and
    // must be found at any height.
    for (int y = 1; y < form->height(); y += 7)
        for (int dx : {-10, 0, 10}) {
            SCOPED_TRACE(testing::Message() << dx << "," << y);
            // The axis crossing (2, 0) names the point instead.
            if (std::abs(y - ws->Transform.originY) < kPointHitReach && std::abs(dx) < kPointHitReach)
                continue;
            EXPECT_EQ(Tip(x + dx, y), QStringLiteral("x=2"));
        }
    // One pixel beyond the reach of 10 that the loop tests.
    EXPECT_EQ(Tip(x + 11, 40).front(), '(');
}

TEST_F(Hover, ObjectiveLineIsNamedAfterTheConstraints) {
    SetRows({"y≤1"});
    SetObjective("2x+y", "2*x+y", 2, 1, 0);
    ws->ObjectiveLevel = 3;
    // The level was set directly, so the table has to be rebuilt before the pointer is moved.
    RecomputeTable();
    // Far from the crossing (1, 1): the objective line at x = 3 has y = -3.
    const QPoint p = At(3, -3);
    // 2*3-3=3 puts the point on the objective line, and y=1 is 200 pixels away, too far to be
    // named instead.
    EXPECT_EQ(Tip(p.x(), p.y()), QStringLiteral("2x+y=3"));
    // With no line of a constraint the objective line alone is still named.
    SetRows({"x,y∈N"});
    EXPECT_EQ(Tip(p.x(), p.y() + 5), QStringLiteral("2x+y=3"));
}

TEST_F(Hover, FinerAccuracyStillFindsTheLine) {
    // Set before the rows, so that the table is built with the finer accuracy.
    EditProblem(*ws, [](ProblemFile& problem) { problem.precisionFactor = 100; });
    SetRows({"2x+3y≤1"});
    EXPECT_EQ(Tip(ws->Transform.originX + 250, ws->Transform.originY + 150), QStringLiteral("2x+3y=1"));
}

TEST_F(Hover, DeletedRowsAreNoLongerNamed) {
    SetRows({"2x+3y≤1"});
    const int x = ws->Transform.originX + 250, y = ws->Transform.originY + 150;
    ASSERT_EQ(Tip(x, y), QStringLiteral("2x+3y=1"));
    SetRows({}); // the crossing table follows the rows
    EXPECT_EQ(Tip(x, y), QStringLiteral("(5,-3)"));
    EXPECT_TRUE(ws->Intersections.boundaryEquations.empty());
}

TEST_F(Hover, MembershipRowsHaveNoLine) {
    SetRows({"x,y∈N"});
    EXPECT_EQ(Tip(ws->Transform.originX + 3, ws->Transform.originY + 3), QStringLiteral("(0.06,-0.06)"));
}

TEST_F(Hover, LineTableStoresNoMoreThanItsCapacity) {
    // Every vertical line near the column adds an entry per 10 pixels of window height:
    // 30 lines in a window 1000 pixels high would need 3030.
    SetRows(std::vector<std::string>(30, "x≥0"));
    form->SetOuterSize(800, 1000);
    // The number of entries depends on the height, so the test needs the window to have really
    // taken this size.
    ASSERT_EQ(form->Height(), 1000);
    // The column of x=0, where all 30 lines lie. Each would add an entry at heights 0, 10, up to
    // 1000, which is 101 per line and 3030 in all.
    BuildLineHoverTable(*ws, ws->Transform.originX);
    EXPECT_EQ(ws->LineHover.entries.size(), static_cast<std::size_t>(kLineHoverCapacity));
}

// The table is built for column 600 and answers up to 5 pixels from it. At 605 it returns index 0,
// the first row, and at 606 it returns -1 for no line, although the horizontal line passes there
// too.
TEST_F(Hover, LineTableServesOnlyNearbyColumns) {
    SetRows({"y≤1"});
    BuildLineHoverTable(*ws, 600);
    const int lineY = ws->Transform.originY - 50;
    EXPECT_EQ(HitLine(*ws, 605, lineY), 0);
    EXPECT_EQ(HitLine(*ws, 606, lineY), -1);
}
