// The plot drawn at a device pixel ratio: an image r times as wide and high whose r × r blocks,
// averaged, give back the picture drawn at ratio 1. Only the drawing's resolution changes, not
// where anything is.

#include "plot_scene.h"
#include "text_painter.h"
#include "sample_scenes.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr QRgb kShadeBlue = 0xFF0000FF;

QImage DrawAt(const PlotScene& scene, int ratio) {
    QImage image(scene.size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(kPlotDotsPerMeter);
    image.setDotsPerMeterY(kPlotDotsPerMeter);
    RenderPlot(image, scene.problem, scene.view, scene.overlay);
    return image;
}

/// Each ratio × ratio block of `image` averaged into one pixel.
QImage BoxFilterDown(const QImage& image, int ratio) {
    QImage small(image.width() / ratio, image.height() / ratio, QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx) {
                    const QRgb p = image.pixel(x * ratio + dx, y * ratio + dy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            const int n = ratio * ratio;
            small.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    return small;
}

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

bool BlockIs(const QImage& image, int x, int y, int ratio, QRgb colour) {
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixel(x * ratio + dx, y * ratio + dy) != colour) return false;
    return true;
}

struct RatioCase {
    const char* name;
    PlotScene scene;
    int ratio;
};

std::vector<RatioCase> Cases() {
    PlotScene strict = SampleScene({{"x+y<3", "#ff0000"}, {"x>-1", "#00a000"},
                                    {"y>-2", "#a000a0"}, {"2x-y<5", "#c08000"}});
    strict.view.axisUnit = 1;
    PlotScene unitTen = SampleScene({{"x+y≤30", "#ff0000"}, {"x≥-20", "#00a000"}}, true);
    unitTen.view.axisUnit = 10;
    unitTen.view.transform.pixelsPerUnit = 5;
    return {
        {"empty_plane", SampleScene({}), 2},
        {"textbook", TextbookScene(), 2},
        {"textbook_at_three", TextbookScene(), 3},
        {"strict_rows", strict, 2},
        {"unit_ten_with_grid", unitTen, 2},
    };
}

class PixelRatio : public testing::TestWithParam<RatioCase> {};

TEST_P(PixelRatio, IsTheRatioOnePictureAtHigherResolution) {
    const RatioCase& c = GetParam();
    const QImage one = DrawAt(c.scene, 1);
    const QImage dense = DrawAt(c.scene, c.ratio);
    ASSERT_EQ(dense.size(), one.size() * c.ratio);
    EXPECT_EQ(dense.deviceIndependentSize().toSize(), one.size());

    // The dots are decided at ratio 1 and drawn as squares of one pixel: exactly the same
    // dots, each a solid block, and no block of shading blue anywhere else.
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const bool dot = one.pixel(x, y) == kShadeBlue;
            ASSERT_EQ(BlockIs(dense, x, y, c.ratio, kShadeBlue), dot)
                << "pixel " << x << "," << y;
        }

    // Everything else: lines, dashes and texts drawn at the higher resolution put their edges
    // within a pixel, not on the ratio 1 pixel grid, and text is hinted for its size. So each
    // box-filtered pixel is compared with the nearest match among the ratio 1 pixel and its
    // eight neighbours. What remains is the steps of slanted lines and the hinting of text.
    // Tolerance: at most 0.5 % of the pixels differ from all nine by more than 64 in a channel,
    // and the mean of the nearest differences is below 1.5 per channel (measured: at most
    // 0.34 % and 1.12 on these scenes).
    const QImage filtered = BoxFilterDown(dense, c.ratio);
    long long total = 0;
    int far = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, one.width() - 1);
                    const int ny = std::clamp(y + dy, 0, one.height() - 1);
                    nearest = std::min(nearest, ChannelDistance(one.pixel(nx, ny),
                                                                filtered.pixel(x, y)));
                }
            total += nearest;
            if (nearest > 64) ++far;
        }
    const double pixels = double(one.width()) * one.height();
    EXPECT_LT(far / pixels, 0.005) << far << " pixels far off";
    EXPECT_LT(static_cast<double>(total) / pixels, 1.5);
}

std::string CaseName(const testing::TestParamInfo<RatioCase>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PixelRatio, testing::ValuesIn(Cases()), CaseName);

} // namespace
