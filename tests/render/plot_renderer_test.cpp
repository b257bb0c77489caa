// The renderer on its own: no window, a problem, a view and an overlay.

#include "model/inequality_parser.h"
#include "model/parsed_row_cache.h"
#include "optimise/point_test.h"
#include "overlaid_picture.h"
#include "plot_renderer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kShadeBlue = 0x0000FF;

class PlotRenderer : public testing::Test {
protected:
    PlotRenderer() {
        view.transform = {300, 200, 50};
        view.area = {600, 400};
        view.visible = QRect(0, 0, 600, 400);
        // Green lines, so that every blue pixel is shading.
        for (const char* row : {"x+y≤3", "x≥-1", "y≥-0.5", "x-2y<2"})
            problem.rows.push_back({row, "#00ff00"});
    }

    QImage Render(ParsedRowCache* cache = nullptr) const {
        QImage image(view.area, QImage::Format_RGB32);
        RenderPlot(image, problem, view, overlay, cache);
        return image;
    }

    ProblemFile problem;
    PlotView view;
    PlotOverlay overlay;
};

TEST_F(PlotRenderer, ShadesOnlyPointsOfTheRegionAndTheWholeInside) {
    const QImage image = Render();
    std::vector<ParsedConstraint> rows;
    ParsedRowCache cache;
    for (const ProblemRow& row : problem.rows) {
        InequalityParse parse;
        cache.Parse(row.text, 1, parse);
        rows.push_back(ToParsedConstraint(parse));
    }
    const View& v = view.transform;
    // Each constraint's slack at a pixel, in pixels: the region lies where all are >= 0.
    const auto leastSlackPixels = [&](int px, int py) {
        const double x = PixelToWorldX(v, px), y = PixelToWorldY(v, py);
        double least = 1e9;
        for (const ParsedConstraint& c : rows) {
            const double slack = (c.C - c.A * x - c.B * y) / std::hypot(c.A, c.B);
            const bool lessThan = c.relation == Relation::Less || c.relation == Relation::LessEqual;
            least = std::min(least, (lessThan ? slack : -slack) * v.pixelsPerUnit);
        }
        return least;
    };
    int shaded = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            const bool blue = (image.pixel(px, py) & 0xFFFFFF) == kShadeBlue;
            const double slack = leastSlackPixels(px, py);
            if (blue) {
                ++shaded;
                EXPECT_GE(slack, -1) << px << "," << py;
            }
            // Well inside, away from lines and labels, one of any two neighbours on the lattice
            // is shaded.
            if (slack > 4 && (px % 2 == 0) && (py % 2 == 1) && py > 0 && px > 40 &&
                std::abs(px - v.originX) > 40 && std::abs(py - v.originY) > 30) {
                const bool either = blue || (image.pixel(px + 1, py) & 0xFFFFFF) == kShadeBlue ||
                                    (image.pixel(px, py - 1) & 0xFFFFFF) == kShadeBlue ||
                                    (image.pixel(px + 1, py - 1) & 0xFFFFFF) == kShadeBlue;
                EXPECT_TRUE(either) << px << "," << py;
            }
        }
    EXPECT_GT(shaded, 1000);
}

TEST_F(PlotRenderer, DrawingTwiceOrWithAKeptCacheGivesTheSamePicture) {
    ParsedRowCache cache;
    const QImage first = Render(&cache);
    EXPECT_EQ(Render(&cache), first);
    EXPECT_EQ(Render(), first);
}

TEST_F(PlotRenderer, ObjectiveLineIsItsOwnRedOverBoundariesAndDots) {
    // Along the boundary x+y=3 and across the other boundaries and the dots: every pixel the
    // line changes becomes the objective's red, whatever was there.
    const QImage without = Render();
    for (const double level : {3.0, 1.5, -0.25}) {
        SCOPED_TRACE(level);
        overlay.objective = ObjectiveLineOverlay{1, 1, Relation::Equal, level, kObjectiveLineColour};
        const QImage with = Render();
        long changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                ++changed;
                EXPECT_EQ(with.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
            }
        EXPECT_GT(changed, 400);
    }
}

TEST_F(PlotRenderer, OverlaidPictureIsTheWholePictureAndLeavesTheKeptOneAlone) {
    const QImage kept = Render();
    const QImage keptBefore = kept.copy();
    OverlaidPicture shown;
    for (const double level : {2.0, 2.0, -1.0}) {
        SCOPED_TRACE(level);
        overlay.objective = ObjectiveLineOverlay{2, -1, Relation::Equal, level, kObjectiveLineColour};
        EXPECT_EQ(shown.Of(kept, view, overlay, 1), Render());
    }
    EXPECT_EQ(kept, keptBefore);
    // A kept picture drawn again (here another problem) is composed again.
    problem.rows.pop_back();
    overlay.objective.reset();
    QImage redrawn = Render();
    overlay.objective = ObjectiveLineOverlay{2, -1, Relation::Equal, -1.0, kObjectiveLineColour};
    EXPECT_EQ(shown.Of(redrawn, view, overlay, 1), Render());
    overlay.objective.reset();
    EXPECT_EQ(&shown.Of(redrawn, view, overlay, 1), &redrawn);
}

} // namespace

TEST_F(PlotRenderer, LargePrintWidensTheLinesByHalf) {
    // Green pixels are the boundary lines alone; at 1.5 times the width there are about half
    // as many again (a little less or more where lines cross and at the picture's edge).
    const auto greenPixels = [](const QImage& image) {
        long count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(0, 255, 0)) ++count;
        return count;
    };
    const long usual = greenPixels(Render());
    view.emphasis = kLargePrintScale;
    const long large = greenPixels(Render());
    ASSERT_GT(usual, 0);
    const double ratio = static_cast<double>(large) / static_cast<double>(usual);
    EXPECT_GT(ratio, 1.3);
    EXPECT_LT(ratio, 1.7);
}
