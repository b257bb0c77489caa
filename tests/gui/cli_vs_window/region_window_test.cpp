// The "区域信息" window and the "显示整点" switch against lumeqa-cli --region run as its own
// process: the window's text is the tool's, line for line, for a table of regions of every
// shape and as the rows change; the dots on the plot stand on exactly the points the tool
// lists, and on none of a dashed boundary.

#include "constraint_panel/region_window.h"
#include "gui/panel/optimise_fixture.h"
#include "support/cli_process.h"
#include "whole_points.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#ifdef LUMEQA_CLI_PATH

namespace {

// The "--" ends the options, so what follows is read as rows. Further options must therefore go in
// front of it, which is why the JSON run below prepends its switch.
QStringList Arguments(const std::vector<const char*>& rows) {
    QStringList arguments{QStringLiteral("--region"), QStringLiteral("--")};
    for (const char* row : rows)
        arguments << QString::fromUtf8(row);
    return arguments;
}

/// The lines the tool writes under "区域信息".
QString CliRegionText(const std::vector<const char*>& rows) {
    // Failures here are recorded with EXPECT because ASSERT can only be used in a function
    // returning void. The run then continues, and the caller's comparison works on whatever text
    // was cut out.
    const CliProcessRun run = RunCliProcess(Arguments(rows));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    // The line breaks on both sides make the search match the heading only as a line of its own.
    const QString heading = QStringLiteral("\n区域信息\n");
    const qsizetype at = out.indexOf(heading);
    EXPECT_GE(at, 0) << out.toStdString();
    // The tool's final line break is cut off because the window's text has none. Just one is
    // removed, so an extra blank line at the end would still show up as a difference.
    QString text = out.mid(at + heading.size());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

struct RegionCase {
    const char* name;
    std::vector<const char*> rows;
};

// The shapes are chosen by their whole points as well as their outline. Point leaves only (1,1);
// Empty asks for x+y≤1 where x and y are both at least 1; StripWithoutPoints has area but no whole
// y between 0 and 1; FractionCorners has a corner at (1.5,3.25); ManyPoints holds 101·101=10201
// points.
const RegionCase kRegionCases[] = {
    {"Triangle", {"x+y<=4", "x>=1", "y>=0"}},
    {"DashedSides", {"x+y<4", "x>1", "y>=0"}},
    {"Segment", {"x+y=4", "x>=1", "y>=0"}},
    {"Point", {"x+y<=2", "x>=1", "y>=1"}},
    {"Pentagon", {"0<=x<=3", "0<=y<=3", "x+y<=5"}},
    {"FractionCorners", {"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0"}},
    {"Empty", {"x+y<=1", "x>=1", "y>=1"}},
    {"UnboundedWithPoints", {"x>=0", "y>=0", "x+y>=2"}},
    {"StripWithoutPoints", {"y>0", "y<1"}},
    {"Ray", {"x+y=1", "x>=0"}},
    {"Naturals", {"x+y<=3.5", "x,y(-n"}},
    {"ManyPoints", {"0<=x<=100", "0<=y<=100"}},
};

class RegionWindow : public OptimiseFixture, public testing::WithParamInterface<RegionCase> {
  protected:
    // Rows go in through the add button as a user enters them, one queued answer for each click,
    // so the answer has to be there before the click.
    void AddRows(const std::vector<const char*>& rows) {
        for (const char* row : rows) {
            dialogs.inputAnswers.push_back(QString::fromUtf8(row));
            form->addButton->click();
        }
    }
    // Gives an empty text when the window has no text part, so a test fails on its comparison
    // instead of following a null pointer.
    QString WindowText() const {
        const RegionParts parts = RegionPartsOf(*ws);
        return parts.text ? parts.text->toPlainText() : QString();
    }
};

TEST_P(RegionWindow, ShowsWhatTheToolWrites) {
    AddRows(GetParam().rows);
    form->regionAction->trigger();
    ASSERT_TRUE(form->RegionForm && form->RegionForm->isVisible());
    EXPECT_EQ(WindowText(), CliRegionText(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionWindow, testing::ValuesIn(kRegionCases),
                         [](const auto& c) { return std::string(c.param.name); });

// A separate suite, because plain tests cannot share one with the parameterised tests. It borrows
// the helpers only: no parameter is set here, so GetParam() must not be called.
class RegionWindowUse : public RegionWindow {};

TEST_F(RegionWindowUse, FollowsTheRowsCopiesAndClosesOnEscape) {
    AddRows({"x+y<=4", "x>=1"});
    form->regionAction->trigger();
    EXPECT_EQ(WindowText(), CliRegionText({"x+y<=4", "x>=1"}));
    AddRows({"y>=0"}); // the window stays open and follows
    EXPECT_EQ(WindowText(), CliRegionText({"x+y<=4", "x>=1", "y>=0"}));
    form->constraintList->setCurrentRow(0);
    dialogs.inputAnswers.push_back(QStringLiteral("x+y<4"));
    form->modifyButton->click();
    EXPECT_EQ(WindowText(), CliRegionText({"x+y<4", "x>=1", "y>=0"}));
    form->undoAction->trigger();
    EXPECT_EQ(WindowText(), CliRegionText({"x+y<=4", "x>=1", "y>=0"}));
    // Row 1 is x>=1, since the undo has put the first three rows back.
    form->constraintList->setCurrentRow(1);
    form->deleteButton->click();
    EXPECT_EQ(WindowText(), CliRegionText({"x+y<=4", "y>=0"}));

    AddRows({"x+y<=2", "x>=1", "y>=1"});
    // Cleared first, so text left from earlier cannot pass for a successful copy.
    QGuiApplication::clipboard()->clear();
    RegionPartsOf(*ws).copy->click();
    const std::vector<const char*> now{"x+y<=4", "y>=0", "x+y<=2", "x>=1", "y>=1"};
    // The copied text ends with the line break that CliRegionText cuts off, so it is put back
    // here.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), CliRegionText(now) + u'\n');

    // The key is sent to the text field, which must not swallow it.
    QTest::keyClick(RegionPartsOf(*ws).text, Qt::Key_Escape);
    EXPECT_FALSE(form->RegionForm->isVisible());
    form->regionAction->trigger(); // opens again, filled
    EXPECT_TRUE(form->RegionForm->isVisible());
    EXPECT_EQ(WindowText(), CliRegionText(now));
}

// The region holds 20 whole points: 5, 5, 4, 3, 2 and 1 for y from 0 to 5. They all lie within the
// range of the loops below.
TEST_F(RegionWindowUse, WholePointDotsStandOnThePointsTheToolLists) {
    const std::vector<const char*> rows{"x+y<5", "x>=-1", "y>=0", "x-2y<=3"};
    AddRows(rows);
    form->wholePointsAction->trigger();
    ASSERT_TRUE(ProblemOf(*ws).view.wholePoints);

    QStringList arguments = Arguments(rows);
    arguments.prepend(QStringLiteral("--json"));
    const CliProcessRun run = RunCliProcess(arguments);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject lattice = QJsonDocument::fromJson(run.out)
                                    .object()[QStringLiteral("region")]
                                    .toObject()[QStringLiteral("lattice")]
                                    .toObject();
    // A shortened list would make correct dots look like extra ones.
    ASSERT_FALSE(lattice[QStringLiteral("truncated")].toBool());
    std::set<std::pair<int, int>> listed;
    // Coordinates arrive as JSON strings, hence toString() before toInt(). Comparing the set's
    // size with the count exposes points that were repeated or read as the same pair.
    for (const QJsonValue& point : lattice[QStringLiteral("points")].toArray())
        listed.insert(
            {point.toArray()[0].toString().toInt(), point.toArray()[1].toString().toInt()});
    ASSERT_EQ(int(listed.size()), lattice[QStringLiteral("count")].toInt());
    // (2,3) meets the other three rows, so only the strictness of x+y<5 keeps it out.
    ASSERT_FALSE(listed.count({2, 3})) << "on the dashed line x+y=5";

    // Every whole point of the plot: a full dot exactly where the tool lists a point.
    const QRgb dot = kWholePointColour.rgb() & 0xFFFFFF;
    const auto countDots = [&] {
        int n = 0;
        for (int x = 0; x < ws->PlotBitmap.width(); ++x)
            for (int y = 0; y < ws->PlotBitmap.height(); ++y)
                n += Pixel(x, y) == dot;
        return n;
    };
    int dots = countDots();
    // The total catches what the point-by-point check cannot: stray dots between whole points or
    // outside the loops' range, and dots that overlap or are cut off.
    EXPECT_EQ(dots, int(listed.size()) * kWholePointDotSize * kWholePointDotSize);
    for (int wx = -6; wx <= 10; ++wx)
        for (int wy = -5; wy <= 5; ++wy) {
            const PixelPoint at = WorldToPixel(ws->Transform, wx, wy);
            bool full = true;
            // Whole-number division: an odd size such as 5 gives 2, and -2 to 2 covers exactly
            // five pixels.
            constexpr int half = kWholePointDotSize / 2;
            for (int dx = -half; dx <= half; ++dx)
                for (int dy = -half; dy <= half; ++dy)
                    full = full && Pixel(at.x + dx, at.y + dy) == dot;
            EXPECT_EQ(full, listed.count({wx, wy}) == 1) << "(" << wx << "," << wy << ")";
        }

    form->wholePointsAction->trigger(); // off again: not one dot left
    EXPECT_EQ(countDots(), 0);
}

} // namespace

#endif
