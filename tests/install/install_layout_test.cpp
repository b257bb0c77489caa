// Where `cmake --install` puts things, held to the places Debian gives them: programs on the
// path, lumeqa-cli's picture helper off it, the help in the program's data folder, the desktop's
// files where the desktop looks, the icons at the sizes their folders say. And the installed
// lumeqa-cli answering and drawing from there, as the build folder's does.

#include "installed_tree.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstalledLayout : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(tree.ok()) << tree.error().toStdString(); }
    const InstalledTree& tree = InstalledTree::Get();
};

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

/// The icons' names in the theme: the program's and its problem files'.
const struct {
    const char* folder;
    const char* name;
} kIcons[] = {{"apps", "org.lumeqa.Lumeqa"}, {"mimetypes", "application-x-lumeqa"}};

} // namespace

TEST_F(InstalledLayout, EveryFileIsWhereDebianPutsIt) {
    struct Case {
        const char* path; // under the prefix
        bool program;
    };
    const Case cases[] = {
        {"bin/lumeqa", true},
        {"bin/lumeqa-cli", true},
        {"libexec/lumeqa/lumeqa-picture", true},
        {"share/lumeqa/Lumeqa.chm", false},
        {"share/applications/org.lumeqa.Lumeqa.desktop", false},
        {"share/metainfo/org.lumeqa.Lumeqa.metainfo.xml", false},
        {"share/mime/packages/org.lumeqa.Lumeqa.xml", false},
        {"share/icons/hicolor/scalable/apps/org.lumeqa.Lumeqa.svg", false},
        {"share/icons/hicolor/scalable/mimetypes/application-x-lumeqa.svg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QFileInfo file(tree.usr(QString::fromLatin1(c.path)));
        EXPECT_TRUE(file.isFile());
        EXPECT_EQ(file.isExecutable(), c.program);
    }
}

TEST_F(InstalledLayout, NothingLandsOutsideThePrefixOrOnThePathBesideThePrograms) {
    for (const QString& file : FilesUnder(tree.root())) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.startsWith(QStringLiteral("usr/")));
        // Only what a user types belongs in bin; helpers and build tools stay out of it.
        if (file.startsWith(QStringLiteral("usr/bin/"))) {
            EXPECT_TRUE(file == QStringLiteral("usr/bin/lumeqa") ||
                        file == QStringLiteral("usr/bin/lumeqa-cli"));
        }
    }
}

TEST_F(InstalledLayout, IconsAreDrawnAtTheSizeTheirFolderSays) {
    for (const auto& icon : kIcons) {
        for (int size : kIconSizes) {
            const QString path =
                tree.usr(QStringLiteral("share/icons/hicolor/%1x%1/%2/%3.png")
                             .arg(size)
                             .arg(QLatin1String(icon.folder), QLatin1String(icon.name)));
            SCOPED_TRACE(path.toStdString());
            const QImage image(path);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(size, size));
            EXPECT_TRUE(image.hasAlphaChannel());
            // Drawn, not blank: the red objective line is in every size (at the smallest,
            // smoothed into the light background), and the corners outside the shape are left
            // clear for the desktop's background.
            bool red = false;
            for (int y = 0; y < size && !red; ++y)
                for (int x = 0; x < size && !red; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red = c.alpha() > 128 && c.red() > c.green() + 80 && c.red() > c.blue() + 80;
                }
            EXPECT_TRUE(red);
            EXPECT_EQ(image.pixelColor(0, size - 1).alpha(), 0);
        }
    }
}

TEST_F(InstalledLayout, InstalledCliAnswersAndDrawsAsTheBuiltOneDoes) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QStringList problem = {QStringLiteral("-z"), QStringLiteral("2x+y"),
                                 QStringLiteral("x+y<=4"), QStringLiteral("x>=0"),
                                 QStringLiteral("y>=0")};
    const ProgramRun built = RunProgram(QStringLiteral(LUMEQA_CLI_PATH), problem);
    ASSERT_EQ(built.status, 0) << built.err.toStdString();

    const QString picture = QDir(out.path()).filePath(QStringLiteral("plot.png"));
    const ProgramRun installed =
        RunProgram(tree.usr(QStringLiteral("bin/lumeqa-cli")),
                   problem + QStringList{QStringLiteral("--export"), picture});
    EXPECT_EQ(installed.status, 0) << installed.err.toStdString();
    EXPECT_EQ(installed.out, built.out);
    // The picture is drawn by the helper in libexec: there is none beside the installed tool.
    const QImage plot(picture);
    EXPECT_FALSE(plot.isNull());
}
