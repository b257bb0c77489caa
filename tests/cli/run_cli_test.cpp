// lumeqa-cli in-process: the add path, the error exits and the exported picture.

#include "cli_run.h"

#include "export/jpeg_probe.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RunCli, StoresRowsAsTheAddCommandDoes) {
    // Normalised and parsed like the window's add; the same text twice is one row; a
    // membership row is kept unparsed.
    const CliRun run = RunCliCapturing({"2X+3Y <= 1 ", "2x+3y<=1", "x,y(-n", "--", "-x+y>=-2"});
    EXPECT_EQ(run.status, kCliExitDone);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("2x+3y≤1\nx,y∈N\n-x+y≥-2\n"));
}

TEST(RunCli, BadRowPrintsTheWindowsMessageAndNothingElse) {
    const CliRun run = RunCliCapturing({"--json", "x>=0", "x+y", "y>=0"});
    EXPECT_EQ(run.status, kCliExitBadInput);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, QString::fromUtf8("二元一次不等式x+y错误!\n"));
}

TEST(RunCli, RowThatIsNotLinearIsABadRow) {
    const CliRun run = RunCliCapturing({"-z", "x+y", "x*x+y<=4", "x>=0", "y>=0"});
    EXPECT_EQ(run.status, kCliExitBadInput);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, QString::fromUtf8("二元一次不等式x*x+y<=4错误!\n"));
}

TEST(RunCli, BadOptionsExitWithUsageOnStandardError) {
    const CliRun run = RunCliCapturing({"x>=0", "-x+y<=2"});
    EXPECT_EQ(run.status, kCliExitBadInput);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("usage: lumeqa-cli"));
}

TEST(RunCli, HelpGoesToStandardOutput) {
    const CliRun run = RunCliCapturing({"--help"});
    EXPECT_EQ(run.status, kCliExitDone);
    EXPECT_TRUE(run.out.startsWith("usage: lumeqa-cli"));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(RunCli, JsonWithoutObjectiveHasTheStoredRowsAndNoResult) {
    const CliRun run = RunCliCapturing({"--json", "--accuracy", "0.1", "x+y<=4", "x>=0"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonObject o = doc.object();
    EXPECT_TRUE(o.value("result").isNull());
    EXPECT_EQ(o.value("mode").toString(), "real");
    EXPECT_EQ(o.value("accuracy").toInt(), 10);
    EXPECT_EQ(o.value("constraints").toArray(),
              QJsonArray({QString::fromUtf8("x+y≤4"), QString::fromUtf8("x≥0")}));
    EXPECT_TRUE(o.value("minimum").isNull());
    EXPECT_TRUE(o.value("maximum").isNull());
    EXPECT_EQ(o.size(), 6);
}

class RunCliExport : public testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(RunCliExport, PngAtTheRequestedSize) {
    const QString file = Path("plot.png");
    const CliRun run =
        RunCliCapturing({"--export", file, "--size", "640x480", "x+y<=4", "x>=0", "y>=0"});
    ASSERT_EQ(run.status, kCliExitDone) << run.err.toStdString();
    const QByteArray bytes = Bytes(file);
    ASSERT_TRUE(bytes.startsWith("\x89PNG"));
    const QImage image = QImage::fromData(bytes, "PNG");
    EXPECT_EQ(image.size(), QSize(640, 480));
    // The origin is centred by the reset that follows the resize: the axes cross there.
    const auto inked = [&image](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    };
    EXPECT_TRUE(inked({318, 400, 6, 1}));  // y axis below the origin
    EXPECT_TRUE(inked({100, 238, 1, 6}));  // x axis left of the origin
    EXPECT_FALSE(inked({100, 400, 1, 1})); // third quadrant: outside the region
}

TEST_F(RunCliExport, JpegAndBmpByTheSaveButtonsRule) {
    const QString jpeg = Path("plot.jpeg");
    ASSERT_EQ(RunCliCapturing({"--export", jpeg, "x>=0"}).status, kCliExitDone);
    const JpegProbe probe = ProbeJpeg(Bytes(jpeg));
    EXPECT_TRUE(probe.error.isEmpty()) << probe.error.toStdString();
    EXPECT_EQ(probe.width, 800);
    EXPECT_EQ(probe.height, 600);

    const QString bmp = Path("a.bmp.jpg"); // ".BMP" anywhere in the name means BMP
    ASSERT_EQ(RunCliCapturing({"--export", bmp, "--size", "300x200", "x>=0"}).status,
              kCliExitDone);
    const QByteArray bytes = Bytes(bmp);
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(bytes, "BMP").size(), QSize(300, 200));
}

TEST_F(RunCliExport, UnwritableFileExitsOneWithAMessageAndNoOutput) {
    const QString file = Path("missing-folder/plot.png");
    const CliRun run = RunCliCapturing({"--export", file, "x>=0"});
    EXPECT_EQ(run.status, kCliExitWriteFailed);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("plot.png")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}
