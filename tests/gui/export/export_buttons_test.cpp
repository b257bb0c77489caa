/*
 * Drives the save and help buttons through their click handlers, with dialogs answered from a
 * queue and their calls recorded instead of shown. The save tests queue a path in a temporary
 * folder, call the handler and then read back the written file, the list of messages and the
 * folder's contents. The help tests make a temporary folder the working directory and collect the
 * requested URLs through an injected opener. Queued answers must be in place before the handler
 * runs.
 */
#include "export/help_button.h"
#include "export/save_button.h"

#include "support/jpeg_probe.h"
#include "plot/plot_inputs.h"
#include "plot/redraw.h"
#include "vector_picture.h"
#include "support/form_fixture.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>

#include <vector>

namespace {

// Adds a temporary folder to the window fixture. It is removed with its contents when the fixture
// is destroyed, so each test starts with an empty one.
class SaveButton : public WindowFixture {
  protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a folder that
    // could not be created.
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    // Folders are listed as well as files, so a stray folder would also break the expectations on
    // this list.
    QStringList FilesInFolder() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Marks the plot so that a picture taken from anywhere else would show.
    void MarkPlotCorners() {
        // The far mark sits at the last pixel inside the window, (783, 538) for a size of 784x539,
        // so a picture cut or shifted by one pixel loses it.
        const QSize client = form->size();
        ws->PlotBitmap.setPixel(0, 0, qRgb(255, 0, 0));
        ws->PlotBitmap.setPixel(client.width() - 1, client.height() - 1, qRgb(0, 0, 255));
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(SaveButton, AsksWithTheDesignedDialogAndCancelWritesNothing) {
    // No answer is queued, which stands for the user cancelling the dialog.
    OnSavePictureClicked(*ws);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const auto& asked = dialogs.asked[0];
    EXPECT_EQ(asked.kind, "save");
    EXPECT_EQ(asked.caption, "bmp文件|*.bmp|jpg文件|*.jpg|PNG图像|*.png|SVG矢量图|*.svg|PDF文档|*.pdf");
    EXPECT_EQ(asked.text, "函数图像");
    EXPECT_EQ(asked.initial, "*.bmp");
    EXPECT_TRUE(FilesInFolder().isEmpty());
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SaveButton, SavesThePlotBitmapUnderTheClientArea) {
    // The size has to be settled before the corners are marked, because the second mark is placed
    // by it.
    form->resize(784, 539);
    ASSERT_EQ(form->size(), QSize(784, 539));
    MarkPlotCorners();
    dialogs.saveAnswers.push_back(PathOf("plot.bmp"));
    OnSavePictureClicked(*ws);

    ASSERT_TRUE(dialogs.Messages().empty());
    // Decoding with the format named proves that the bytes really are a bitmap, whatever the file
    // is called.
    const QImage saved = QImage::fromData(ReadAll(PathOf("plot.bmp")), "BMP");
    ASSERT_EQ(saved.size(), QSize(784, 539));
    // The mask drops the alpha byte, leaving only red, green and blue to compare.
    EXPECT_EQ(saved.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(saved.pixel(783, 538) & 0xFFFFFF, 0x0000FFu);
    // The panels float over the plot on screen but are not in the picture.
    const QPoint underPanel = form->operationPanel->geometry().center();
    // Without a visible panel at this spot the next comparison would prove nothing.
    ASSERT_TRUE(form->operationPanel->isVisible());
    EXPECT_EQ(saved.pixel(underPanel), ws->PlotBitmap.pixel(underPanel));
}

TEST_F(SaveButton, SvgAndPdfAreDrawnFromThePlotsProblemAndView) {
    EditProblem(*ws, [](ProblemFile& problem) {
        problem.rows = {RowOf("x+y≤3", 0xFF0000), RowOf("x≥0", 0x00A000), RowOf("y≥0", 0x0000FF)};
    });
    RedrawPlot(*ws);
    // The second name is in capitals, so the choice of format must not depend on the case of the
    // extension.
    for (const char* name : {"plot.svg", "PLOT.PDF"}) {
        SCOPED_TRACE(name);
        dialogs.saveAnswers.push_back(PathOf(name));
        OnSavePictureClicked(*ws);
        ASSERT_TRUE(dialogs.Messages().empty());
    }
    const QByteArray svg = ReadAll(PathOf("plot.svg"));
    // The expected bytes are drawn afresh from the current scene, so the file has to match the
    // problem and view of the plot exactly.
    EXPECT_EQ(svg, DrawVectorPicture(PlotSceneOf(*ws), ImageFormat::Svg).bytes);
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                 .arg(form->width())
                                 .arg(form->height())
                                 .toUtf8()));
    EXPECT_TRUE(ReadAll(PathOf("PLOT.PDF")).startsWith("%PDF-"));
}

// The folder must list plain "plot", which shows that no extension was added, while the probe
// shows that the content is a JPEG of the window's size.
TEST_F(SaveButton, NameWithoutBmpIsSavedAsJpegUnderThatName) {
    form->resize(784, 539);
    dialogs.saveAnswers.push_back(PathOf("plot"));
    OnSavePictureClicked(*ws);

    ASSERT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(FilesInFolder(), QStringList{"plot"});
    const JpegProbe probe = ProbeJpeg(ReadAll(PathOf("plot")));
    ASSERT_TRUE(probe.error.isEmpty()) << probe.error.toStdString();
    EXPECT_EQ(probe.width, 784);
    EXPECT_EQ(probe.height, 539);
}

// A path that runs through a plain file cannot be created, which makes the save fail without
// relying on folder permissions.
TEST_F(SaveButton, FailureIsShownWithTheFileNameAndKeepsWhatWasThere) {
    const QByteArray old = "a plain file, not a folder";
    {
        // The inner block closes the file, so its bytes are on disk before the save is tried.
        QFile file(PathOf("notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString target = PathOf("notes.txt/plot.jpg");
    dialogs.saveAnswers.push_back(target);
    OnSavePictureClicked(*ws);

    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(target)))
        << messages[0].text.toStdString();
    // The old bytes are intact and the folder holds nothing new, so a failed save may not leave a
    // partial file behind.
    EXPECT_EQ(ReadAll(PathOf("notes.txt")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"notes.txt"});
}

// The working directory belongs to the whole process, so the fixture saves it before switching to
// its own folder and puts it back afterwards.
class HelpButton : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        savedDirectory = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    // Runs even after a failed assertion, and before the temporary folder is destroyed, so that
    // the process is no longer inside the folder being removed.
    void TearDown() override { QDir::setCurrent(savedDirectory); }

    // The lambda holds a pointer to the fixture and must not outlive it. Returning true reports
    // the request as successful.
    UrlOpener RecordingOpener() {
        return [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }

    QTemporaryDir folder;
    QString savedDirectory;
    std::vector<QUrl> opened;
};

TEST_F(HelpButton, OpensTheHelpFileOfTheWorkingDirectory) {
    // An empty file is enough here: the test is about finding it, not about its content.
    QFile file(QDir(folder.path()).filePath("Lumeqa.chm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    OnHelpClicked(*ws, RecordingOpener());
    ASSERT_EQ(opened.size(), 1u);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, giving two spellings of one file.
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).canonicalFilePath(),
              QFileInfo(file).canonicalFilePath());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(HelpButton, WithoutTheFileNothingHappens) {
    OnHelpClicked(*ws, RecordingOpener());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialogs.asked.empty());
}

// The hint is empty until the hover handler has run, which is what sets it.
TEST_F(HelpButton, PointingAtItShowsItsHint) {
    ASSERT_NE(form->helpButton, nullptr);
    EXPECT_TRUE(form->helpButton->toolTip().isEmpty());
    OnHelpButtonHover(*ws);
    EXPECT_EQ(form->helpButton->toolTip(), "打开帮助文件 (F1)");
}
