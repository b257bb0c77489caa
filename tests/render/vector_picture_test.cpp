// The plot as SVG and PDF: read back with tools that know nothing of how it was drawn (an XML
// reader, Qt's SVG renderer, poppler's pdftotext, pdfinfo and pdffonts).

#include "plot_scene.h"
#include "vector_picture.h"
#include "sample_scenes.h"

#include <QImage>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kShadeBlue = 0xFF0000FF;

/// What an SVG document holds: the stroked shapes per stroke colour and the texts.
struct SvgContents {
    std::map<QString, int> strokedShapes; ///< stroke colour -> shapes drawn with it
    std::vector<QString> texts;
    QString error; ///< the XML reader's complaint, empty when the document is well formed
};

SvgContents ReadSvg(const QByteArray& bytes) {
    SvgContents contents;
    QXmlStreamReader xml(bytes);
    // Styles are inherited from enclosing groups: a stack of the stroke in force.
    std::vector<QString> strokes = {QStringLiteral("none")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            QString stroke = strokes.back();
            if (attributes.hasAttribute(QStringLiteral("stroke")))
                stroke = attributes.value(QStringLiteral("stroke")).toString();
            strokes.push_back(stroke);
            const QStringView name = xml.name();
            if (name == u"text") {
                contents.texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                             .trimmed());
                strokes.pop_back();
            } else if ((name == u"path" || name == u"polyline" || name == u"line") &&
                       stroke != u"none") {
                ++contents.strokedShapes[stroke.toLower()];
            }
        } else if (xml.isEndElement()) {
            strokes.pop_back();
        }
    }
    if (xml.hasError()) contents.error = xml.errorString();
    return contents;
}

std::set<std::pair<int, int>> PixelsOf(const QImage& image, QRgb colour) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) pixels.insert({x, y});
    return pixels;
}

QByteArray Drawn(const PlotScene& scene, ImageFormat format) {
    const EncodedImage picture = DrawVectorPicture(scene, format);
    EXPECT_TRUE(picture.ok()) << picture.error.toStdString();
    return picture.bytes;
}

TEST(SvgPicture, HoldsEachBoundaryLineOnceAndTheAxisTextsAsText) {
    PlotScene scene = TextbookScene();
    scene.problem.rows.push_back({"x+y>-1", "#0080ff"}); // strict: dashed
    SvgContents svg = ReadSvg(Drawn(scene, ImageFormat::Svg));
    ASSERT_TRUE(svg.error.isEmpty()) << svg.error.toStdString();
    for (const ProblemRow& row : scene.problem.rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(svg.strokedShapes[QString::fromStdString(row.colour)], 1);
    }
    // The objective line at its level and through the origin, in its own red.
    EXPECT_EQ(svg.strokedShapes[QStringLiteral("#ff0000")], 2);
    // Tick values 1 to 3 stand on both axes; the axis names, the origin and the note once.
    const std::pair<const char*, long> texts[] = {{"0", 1},  {"x", 1},  {"y", 1}, {"可行域", 1},
                                                  {"1", 2},  {"2", 2},  {"3", 2}, {"-1", 2}};
    for (const auto& [text, count] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(std::count(svg.texts.begin(), svg.texts.end(), QString::fromUtf8(text)), count);
    }
}

TEST(SvgPicture, ShowsTheSameDotsAsTheRaster) {
    // No objective line: it would cover some of the dots.
    PlotScene scene = SampleScene(kTextbookRows, true);
    scene.overlay.notes.push_back({1.2, 4.2, "可行域", 1});
    const QImage raster = DrawPlotRaster(scene, scene.size);
    QImage fromSvg(scene.size, QImage::Format_RGB32);
    fromSvg.fill(Qt::white);
    QSvgRenderer renderer(Drawn(scene, ImageFormat::Svg));
    ASSERT_TRUE(renderer.isValid());
    QPainter painter(&fromSvg);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(scene.size)));
    painter.end();
    const auto dots = PixelsOf(raster, kShadeBlue);
    EXPECT_GT(dots.size(), 1000u);
    EXPECT_TRUE(PixelsOf(fromSvg, kShadeBlue) == dots);
}

TEST(SvgPicture, TheSameSceneGivesTheSameBytes) {
    EXPECT_EQ(Drawn(TextbookScene(), ImageFormat::Svg), Drawn(TextbookScene(), ImageFormat::Svg));
}

/// Runs a poppler tool on `pdf` ("%1" in `arguments` is the file) and gives its output.
QString Poppler(const QString& tool, const QByteArray& pdf, const QStringList& arguments) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    file.close();
    QStringList filled;
    for (const QString& argument : arguments)
        filled.append(argument == u"%1" ? path : argument);
    QProcess process;
    process.start(tool, filled);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString() << " did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfPicture, IsOnePageOfThePicturesSizeWithItsTextsAsText) {
    const QByteArray pdf = Drawn(TextbookScene(), ImageFormat::Pdf);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));

    const QString info = Poppler(QStringLiteral("pdfinfo"), pdf, {QStringLiteral("%1")});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    // 640 × 480 pixels at 96 per inch are 480 × 360 points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+480 x 360 pts"))))
        << info.toStdString();

    const QString text = Poppler(QStringLiteral("pdftotext"), pdf,
                                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                  QStringLiteral("%1"), QStringLiteral("-")});
    for (const char* part : {"可行域", "-1", "-2", "x", "y"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.toStdString();

    // Every font the page uses travels with it.
    const QStringList fonts = Poppler(QStringLiteral("pdffonts"), pdf, {QStringLiteral("%1")})
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2) << "no font listed";
    for (qsizetype i = 2; i < fonts.size(); ++i) {
        const QStringList columns = fonts[i].split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        EXPECT_EQ(columns[columns.size() - 5], u"yes") << fonts[i].toStdString();
    }
}

} // namespace
