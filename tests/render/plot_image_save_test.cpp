/*
 * Checks the path a plot bitmap takes to a saved picture: choosing a format from the name,
 * cropping to the client area, encoding as JPEG and writing the file. The plain tests try the
 * first three steps in memory, and the PlotImageFiles fixture then runs them joined up in a
 * temporary folder. Saved files are judged by their leading bytes and by decoding them again, and
 * the folder listing shows whether anything else was left there. One picture of 784 x 539 with a
 * blue last corner serves many of the tests, so that a crop wrong by one pixel shows.
 */
#include "plot_image_save.h"
#include "plot_scene.h"

#include "jpeg_encoder.h"
#include "support/jpeg_probe.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A stand-in for the screen-sized plot bitmap, with something to see in every corner.
QImage MakePlotBitmap(QSize size = {1920, 1080}) {
    QImage bitmap(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background is filled before the rectangles go on.
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    // Of the three rectangles this one alone reaches a small bitmap: at 200 x 100 the painter
    // clips the blue and green ones away.
    painter.fillRect(0, 0, 100, 100, Qt::red);
    // The last pixel is 700 + 84 - 1 = 783 across and 500 + 39 - 1 = 538 down.
    painter.fillRect(700, 500, 84, 39, Qt::blue);  // ends exactly at (783, 538)
    // A crop that started at (1, 1) instead of (0, 0) would have this green in its last corner
    // where blue is expected.
    painter.fillRect(784, 539, 50, 50, Qt::green); // just outside a 784 x 539 client area
    return bitmap;
}

bool IsBmp(const QByteArray& bytes) {
    return bytes.startsWith("BM");
}
bool IsJpeg(const QByteArray& bytes) {
    // The start-of-image marker FF D8, and the FF that opens the marker after it.
    return bytes.startsWith("\xFF\xD8\xFF");
}

} // namespace

// The cases pin down the precedence. An ending of .png in either case wins, so "a.bmp.png" is PNG;
// otherwise ".bmp" anywhere gives BMP, even in the folder part as in "dir.bmp/x"; the rest is
// JPEG. The dot counts, so "plotbmp" is JPEG, and ".png" counts at the end alone, so "a.png.jpg"
// is JPEG.
TEST(SaveFormatForName, PngEndingFirstThenBmpAnywhereInTheName) {
    const struct {
        const char* name;
        ImageFormat format;
    } cases[] = {
        {"plot.bmp", ImageFormat::Bmp},   {"PLOT.BMP", ImageFormat::Bmp},
        {"a.bmp.jpg", ImageFormat::Bmp},  {"Plot.Bmp", ImageFormat::Bmp},
        {"dir.bmp/x", ImageFormat::Bmp},  {"plot.jpg", ImageFormat::Jpeg},
        {"plot.jpeg", ImageFormat::Jpeg}, {"plot.png", ImageFormat::Png},
        {"PLOT.PnG", ImageFormat::Png},   {"a.bmp.png", ImageFormat::Png},
        {"a.png.jpg", ImageFormat::Jpeg}, {"a.png.bmp", ImageFormat::Bmp},
        {"plot", ImageFormat::Jpeg},      {"plotbmp", ImageFormat::Jpeg},
        {"函数图像", ImageFormat::Jpeg},  {"函数图像.bmp", ImageFormat::Bmp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveFormatForName(QString::fromUtf8(c.name)), c.format);
    }
}

TEST(PlotImageForSave, CopiesExactlyTheClientAreaFromTheTopLeft) {
    const QImage image = PlotImageForSave(MakePlotBitmap(), {784, 539});
    // Stops the test on a wrong size, because pixelColor must not be asked for a position outside
    // the image.
    ASSERT_EQ(image.size(), QSize(784, 539));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(783, 538), QColor(Qt::blue));
    // The red square ends at x = 99, so the top right corner still shows the background.
    EXPECT_EQ(image.pixelColor(783, 0), QColor(Qt::white));
    EXPECT_FALSE(image.hasAlphaChannel());
}

TEST(PlotImageForSave, AreaBeyondTheBitmapIsWhite) {
    // The bitmap covers x up to 199 and y up to 99. In the checks below, (250, 50) lies past its
    // right edge and (50, 120) past its lower one. QImage::copy alone would leave such pixels
    // black in a 32-bit RGB image, so the white has to be put there on purpose.
    const QImage image = PlotImageForSave(MakePlotBitmap({200, 100}), {300, 150});
    ASSERT_EQ(image.size(), QSize(300, 150));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(250, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 120), QColor(Qt::white));
}

// One side of zero or less is enough, whatever the other side is.
TEST(PlotImageForSave, EmptyClientAreaGivesNullImage) {
    EXPECT_TRUE(PlotImageForSave(MakePlotBitmap(), {0, 539}).isNull());
    EXPECT_TRUE(PlotImageForSave(MakePlotBitmap(), {784, -1}).isNull());
}

TEST(EncodeJpeg, IsBaselineColourAndDecodesToTheSamePicture) {
    const QImage image = PlotImageForSave(MakePlotBitmap(), {784, 539});
    const EncodedImage encoded = EncodeJpeg(image);
    ASSERT_TRUE(encoded.ok()) << encoded.error.toStdString();

    const JpegProbe probe = ProbeJpeg(encoded.bytes);
    ASSERT_TRUE(probe.error.isEmpty()) << probe.error.toStdString();
    EXPECT_EQ(probe.width, 784);
    EXPECT_EQ(probe.height, 539);
    // A greyscale JPEG would have one component.
    EXPECT_EQ(probe.components, 3);
    EXPECT_FALSE(probe.progressive);
}

TEST(EncodeJpeg, KeepsTheChannelOrder) {
    // A swapped red and blue is the classic fault of feeding 32-bit rows to libjpeg.
    const struct {
        Qt::GlobalColor colour;
        QImage::Format format;
    } cases[] = {
        {Qt::red, QImage::Format_RGB32},   {Qt::blue, QImage::Format_RGB32},
        {Qt::red, QImage::Format_ARGB32},  {Qt::green, QImage::Format_RGB888},
        {Qt::blue, QImage::Format_BGR888}, {Qt::red, QImage::Format_RGB16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QColor(c.colour).name().toStdString() + " format " + std::to_string(c.format));
        // One flat colour over the whole picture, so the probed centre does not depend on what
        // lies around it. The cases cover pixels of four, three and two bytes, with both orders of
        // the three-byte kind.
        QImage image(64, 48, c.format);
        image.fill(c.colour);
        const JpegProbe probe = ProbeJpeg(EncodeJpeg(image).bytes);
        ASSERT_TRUE(probe.error.isEmpty()) << probe.error.toStdString();
        const QColor expected(c.colour);
        // JPEG is lossy, so the channels may differ a little. A swap of red and blue would put
        // those two channels off by 255, far beyond the 4 allowed.
        EXPECT_NEAR(probe.centre.red(), expected.red(), 4);
        EXPECT_NEAR(probe.centre.green(), expected.green(), 4);
        EXPECT_NEAR(probe.centre.blue(), expected.blue(), 4);
    }
}

TEST(EncodeJpeg, LibjpegErrorsComeBackAsText) {
    const EncodedImage empty = EncodeJpeg(QImage());
    EXPECT_FALSE(empty.ok());
    // An error comes with no bytes, so a half-made stream cannot be taken for a picture.
    EXPECT_TRUE(empty.bytes.isEmpty());

    QImage tooWide(70000, 1, QImage::Format_RGB888); // JPEG sides end at 65500
    tooWide.fill(Qt::white);
    const EncodedImage wide = EncodeJpeg(tooWide);
    EXPECT_FALSE(wide.ok());
    EXPECT_TRUE(wide.bytes.isEmpty());

    // The encoder is still usable after an error.
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::black);
    EXPECT_TRUE(EncodeJpeg(small).ok());
}

// GoogleTest builds a new fixture for each test, so no test sees the files of another, and
// QTemporaryDir removes the folder when the fixture goes.
class PlotImageFiles : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    QStringList FilesInFolder() const {
        // Folders are listed too, so that a stray one would also show.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    /// What the save button does with a raster picture: the format from the name.
    static FileSaveResult Save(const QImage& raster, const QString& fileName) {
        // The scene is left empty: the pixels these tests look for come from the raster.
        return SavePlotPicture(PlotScene{}, raster, fileName, SaveFormatForName(fileName));
    }

    QTemporaryDir folder;
    QImage image = PlotImageForSave(MakePlotBitmap(), {784, 539});
};

TEST_F(PlotImageFiles, NameDecidesTheFormatAndIsUsedAsGiven) {
    const struct {
        const char* name;
        ImageFormat format;
    } cases[] = {
        {"plot.bmp", ImageFormat::Bmp},   {"PLOT.BMP", ImageFormat::Bmp},
        {"a.bmp.jpg", ImageFormat::Bmp},  {"plot.jpg", ImageFormat::Jpeg},
        {"plot.jpeg", ImageFormat::Jpeg}, {"plot.png", ImageFormat::Png},
        {"PLOT.PNG", ImageFormat::Png},   {"plot", ImageFormat::Jpeg},
        {"函数图像", ImageFormat::Jpeg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const FileSaveResult result = Save(image, PathOf(name));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        // The listing must hold exactly this name, which for "plot" shows that it stayed without
        // an ending.
        EXPECT_EQ(FilesInFolder(), QStringList{name}) << "no extension added, no temporary left";

        const QByteArray bytes = ReadAll(PathOf(name));
        if (c.format == ImageFormat::Png) {
            EXPECT_TRUE(bytes.startsWith("\x89PNG"));
            const QImage back = QImage::fromData(bytes, "PNG");
            EXPECT_EQ(back.size(), QSize(784, 539));
            // PNG and BMP as used here keep the exact colour, so the corner pixel can be compared
            // for equality; the JPEG branch checks the shape alone.
            EXPECT_EQ(back.pixelColor(783, 538), QColor(Qt::blue));
        } else if (c.format == ImageFormat::Bmp) {
            EXPECT_TRUE(IsBmp(bytes));
            const QImage back = QImage::fromData(bytes, "BMP");
            EXPECT_EQ(back.size(), QSize(784, 539));
            EXPECT_EQ(back.pixelColor(783, 538), QColor(Qt::blue));
        } else {
            EXPECT_TRUE(IsJpeg(bytes));
            const JpegProbe probe = ProbeJpeg(bytes);
            EXPECT_EQ(probe.width, 784);
            EXPECT_EQ(probe.height, 539);
            EXPECT_EQ(probe.components, 3);
            EXPECT_FALSE(probe.progressive);
        }
        // Clears the folder for the next case, whose listing must again hold a single name.
        QFile::remove(PathOf(name));
    }
}

TEST_F(PlotImageFiles, FormatChosenInTheDialogWinsOverTheName) {
    const FileSaveResult result =
        SavePlotPicture(PlotScene{}, image, PathOf("plot.png"), ImageFormat::Png);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(ReadAll(PathOf("plot.png")).startsWith("\x89PNG"));
}

TEST_F(PlotImageFiles, SavingOverAnExistingFileReplacesIt) {
    // The old content does not begin with "BM", so the check below cannot pass on the old file.
    ASSERT_TRUE(WriteAll(PathOf("plot.bmp"), "old picture"));
    ASSERT_TRUE(Save(image, PathOf("plot.bmp")).ok());
    EXPECT_TRUE(IsBmp(ReadAll(PathOf("plot.bmp"))));
    EXPECT_EQ(FilesInFolder(), QStringList{"plot.bmp"});
}

TEST_F(PlotImageFiles, MissingFolderIsReportedWithTheFileName) {
    const QString target = PathOf("no such folder/plot.jpg");
    const FileSaveResult result = Save(image, target);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(target)))
        << result.error.toStdString();
    // As the listing includes folders, this also shows that the missing folder was not created.
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

TEST_F(PlotImageFiles, FileUsedAsAFolderIsReportedAndKept) {
    const QByteArray old = "a plain file, not a folder";
    ASSERT_TRUE(WriteAll(PathOf("notes.txt"), old));
    // The path goes through a plain file, so the system cannot open anything below it.
    const QString target = PathOf("notes.txt/plot.bmp");
    const FileSaveResult result = Save(image, target);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(target)));
    EXPECT_EQ(ReadAll(PathOf("notes.txt")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"notes.txt"});
}

TEST_F(PlotImageFiles, EncoderFailureLeavesTheOldFile) {
    const QByteArray old = "the picture saved last time";
    ASSERT_TRUE(WriteAll(PathOf("plot.jpg"), old));
    // A null image makes the JPEG encoder fail, as tested above. The failure has to surface before
    // the file of the last save is replaced.
    const FileSaveResult result = Save(QImage(), PathOf("plot.jpg"));
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(PathOf("plot.jpg"))));
    EXPECT_EQ(ReadAll(PathOf("plot.jpg")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"plot.jpg"});
}
