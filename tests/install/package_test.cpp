// The Debian package CPack makes of the build folder: its control fields, dependencies that
// this Debian machine can satisfy, the same files `cmake --install` puts under /usr, and its
// lumeqa-cli run from the package unpacked into a temporary folder. Made from this (test)
// build, uncompressed, so that the test stays quick; ./dev package makes the Release one.

#include "installed_tree.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Field(const QString& deb, const char* name) {
    const ProgramRun run = RunProgram(QStringLiteral("dpkg-deb"),
                                      {QStringLiteral("--field"), deb, QString::fromLatin1(name)});
    return QString::fromUtf8(run.out).trimmed();
}

/// The package names of a Depends or Recommends field, without versions or alternatives.
QStringList PackageNames(const QString& field) {
    QStringList names;
    for (const QString& entry : field.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (const QString& alternative : entry.split(QLatin1Char('|')))
            names.append(alternative.trimmed().section(QLatin1Char(' '), 0, 0));
    return names;
}

} // namespace

TEST(Package, IsMadeWithItsDependenciesAndRunsFromAnUnpackedRoot) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir top(work.path());
    const ProgramRun cpack =
        RunProgram(QStringLiteral(LUMEQA_CPACK),
                   {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                    QStringLiteral(LUMEQA_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                    top.filePath(QStringLiteral("out")), QStringLiteral("-D"),
                    QStringLiteral("CPACK_DEBIAN_COMPRESSION_TYPE=none")});
    ASSERT_EQ(cpack.status, 0) << cpack.out.toStdString() << cpack.err.toStdString();
    const QStringList debs =
        QDir(top.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.deb")});
    ASSERT_EQ(debs, QStringList{QStringLiteral("lumeqa_%1_amd64.deb").arg(LUMEQA_VERSION)});
    const QString deb = top.filePath(QStringLiteral("out/") + debs[0]);

    EXPECT_EQ(Field(deb, "Package"), QStringLiteral("lumeqa"));
    EXPECT_EQ(Field(deb, "Version"), QStringLiteral(LUMEQA_VERSION));
    EXPECT_EQ(Field(deb, "Section"), QStringLiteral("math"));
    EXPECT_FALSE(Field(deb, "Maintainer").isEmpty());
    EXPECT_FALSE(Field(deb, "Description").isEmpty());
    // What the programs link, found by dpkg-shlibdeps, and the font of the Chinese texts.
    const QStringList depends = PackageNames(Field(deb, "Depends"));
    for (const char* needed :
         {"libc6", "libqt6widgets6", "libqt6svg6", "libjpeg62-turbo", "fonts-arphic-uming"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(needed))) << needed;

    // Every dependency is satisfiable on this Debian, as apt would install the package.
    const ProgramRun apt = RunProgram(QStringLiteral("apt-get"),
                                      {QStringLiteral("install"), QStringLiteral("--simulate"),
                                       QStringLiteral("--no-install-recommends"), deb});
    EXPECT_EQ(apt.status, 0) << apt.out.toStdString() << apt.err.toStdString();
    // And every package it recommends exists here.
    for (const QString& name : PackageNames(Field(deb, "Recommends"))) {
        const ProgramRun show = RunProgram(
            QStringLiteral("apt-cache"), {QStringLiteral("show"), QStringLiteral("--quiet"), name});
        EXPECT_EQ(show.status, 0) << name.toStdString() << ": " << show.err.toStdString();
    }

    // The package holds what the install rules install, no more and no less.
    const QString root = top.filePath(QStringLiteral("root"));
    const ProgramRun unpack =
        RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root});
    ASSERT_EQ(unpack.status, 0) << unpack.err.toStdString();
    const QString installed = top.filePath(QStringLiteral("installed"));
    ASSERT_EQ(InstallBuildInto(installed), QString());
    EXPECT_EQ(FilesUnder(root), FilesUnder(installed));

    // The unpacked tool answers as the build folder's does and draws through its own helper.
    const QStringList problem = {QStringLiteral("--region"), QStringLiteral("-z"),
                                 QStringLiteral("x-y"),      QStringLiteral("x+2y<=6"),
                                 QStringLiteral("3x+y<=9"),  QStringLiteral("x,y>=0")};
    const ProgramRun built = RunProgram(QStringLiteral(LUMEQA_CLI_PATH), problem);
    ASSERT_EQ(built.status, 0) << built.err.toStdString();
    const QString picture = top.filePath(QStringLiteral("plot.png"));
    const ProgramRun unpacked =
        RunProgram(QDir(root).filePath(QStringLiteral("usr/bin/lumeqa-cli")),
                   problem + QStringList{QStringLiteral("--export"), picture});
    EXPECT_EQ(unpacked.status, 0) << unpacked.err.toStdString();
    EXPECT_EQ(unpacked.out, built.out);
    EXPECT_FALSE(QImage(picture).isNull());
}
