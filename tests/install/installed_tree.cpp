/*
 * Runs outside programs to their end and gathers their status and output; on that rests an
 * installation of the build folder into a temporary root. InstalledTree makes that installation
 * once, when first asked for, and keeps the installer's message, whose emptiness means success.
 * The listing and environment helpers let tests compare such trees and run desktop tools on them
 * alone.
 */
#include "installed_tree.h"

#include <QDirIterator>
#include <QProcess>

#include <algorithm>

namespace {
/// How long a test waits for a program; making the package is the slowest.
constexpr int kProgramTimeoutMs = 240000;
} // namespace

ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& env) {
    QProcess process;
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted()) {
        run.err =
            QStringLiteral("%1 did not start: %2").arg(program, process.errorString()).toUtf8();
        return run;
    }
    // Gives end of input at once, so a program that reads standard input finishes instead of
    // waiting until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(kProgramTimeoutMs)) {
        // The second wait collects the killed process, so that what it wrote before can still be
        // read below. A kill is no normal exit, so status stays -1.
        process.kill();
        process.waitForFinished();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    return run;
}

QString InstallBuildInto(const QString& destDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // cmake puts DESTDIR before the prefix, so bin/lumeqa lands in usr/bin under destDir and the
    // machine's own /usr is untouched.
    env.insert(QStringLiteral("DESTDIR"), destDir);
    const ProgramRun run =
        RunProgram(QStringLiteral(LUMEQA_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(LUMEQA_BUILD_DIR),
                    QStringLiteral("--prefix"), QStringLiteral("/usr")},
                   env);
    if (run.status == 0)
        return {};
    return QStringLiteral("cmake --install failed (%1): %2")
        .arg(run.status)
        .arg(QString::fromUtf8(run.err));
}

QStringList FilesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order; sorted, the lists of two trees can be compared with ==.
    std::sort(files.begin(), files.end());
    return files;
}

InstalledTree::InstalledTree() {
    error_ = dir_.isValid() ? InstallBuildInto(dir_.path())
                            : QStringLiteral("no temporary folder for the installation");
}

const InstalledTree& InstalledTree::Get() {
    static const InstalledTree tree;
    return tree;
}

QString InstalledTree::usr(const QString& relative) const {
    return QDir(root()).filePath(QStringLiteral("usr/") + relative);
}

QProcessEnvironment IsolatedDesktopEnvironment(const QString& dataDirs, const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
          "XDG_SESSION_DESKTOP", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    const QDir top(home);
    top.mkpath(QStringLiteral("data"));
    top.mkpath(QStringLiteral("config"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), top.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), top.filePath(QStringLiteral("config")));
    // Left unset, this would fall back to /etc/xdg, where the machine's own settings lie.
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), top.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    return env;
}
