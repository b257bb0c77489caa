// lumeqa-cli with an objective: the solve examples end to end through the command, the JSON
// shape of an optimum, the objective error and the picture after a slide.

#include "cli_run.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Uses EXPECT because gtest's ASSERT macros need a void function. After a failed parse the object
// is empty, so the caller's lookups yield undefined values and its own checks fail too.
QJsonObject Json(const CliRun& run) {
    EXPECT_EQ(run.status, kCliExitDone) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return doc.object();
}

// Builds [[x,y],...] in the given order. QJsonArray equality is ordered, so the expected points
// must be listed in the order the command reports them.
QJsonArray Points(std::initializer_list<std::pair<double, double>> points) {
    QJsonArray array;
    for (const auto& [x, y] : points) array.append(QJsonArray{x, y});
    return array;
}
} // namespace

// The triangle has corners (0,0), (4,0) and (0,4), where 2x+y is 0, 8 and 4, so each optimum is a
// single corner.
TEST(CliSolve, TextReportOfBothOptima) {
    const CliRun run = RunCliCapturing({"-z", "2x+y", "x+y<=4", "x>=0", "y>=0"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("有最小值和最大值\n"
                                         "最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
                                         "最大值 Zmax=8\n通过点:(4,0)\n(4,0)\n"));
}

// The objective is parallel to the row x+y>=2, so every point of that edge gives 2 and the report
// adds the segment sentence. The region is open upwards, which leaves no maximum block.
TEST(CliSolve, SegmentSentenceWhereTheWindowShowsItsDialog) {
    const CliRun run = RunCliCapturing({"-z", "x+y", "x>=0", "y>=0", "x+y>=2"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("有最小值,没有最大值\n"
                                         "最小值 Zmin=2\n通过点:(0,2)\n(0,2) (2,0)\n"
                                         "其解为连接点(0,2)和点(2,0)之间线段上的所有点\n"));
}

TEST(CliSolve, TheFourSearchExamplesAsJson) {
    struct Case {
        const char* name;
        QStringList arguments;
        const char* result;
        const char* mode;
        int accuracy;
        // The rows in display form, with ≤ and ≥ for the typed <= and >=; integer mode appends its
        // own x,y∈N row.
        QJsonArray constraints;
        QJsonValue minimum;
        QJsonValue maximum;
    };
    const auto optimum = [](double value, const char* text, QJsonArray points) {
        return QJsonObject{{"value", value}, {"text", text}, {"points", points}};
    };
    // Accuracy is reported as steps per unit, so 0.1 becomes 10 while the mode stays real. On that
    // grid x+y<=0.25 reaches only 0.2, at three points; with whole numbers x+y<=3.5 reaches 3, at
    // four.
    const Case cases[] = {
        {"corners",
         {"--json", "-z", "2x+y", "x+y<=4", "x>=0", "y>=0"},
         "有最小值和最大值", "real", 1,
         {QString::fromUtf8("x+y≤4"), QString::fromUtf8("x≥0"), QString::fromUtf8("y≥0")},
         optimum(0, "0", Points({{0, 0}})),
         optimum(8, "8", Points({{4, 0}}))},
        {"open region, minimum on an edge",
         {"--json", "-z", "x+y", "x>=0", "y>=0", "x+y>=2"},
         "有最小值,没有最大值", "real", 1,
         {QString::fromUtf8("x≥0"), QString::fromUtf8("y≥0"), QString::fromUtf8("x+y≥2")},
         optimum(2, "2", Points({{0, 2}, {2, 0}})),
         QJsonValue::Null},
        {"whole numbers",
         {"--json", "--integer", "-z", "x+y", "x+y<=3.5", "x>=0", "y>=0"},
         "有最小值和最大值", "integer", 1,
         {QString::fromUtf8("x+y≤3.5"), QString::fromUtf8("x≥0"), QString::fromUtf8("y≥0"),
          QString::fromUtf8("x,y∈N")},
         optimum(0, "0", Points({{0, 0}})),
         optimum(3, "3", Points({{0, 3}, {1, 2}, {2, 1}, {3, 0}}))},
        {"tenths",
         {"--json", "--accuracy", "0.1", "-z", "x+y", "x+y<=0.25", "x>=0", "y>=0"},
         "有最小值和最大值", "real", 10,
         {QString::fromUtf8("x+y≤0.25"), QString::fromUtf8("x≥0"), QString::fromUtf8("y≥0")},
         optimum(0, "0", Points({{0, 0}})),
         optimum(0.2, "0.2", Points({{0, 0.2}, {0.1, 0.1}, {0.2, 0}}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject o = Json(RunCliCapturing(c.arguments));
        EXPECT_EQ(o.value("result").toString(), QString::fromUtf8(c.result));
        EXPECT_EQ(o.value("mode").toString(), c.mode);
        EXPECT_EQ(o.value("accuracy").toInt(), c.accuracy);
        EXPECT_EQ(o.value("constraints").toArray(), c.constraints);
        // Whole values are compared, so an extra or missing key fails. A missing optimum must be
        // an explicit null, since an absent key reads as undefined and does not equal null.
        EXPECT_EQ(o.value("minimum"), c.minimum)
            << QJsonDocument(o.value("minimum").toObject()).toJson().toStdString();
        EXPECT_EQ(o.value("maximum"), c.maximum)
            << QJsonDocument(o.value("maximum").toObject()).toJson().toStdString();
    }
}

TEST(CliSolve, ValueIsTheWholeObjectiveUnroundedAndTextFollowsDecimals) {
    // The minimum lies on the edge 3x+3y=2, where x+y is 2/3: the value takes the constant
    // 1/3 in (1, unrounded up to the last bit), and the text is rounded to one place.
    const QJsonObject o = Json(RunCliCapturing(
        {"--json", "--decimals", "1", "-z", "x+y+1/3", "x>=0", "y>=0", "3x+3y>=2", "x<=5",
         "y<=5"}));
    const QJsonObject minimum = o.value("minimum").toObject();
    EXPECT_NEAR(minimum.value("value").toDouble(), 2.0 / 3 + 1.0 / 3, 1e-12);
    EXPECT_EQ(minimum.value("text").toString(), "1");
    const QJsonArray first = minimum.value("points").toArray().at(0).toArray();
    // Only the sum is checked, because each point of the edge is optimal and either end may come
    // first.
    EXPECT_NEAR(first.at(0).toDouble() + first.at(1).toDouble(), 2.0 / 3, 1e-12);
}

// Four rows go in and three come back. Without --integer the membership row has no effect: the
// maximum is 3.5, where whole numbers would stop at 3.
TEST(CliSolve, RealCommandDropsMembershipRows) {
    const QJsonObject o =
        Json(RunCliCapturing({"--json", "-z", "x+y", "x,y(-n", "x+y<=3.5", "x>=0", "y>=0"}));
    EXPECT_EQ(o.value("mode").toString(), "real");
    EXPECT_EQ(o.value("constraints").toArray().size(), 3);
    EXPECT_EQ(o.value("maximum").toObject().value("text").toString(), "3.5");
}

TEST(CliSolve, BadObjectiveExitsTwoWithTheWindowsMessage) {
    // A relation, a bare constant, empty and blank text, a quotient plus a term, and an equation.
    // The rows are valid, so the objective alone causes the refusal, and even with --json standard
    // output stays empty.
    for (const char* objective : {"x+y<=3", "7", "", "  ", "1/x+y", "x+y=5"}) {
        SCOPED_TRACE(objective);
        const CliRun run = RunCliCapturing({"--json", "-z", objective, "x+y<=4", "x>=0"});
        EXPECT_EQ(run.status, kCliExitBadInput);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err, QString::fromUtf8("目标函数错误!\n"));
    }
}

// The maximum is at x=1e307, y=1, and adding 1 is lost in a double, so Zmax prints as 1E307. The
// largest double is about 1.8e308, so scaling this value by 18 on the way would already overflow
// to infinity.
TEST(CliSolve, HugeFiniteOptimaPrintAsNumbers) {
    const CliRun run = RunCliCapturing({"-z", "x+y", "x<=1e307", "x>=0", "y>=0", "y<=1"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("INF")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("最大值 Zmax=1E307\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("(1E307,"));
}

// The characters "(-" also begin the membership sign in "x,y(-n". Read as a row, this is x-y<=3,
// and y<=1 then allows x=4, giving 5 at (4,1). If the row were dropped, x would have no upper
// bound and there would be no maximum.
TEST(CliSolve, BracketedNegativeIsARowNotAMembershipSign) {
    const CliRun run = RunCliCapturing({"-z", "x+y", "x+(-y)<=3", "x>=0", "y>=0", "y<=1"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("有最小值和最大值\n"
                                         "最小值 Zmin=0\n通过点:(0,0)\n(0,0)\n"
                                         "最大值 Zmax=5\n通过点:(4,1)\n(4,1)\n"));
}

TEST(CliSolve, ShowSlidesTheLineBeforeThePictureIsTaken) {
    QTemporaryDir dir;
    const QStringList problem = {"-z", "x", "x+y<=4", "x>=0", "y>=0"};
    const auto picture = [&](const QStringList& show) {
        // The name comes from the --show arguments, so each picture gets its own file in the
        // temporary folder.
        const QString file = dir.filePath(QString::number(qHash(show.join(' '))) + ".png");
        const CliRun run = RunCliCapturing(QStringList{"--export", file} + show + problem);
        EXPECT_EQ(run.status, kCliExitDone) << run.err.toStdString();
        return QImage(file);
    };
    const QImage solved = picture({});
    const QImage atMinimum = picture({"--show", "min"});
    const QImage atMaximum = picture({"--show", "max"});
    ASSERT_FALSE(solved.isNull());
    EXPECT_NE(atMaximum, solved);
    EXPECT_NE(atMaximum, atMinimum);
    // The objective x: its line is vertical; at the maximum it passes x = 4, 200 pixels right
    // of the centred origin at 50 pixels per unit.
    const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; };
    // Column 600 is 400 + 4*50. Its neighbour is accepted as well, since the line may be drawn on
    // either side of the exact position.
    EXPECT_TRUE(red(atMaximum.pixel(400 + 200, 450)) || red(atMaximum.pixel(401 + 200, 450)));
    // The same pixels must not be red before the slide, which ties the red above to the moved line
    // and not to something drawn in both pictures.
    EXPECT_FALSE(red(solved.pixel(400 + 200, 450)) || red(solved.pixel(401 + 200, 450)));
}
