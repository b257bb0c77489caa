/*
 * Checks how the help file is searched for in a list of folders and handed to an opener as a URL.
 * The tests place a file, or nothing, in temporary folders, call the lookup with a recording
 * opener and compare both its return value and the recorded URLs. Some pass the folders
 * explicitly, while others change the process's working directory and restore it before checking
 * the results.
 */
#include "export/help_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds one temporary folder and the list of requested URLs, both new for each test.
class HelpFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void PutHelpFile() const { PutHelpFileIn(folder.path()); }

    // The assertions return only from this helper, not from the calling test. The file is closed
    // when the function ends, so the content is written before the lookup starts.
    static void PutHelpFileIn(const QString& path) {
        ASSERT_TRUE(QDir().mkpath(path));
        QFile file(QDir(path).filePath(HelpFileName));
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
    EXPECT_TRUE(OpenHelpFile(RecordingOpener(), {QDir(folder.path())}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    const QFileInfo target(opened[0].toLocalFile());
    // Checked separately because the canonical path below would turn a relative path into an
    // absolute one and hide the difference.
    EXPECT_TRUE(target.isAbsolute());
    EXPECT_EQ(target.canonicalFilePath(),
              QFileInfo(QDir(folder.path()).filePath("Lumeqa.chm")).canonicalFilePath());
}

TEST_F(HelpFile, MissingFileOpensNothing) {
    EXPECT_FALSE(OpenHelpFile(RecordingOpener(), {QDir(folder.path())}));
    EXPECT_TRUE(opened.empty());
    // The failed lookup must not create anything in the folder either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{});
}

// The name alone is not enough: an existing folder called like the help file has to be passed
// over.
TEST_F(HelpFile, FolderOfThatNameIsNotAHelpFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(HelpFileName));
    EXPECT_FALSE(OpenHelpFile(RecordingOpener(), {QDir(folder.path())}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpFile, IsLookedUpInTheWorkingDirectory) {
    PutHelpFile();
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // Called without folders, so the default search list is used, and that has to include the
    // working directory.
    const bool requested = OpenHelpFile(RecordingOpener());
    // Restored before any check, so a fatal failure cannot leave later tests in a folder that is
    // about to vanish.
    QDir::setCurrent(saved);
    EXPECT_TRUE(requested);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(), "Lumeqa.chm");
}

// The result tells whether a help file was found and requested, not whether the opener managed to
// show it: the opener returns false here and the lookup still returns true.
TEST_F(HelpFile, FailingOpenerIsNotAnError) {
    PutHelpFile();
    const UrlOpener refusing = [this](const QUrl& url) {
        opened.push_back(url);
        return false;
    };
    EXPECT_TRUE(OpenHelpFile(refusing, {QDir(folder.path())}));
    EXPECT_EQ(opened.size(), 1u);
}

// The installed window: the program in <prefix>/bin, its help in <prefix>/share/lumeqa, as the
// package lays them out, and started from any working directory.
TEST_F(HelpFile, InstalledProgramFindsItsHelpInItsDataFolder) {
    struct Case {
        const char* name;
        bool inWorkingDirectory;
        bool installed;
        const char* opened; // relative to the temporary folder; empty for nothing
    };
    // The second row fixes the order: with a file in both places, the one in the working directory
    // is opened and the installed one is not.
    const Case cases[] = {
        {"only installed", false, true, "prefix/share/lumeqa/Lumeqa.chm"},
        {"the working directory's first", true, true, "work/Lumeqa.chm"},
        {"only in the working directory", true, false, "work/Lumeqa.chm"},
        {"nowhere", false, false, ""},
    };
    const QString saved = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each row keeps the files of an earlier row from being found by a later
        // one.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir top(root.path());
        ASSERT_TRUE(top.mkpath("work") && top.mkpath("prefix/bin"));
        if (c.inWorkingDirectory)
            PutHelpFileIn(top.filePath("work"));
        if (c.installed)
            PutHelpFileIn(top.filePath("prefix/share/lumeqa"));
        // The list belongs to the fixture and outlives a row, so without this the second row would
        // count two requests.
        opened.clear();

        ASSERT_TRUE(QDir::setCurrent(top.filePath("work")));
        // Only the program's own folder, prefix/bin, is passed in. The expected
        // prefix/share/lumeqa has to be derived from it.
        const bool requested =
            OpenHelpFile(RecordingOpener(), HelpFolders(top.filePath("prefix/bin")));
        QDir::setCurrent(saved);

        EXPECT_EQ(requested, *c.opened != '\0');
        // An empty expected path marks the row in which nothing may be requested, so there is no
        // URL to compare.
        if (*c.opened == '\0') {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).canonicalFilePath(),
                  QFileInfo(top.filePath(c.opened)).canonicalFilePath());
    }
}
