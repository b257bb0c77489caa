// The printed page laid out on A4: everything inside the printable area, nothing on top of
// anything else, the plot undistorted; and the page as a PDF, read back with poppler.

#include "print_page.h"
#include "sample_scenes.h"

#include <QBuffer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fills in every part of the page that the tests look at. The numbers agree: the point (1.5, 3.25)
// lies on both x+2y=8 and 3x+2y=11, and x+y there is 4.75, the level of the objective line and the
// value in the answer.
PrintPage TextbookPage(QSize plotSize = {800, 600}) {
    PrintPage page;
    page.plot = SampleScene(kTextbookRows, true, plotSize);
    page.plot.overlay.objective = ObjectiveLineOverlay{1, 1, Relation::Equal, 4.75, 255};
    for (const SampleRow& row : kTextbookRows) page.constraints.push_back(row.text);
    page.objective = "x+y";
    page.answer = {"最大值 Zmax=4.75", "通过点:(1.5,3.25)"};
    return page;
}

/// An A4 page with margins of 15 mm at 1200 dots per inch, as the page's PDF is made.
class A4Page : public testing::Test {
  protected:
    A4Page() : pdf(&buffer) {
        buffer.open(QIODevice::WriteOnly);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // With margins set, the writer's width and height are those of the printable part in dots,
        // so the area starts at (0, 0). The resolution and layout must be set before they are
        // read: 180 mm across is about 180 / 25.4 * 1200 = 8504 dots.
        area = QRectF(0, 0, pdf.width(), pdf.height());
    }
    // Holds for the 1200 dots per inch set in the constructor: 1200 units are one inch, or 25.4
    // mm.
    double Millimetres(double units) const { return units / 1200 * 25.4; }

    // Declared before the writer, which keeps its address: members are built in this order and
    // destroyed in reverse, so the buffer outlives the writer.
    QBuffer buffer;
    QPdfWriter pdf;
    QRectF area;
};

TEST_F(A4Page, PrintableAreaIsA4LessTheMargins) {
    // Qt keeps page and margins in whole points: within a millimetre.
    EXPECT_NEAR(Millimetres(area.width()), 210 - 30, 1);
    EXPECT_NEAR(Millimetres(area.height()), 297 - 30, 1);
}

TEST_F(A4Page, PartsFollowOneAnotherInsideTheArea) {
    struct Case {
        const char* name;
        QSize plot;
        bool widthBound; ///< the plot fills the width (else its share of the height)
    };
    // On a printable area of about 180 x 267 mm the plot may be 0.6 * 267 = 160 mm high. At full
    // width the 800x600 plot is 135 mm high and fits; the 400x900 one would be 405 mm, so it is
    // held to 160 mm and becomes about 71 mm wide.
    const Case cases[] = {{"window of 800x600", {800, 600}, true},
                          {"wide window", {1100, 500}, true},
                          {"tall window", {400, 900}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintPage page = TextbookPage(c.plot);
        const PrintPageLayout layout = LayOutPrintPage(pdf, area, page);
        // The small tolerance takes up rounding in the sums of doubles.
        const auto inside = [&](const QRectF& r) {
            return r.left() >= area.left() - 1e-6 && r.right() <= area.right() + 1e-6 &&
                   r.top() >= area.top() - 1e-6 && r.bottom() <= area.bottom() + 1e-6;
        };
        EXPECT_TRUE(inside(layout.heading));
        EXPECT_TRUE(inside(layout.plot));
        EXPECT_LE(layout.heading.bottom(), layout.plot.top());
        // Undistorted: the same shape as the window's plot.
        EXPECT_NEAR(layout.plot.width() / layout.plot.height(),
                    double(c.plot.width()) / c.plot.height(), 1e-9);
        if (c.widthBound) {
            EXPECT_DOUBLE_EQ(layout.plot.width(), area.width());
        } else {
            EXPECT_NEAR(layout.plot.height(), 0.6 * area.height(), 1e-6);
            // A plot narrower than the area stands in the middle of it.
            EXPECT_NEAR(layout.plot.center().x(), area.center().x(), 1e-6);
        }
        // Rectangles and texts are matched by index, and front() needs at least one line, so both
        // are settled before the loop.
        ASSERT_EQ(layout.lines.size(), layout.texts.size());
        ASSERT_FALSE(layout.lines.empty());
        EXPECT_LE(layout.plot.bottom(), layout.lines.front().top());
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            SCOPED_TRACE(layout.texts[i].toStdString());
            EXPECT_TRUE(inside(layout.lines[i]));
            if (i + 1 < layout.lines.size()) {
                EXPECT_LE(layout.lines[i].bottom(), layout.lines[i + 1].top() + 1e-6);
            }
        }
    }
}

TEST_F(A4Page, TextsAreTheProblemAndTheShownAnswerInOrder) {
    PrintPage page = TextbookPage();
    const PrintPageLayout shown = LayOutPrintPage(pdf, area, page);
    const QStringList expected = {"约束条件：", "x+2y≤8", "3x+2y≤11", "x≥0", "y≥0", "x-y≤2",
                                  "目标函数：z=x+y", "答案：", "最大值 Zmax=4.75",
                                  "通过点:(1.5,3.25)"};
    EXPECT_EQ(QStringList(shown.texts.begin(), shown.texts.end()), expected);
    // Without a shown answer the page ends with the objective; without an objective, with
    // the rows.
    page.answer.clear();
    // Clearing the answer takes its title away too, or the title would now be the last text. The
    // answer stays cleared for the next check.
    EXPECT_EQ(LayOutPrintPage(pdf, area, page).texts.back(), QStringLiteral("目标函数：z=x+y"));
    page.objective.clear();
    EXPECT_EQ(LayOutPrintPage(pdf, area, page).texts.back(), QStringLiteral("x-y≤2"));
    // Rows and answer lines stand indented under their titles.
    EXPECT_GT(shown.lines[1].left(), shown.lines[0].left());
    // In the expected list, 7 is the answer's title and 8 its first line, as 0 and 1 are the
    // constraints' title and first row.
    EXPECT_GT(shown.lines[8].left(), shown.lines[7].left());
}

// Returns what the tool wrote to its standard output. Failures are recorded with EXPECT because
// GoogleTest's ASSERT macros need a function that returns void, so the caller goes on with
// whatever text there is.
QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintPagePdf, IsOneA4PageWhoseTextHoldsTheRowsAndTheAnswer) {
    const QByteArray bytes = PrintPagePdf(TextbookPage());
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Flushes the bytes to disk before another process opens the file.
    file.close();
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // A4 in points of 1/72 inch: 210 / 25.4 * 72 = 595 and 297 / 25.4 * 72 = 842, rounded.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))))
        << info.toStdString();
    // The final "-" sends the text to standard output, and UTF-8 is asked for because RunTool
    // decodes it as such.
    const QString text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              path, QStringLiteral("-")});
    // "-1" appears in none of the rows, the objective or the answer, so it has to come from
    // elsewhere on the page, such as the plot's labels.
    for (const char* part : {"线性规划", "约束条件", "x+2y≤8", "3x+2y≤11", "x-y≤2", "z=x+y",
                             "Zmax=4.75", "通过点:(1.5,3.25)", "-1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.toStdString();
}

} // namespace
