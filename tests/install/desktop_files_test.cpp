// The desktop's files as installed, checked by the desktop's own tools: desktop-file-validate,
// appstreamcli, update-mime-database, update-desktop-database with xdg-mime, and Qt's MIME
// database reading what update-mime-database made. The files must also agree with each other
// and with what is installed: the entry starts an installed program, shows an installed icon
// and takes the type the MIME file declares; the type knows the files the program writes.

#include "installed_tree.h"
#include "model/problem_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kAppId = QStringLiteral("org.lumeqa.Lumeqa");
const QString kMimeType = QStringLiteral("application/x-lumeqa");

class InstalledDesktopFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tree.ok()) << tree.error().toStdString();
        ASSERT_TRUE(home.isValid());
    }
    QString DesktopEntry() const {
        return tree.usr(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    }
    QString Metainfo() const {
        return tree.usr(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    }
    QString MimeFolder() const { return tree.usr(QStringLiteral("share/mime")); }
    /// The installed share folder alone, as the desktop's data folder.
    QProcessEnvironment InstalledDesktop() const {
        return IsolatedDesktopEnvironment(tree.usr(QStringLiteral("share")), home.path());
    }

    const InstalledTree& tree = InstalledTree::Get();
    QTemporaryDir home;
};

/// The value of `key` in the desktop entry's main group, as written (no locale fallback).
QString DesktopValue(const QString& entry, const QString& key) {
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return {};
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST_F(InstalledDesktopFiles, DesktopEntryPassesDesktopFileValidate) {
    const ProgramRun run = RunProgram(QStringLiteral("desktop-file-validate"), {DesktopEntry()});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Warnings and hints come on standard output with a zero status: none is wanted either.
    EXPECT_EQ(run.out.toStdString(), "");
}

TEST_F(InstalledDesktopFiles, DesktopEntryStartsTheInstalledWindowOnTheFileWithItsIcon) {
    const QString exec = DesktopValue(DesktopEntry(), QStringLiteral("Exec"));
    const QStringList words = exec.split(QLatin1Char(' '));
    ASSERT_EQ(words.size(), 2) << exec.toStdString();
    EXPECT_TRUE(QFileInfo(tree.usr(QStringLiteral("bin/") + words[0])).isExecutable());
    EXPECT_EQ(words[1], QStringLiteral("%f")); // one file: the window opens one problem

    const QString icon = DesktopValue(DesktopEntry(), QStringLiteral("Icon"));
    EXPECT_EQ(icon, kAppId);
    EXPECT_TRUE(QFileInfo::exists(
        tree.usr(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
    EXPECT_TRUE(QFileInfo::exists(
        tree.usr(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(icon))));

    EXPECT_EQ(DesktopValue(DesktopEntry(), QStringLiteral("MimeType")), kMimeType + ';');
    const QStringList categories =
        DesktopValue(DesktopEntry(), QStringLiteral("Categories")).split(QLatin1Char(';'));
    EXPECT_TRUE(categories.contains(QStringLiteral("Education")));
    EXPECT_TRUE(categories.contains(QStringLiteral("Math")));
}

TEST_F(InstalledDesktopFiles, DesktopEntryHasItsNameAndCommentInChineseAndEnglish) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const char* key : {"Name", "Comment", "GenericName"}) {
        SCOPED_TRACE(key);
        const QString english = DesktopValue(DesktopEntry(), QString::fromLatin1(key));
        const QString chinese =
            DesktopValue(DesktopEntry(), QString::fromLatin1(key) + QStringLiteral("[zh_CN]"));
        EXPECT_FALSE(english.isEmpty());
        EXPECT_FALSE(english.contains(han));
        EXPECT_TRUE(chinese.contains(han)) << chinese.toStdString();
    }
}

TEST_F(InstalledDesktopFiles, MetadataPassesAppstreamcliAndNamesTheEntry) {
    const ProgramRun run = RunProgram(QStringLiteral("appstreamcli"),
                                      {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                       QStringLiteral("--no-color"), Metainfo()});
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();

    const QString metainfo = ReadText(Metainfo());
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<id>%1</id>").arg(kAppId)));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">%1</launchable>")
                                      .arg(QFileInfo(DesktopEntry()).fileName())));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<mediatype>%1</mediatype>").arg(kMimeType)));
    EXPECT_TRUE(metainfo.contains(
        QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(LUMEQA_VERSION))));
}

// A double click: the desktop asks which application takes the file's type, from the cache
// update-desktop-database makes of the installed entries (xdg-mime's own lookup).
TEST_F(InstalledDesktopFiles, ProblemFilesOpenInTheWindowByDefault) {
    const QString applications = tree.usr(QStringLiteral("share/applications"));
    const ProgramRun update = RunProgram(QStringLiteral("update-desktop-database"), {applications});
    ASSERT_EQ(update.status, 0) << update.err.toStdString();
    EXPECT_EQ(update.err.toStdString(), "");

    const ProgramRun query = RunProgram(
        QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), kMimeType},
        InstalledDesktop());
    EXPECT_EQ(query.status, 0) << query.err.toStdString();
    EXPECT_EQ(query.out.trimmed().toStdString(), kAppId.toStdString() + ".desktop");
}

// Which type a file is given, by name and by content, as Qt's MIME database (the file dialogs'
// and the desktop's) reads the cache update-mime-database builds from the installed package.
TEST_F(InstalledDesktopFiles, ProblemFilesAreKnownByNameAndByContent) {
    // The machine's own types stay visible after ours, for application/json and text/plain.
    const QProcessEnvironment env = IsolatedDesktopEnvironment(
        tree.usr(QStringLiteral("share")) + QStringLiteral(":/usr/share"), home.path());
    const ProgramRun update =
        RunProgram(QStringLiteral("update-mime-database"), {MimeFolder()}, env);
    ASSERT_EQ(update.status, 0) << update.err.toStdString();
    EXPECT_EQ(update.err.toStdString(), ""); // its complaints about the XML come here
    ASSERT_TRUE(QFileInfo::exists(QDir(MimeFolder()).filePath(QStringLiteral("mime.cache"))));

    for (const QString& name : {QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("XDG_DATA_HOME")})
        qputenv(name.toLatin1(), env.value(name).toUtf8());
    const QMimeDatabase mime;

    ProblemFile saved;
    saved.rows = {{"x+y≤4", "#ff0000"}, {"x≥0", "#0000ff"}};
    const std::string written = WriteProblemFile(saved);
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        bool ours;
    };
    const Case cases[] = {
        {"as the program saves it", "problem.lumeqa", written, true},
        {"saved without the ending", "problem", written, true},
        {"written by hand, compact", "hand", R"({"format":"lumeqa","version":1,"constraints":[]})",
         true},
        {"named so, whatever it holds", "empty.lumeqa", "", true},
        {"other JSON", "other", R"({"format": "geometry", "version": 1})", false},
        {"text that mentions the format", "notes", "the format lumeqa is JSON\n", false},
    };
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(files.path()).filePath(QString::fromLatin1(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        file.close();
        EXPECT_EQ(mime.mimeTypeForFile(path).name() == kMimeType, c.ours)
            << mime.mimeTypeForFile(path).name().toStdString();
    }

    const QMimeType type = mime.mimeTypeForName(kMimeType);
    ASSERT_TRUE(type.isValid());
    EXPECT_TRUE(type.inherits(QStringLiteral("application/json")));
    EXPECT_TRUE(QFileInfo::exists(tree.usr(
        QStringLiteral("share/icons/hicolor/scalable/mimetypes/%1.svg").arg(type.iconName()))));
    EXPECT_TRUE(type.globPatterns().contains(QStringLiteral("*.lumeqa")));
}
