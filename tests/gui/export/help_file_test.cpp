#include "export/help_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class HelpFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void PutHelpFile() const {
        QFile file(QDir(folder.path()).filePath(HelpFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ITSF");
    }

    // Records each request instead of starting a viewer.
    UrlOpener RecordingOpener() {
        return [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }

    QTemporaryDir folder;
    std::vector<QUrl> opened;
};

} // namespace

TEST_F(HelpFile, PresentFileIsOpenedByItsAbsoluteFileUrl) {
    PutHelpFile();
    EXPECT_TRUE(OpenHelpFile(RecordingOpener(), QDir(folder.path())));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    const QFileInfo target(opened[0].toLocalFile());
    EXPECT_TRUE(target.isAbsolute());
    EXPECT_EQ(target.canonicalFilePath(),
              QFileInfo(QDir(folder.path()).filePath("Lumeqa.chm")).canonicalFilePath());
}

TEST_F(HelpFile, MissingFileOpensNothing) {
    EXPECT_FALSE(OpenHelpFile(RecordingOpener(), QDir(folder.path())));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{});
}

TEST_F(HelpFile, FolderOfThatNameIsNotAHelpFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(HelpFileName));
    EXPECT_FALSE(OpenHelpFile(RecordingOpener(), QDir(folder.path())));
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpFile, IsLookedUpInTheWorkingDirectory) {
    PutHelpFile();
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const bool requested = OpenHelpFile(RecordingOpener());
    QDir::setCurrent(saved);
    EXPECT_TRUE(requested);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(), "Lumeqa.chm");
}

TEST_F(HelpFile, FailingOpenerIsNotAnError) {
    PutHelpFile();
    const UrlOpener refusing = [this](const QUrl& url) {
        opened.push_back(url);
        return false;
    };
    EXPECT_TRUE(OpenHelpFile(refusing, QDir(folder.path())));
    EXPECT_EQ(opened.size(), 1u);
}
