#pragma once
// The build folder installed as a package installs it: `cmake --install` under /usr into a
// temporary folder (DESTDIR), and the programs the tests run on what it holds.

#include <QByteArray>
#include <QDir>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// What a program gave: its exit status (-1 when it crashed, could not start or did not
/// finish in time) and what it wrote.
struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs `program` and waits for it, with `env` (the test's own environment when empty).
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& env = {});

/// Installs the build folder into `destDir` under the prefix /usr. The installer's message on
/// failure, else empty.
QString InstallBuildInto(const QString& destDir);

/// Every file under `root` (not folders), as paths relative to it, sorted.
QStringList FilesUnder(const QString& root);

/// The build folder installed once per test process into a temporary folder of its own.
class InstalledTree {
  public:
    /// The shared installation; tests must check ok() before using it.
    static const InstalledTree& Get();

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    /// The temporary root the tree was installed into (DESTDIR).
    QString root() const { return dir_.path(); }
    /// A path under the prefix, as "share/applications" → <root>/usr/share/applications.
    QString usr(const QString& relative) const;

  private:
    InstalledTree();
    QTemporaryDir dir_;
    QString error_;
};

/// An environment in which the desktop's tools see only `dataDirs` (XDG_DATA_DIRS) and empty
/// user folders of `home`: nothing a user or the machine has installed or chosen.
QProcessEnvironment IsolatedDesktopEnvironment(const QString& dataDirs, const QString& home);
