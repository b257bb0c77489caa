// "显示整点" in the picture: a dot on every whole-number point of the region that the picture
// shows, found here by testing every whole point against the rows, and on nothing else: not on
// a dashed boundary, not outside the region, not at all while the switch is off or the points
// lie too close together to tell apart.

#include "sample_scenes.h"
#include "whole_points.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace {

using WholeSet = std::set<std::pair<int, int>>;

/// The pixels of the dot colour, and the whole points whose dot is there in full.
struct Marks {
    int pixels = 0;
    WholeSet points;
};

Marks MarksIn(const QImage& image, const View& view) {
    Marks marks;
    const QRgb dot = kWholePointColour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            marks.pixels += image.pixel(x, y) == dot;
    // Every whole point the picture can show, and whether its square is all dot colour.
    const int half = kWholePointDotSize / 2;
    for (int wx = -100; wx <= 100; ++wx)
        for (int wy = -100; wy <= 100; ++wy) {
            const PixelPoint at = WorldToPixel(view, wx, wy);
            bool full = at.x - half >= 0 && at.y - half >= 0 && at.x + half < image.width() &&
                        at.y + half < image.height();
            for (int dx = -half; full && dx <= half; ++dx)
                for (int dy = -half; full && dy <= half; ++dy)
                    full = image.pixel(at.x + dx, at.y + dy) == dot;
            if (full)
                marks.points.insert({wx, wy});
        }
    return marks;
}

/// The whole points of the picture that satisfy `inside`.
WholeSet Expected(const PlotScene& scene, const std::function<bool(int, int)>& inside) {
    WholeSet points;
    const View& v = scene.view.transform;
    for (int wx = -100; wx <= 100; ++wx)
        for (int wy = -100; wy <= 100; ++wy) {
            const PixelPoint at = WorldToPixel(v, wx, wy);
            constexpr int half = kWholePointDotSize / 2;
            if (at.x >= half && at.y >= half && at.x + half < scene.size.width() &&
                at.y + half < scene.size.height() && inside(wx, wy))
                points.insert({wx, wy});
        }
    return points;
}

QImage Draw(const PlotScene& scene) {
    return DrawPlotRaster(scene, scene.size);
}

TEST(WholePoints, MarkEveryWholePointOfTheRegionAndNoneOnADashedLine) {
    PlotScene scene = SampleScene({{"x+y<4", "#00a000"}, {"x≥1", "#a000a0"}, {"y≥0", "#008080"}});
    scene.overlay.wholePoints = true;
    const Marks marks = MarksIn(Draw(scene), scene.view.transform);
    const WholeSet expected =
        Expected(scene, [](int x, int y) { return x + y < 4 && x >= 1 && y >= 0; });
    EXPECT_EQ(marks.points, expected);
    EXPECT_EQ(marks.pixels, int(expected.size()) * kWholePointDotSize * kWholePointDotSize);
    for (const auto& onDashes :
         {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 1}, std::pair{4, 0}})
        EXPECT_EQ(marks.points.count(onDashes), 0u);
    EXPECT_EQ(expected.size(), 6u); // (1,0) (1,1) (1,2) (2,0) (2,1) (3,0)
}

TEST(WholePoints, MarkOnlyWhatThePictureShowsOfAnUnboundedRegion) {
    // Natural numbers: only x, y ≥ 0 of the half-plane below the line.
    PlotScene scene = SampleScene({{"2x-y≤3", "#00a000"}, {"x,y∈N", "#000000"}});
    scene.overlay.wholePoints = true;
    const Marks marks = MarksIn(Draw(scene), scene.view.transform);
    const WholeSet expected =
        Expected(scene, [](int x, int y) { return 2 * x - y <= 3 && x >= 0 && y >= 0; });
    EXPECT_EQ(marks.points, expected);
    EXPECT_EQ(marks.pixels, int(expected.size()) * kWholePointDotSize * kWholePointDotSize);
    EXPECT_GT(expected.size(), 20u);
}

TEST(WholePoints, NoMarksWhenOffOrTooDense) {
    PlotScene scene = SampleScene({{"y≥0", "#00a000"}});
    EXPECT_EQ(MarksIn(Draw(scene), scene.view.transform).pixels, 0); // switched off
    scene.overlay.wholePoints = true;
    scene.view.transform.pixelsPerUnit = kWholePointMinSpacing / 2;
    EXPECT_EQ(MarksIn(Draw(scene), scene.view.transform).pixels, 0);
    scene.view.transform.pixelsPerUnit = kWholePointMinSpacing * 3;
    EXPECT_GT(MarksIn(Draw(scene), scene.view.transform).pixels, 0);
}

} // namespace
