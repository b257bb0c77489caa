// Every text of the printed page, the plot's labels and the objective's fixed point among
// them, comes out the same size on paper whatever the printer's resolution: drawn at 300 and
// 1200 dots per inch, each text's height in millimetres is within a fifth of its height on
// the page drawn at the screen's 96. The page is drawn onto a device that records each text
// with the font and the transformation it is drawn with, for every kind of objective.

#include "model/objective_kind.h"
#include "objective_curves.h"
#include "print_page.h"
#include "sample_scenes.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Records what each drawn text is and how tall it is on the device, in device pixels.
class TextRecordingEngine : public QPaintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override {
        if (changed.state() & QPaintEngine::DirtyTransform)
            transform_ = changed.transform();
    }
    // Only texts are recorded; every other stroke is dropped.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        const double scale = std::sqrt(std::abs(transform_.determinant()));
        const QFontMetricsF metrics(item.font(), paintDevice());
        heights[item.text().toStdString()].push_back(metrics.height() * scale);
    }
    Type type() const override { return QPaintEngine::User; }

    std::map<std::string, std::vector<double>> heights;

  private:
    QTransform transform_;
};

/// An A4 page at `dpi` that draws nothing but records its texts.
class TextRecordingPage : public QPaintDevice {
  public:
    explicit TextRecordingPage(int dpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextRecordingEngine engine;

  protected:
    int metric(PaintDeviceMetric metric) const override {
        const double inchWidth = 210 / 25.4, inchHeight = 297 / 25.4;
        switch (metric) {
        case PdmWidth:
            return static_cast<int>(inchWidth * dpi_);
        case PdmHeight:
            return static_cast<int>(inchHeight * dpi_);
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    int dpi_;
};

/// Each text's heights on the page at `dpi`, in millimetres.
std::map<std::string, std::vector<double>> TextHeightsMm(const PrintPage& page, int dpi) {
    TextRecordingPage device(dpi);
    {
        QPainter painter(&device);
        DrawPrintPage(painter, QRectF(0, 0, device.width(), device.height()), page);
    }
    std::map<std::string, std::vector<double>> out = device.engine.heights;
    for (auto& [text, heights] : out)
        for (double& h : heights)
            h = h / dpi * 25.4;
    return out;
}

struct KindPage {
    const char* name;
    const char* objective; ///< empty: a linear objective's line
};

class PrintedTextSize : public testing::TestWithParam<KindPage> {};

TEST_P(PrintedTextSize, IsTheSameOnPaperAtEveryResolution) {
    PrintPage page;
    page.plot = SampleScene(kTextbookRows, true, {800, 600});
    page.plot.overlay.notes.push_back({1.2, 4.2, "可行域", 1});
    const std::string objective = *GetParam().objective ? GetParam().objective : "x+y";
    if (*GetParam().objective) {
        const ParsedObjective parsed = ParseObjective(objective);
        ASSERT_EQ(parsed.status, 0);
        page.plot.overlay.curve = CurveThrough(parsed, 1.5, 3.25, true);
        ASSERT_TRUE(page.plot.overlay.curve);
    } else {
        page.plot.overlay.objective = ObjectiveLineOverlay{1, 1, Relation::Equal, 4.75, 255};
    }
    for (const SampleRow& row : kTextbookRows)
        page.constraints.push_back(row.text);
    page.objective = objective;
    page.answer = {"最大值 Zmax=3", "通过点:(0,4)"};

    const auto screen = TextHeightsMm(page, 96);
    ASSERT_FALSE(screen.empty());
    if (*GetParam().objective && !page.plot.overlay.curve->fixedLabel.isEmpty()) {
        ASSERT_TRUE(screen.count(page.plot.overlay.curve->fixedLabel.toStdString()))
            << "the fixed point's label is drawn";
    }
    for (const int dpi : {300, 1200}) {
        const auto printed = TextHeightsMm(page, dpi);
        for (const auto& [text, heights] : screen) {
            ASSERT_TRUE(printed.count(text)) << text << " at " << dpi << " dpi";
            const std::vector<double>& at = printed.at(text);
            ASSERT_EQ(at.size(), heights.size()) << text;
            for (std::size_t i = 0; i < heights.size(); ++i)
                EXPECT_NEAR(at[i], heights[i], heights[i] * 0.2)
                    << "\"" << text << "\" at " << dpi << " dpi, in millimetres";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintedTextSize,
                         testing::Values(KindPage{"Linear", ""}, KindPage{"Slope", "(y-1)/(x+1)"},
                                         KindPage{"Distance", "(x-1)^2+(y-2)^2"},
                                         KindPage{"Root", "sqrt((x-4)^2+(y-4)^2)"},
                                         KindPage{"Abs", "|x+y-3|"}),
                         [](const testing::TestParamInfo<KindPage>& kind) {
                             return std::string(kind.param.name);
                         });

} // namespace
