#pragma once
// Opening the program's help file in the desktop's own viewer.
//
// The program never reads the help file; it only asks the desktop to open it, by name,
// from the working directory or else from the program's installed data folder. The request
// goes through a UrlOpener so that tests can see what would be opened without starting a
// viewer.

#include <QCoreApplication>
#include <QDir>
#include <QLatin1String>
#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

/// Asks the desktop to open a URL; returns whether the request was accepted.
using UrlOpener = std::function<bool(const QUrl&)>;

/// The help file's name, looked up in each of HelpFolders.
inline constexpr QLatin1String HelpFileName("Lumeqa.chm");

/// The opener of the running desktop: QDesktopServices::openUrl, which hands the file to
/// the viewer registered for its type without waiting for it.
UrlOpener DesktopUrlOpener();

/// The absolute file URL of the help file in `folder`, or nothing when there is no such
/// regular file there.
std::optional<QUrl> HelpFileUrl(const QDir& folder);

/// Where the help file is looked for, first to last: the working directory (the build folder,
/// where `./dev run` starts the program beside its freshly built help), then the installed data
/// folder, found from `programFolder` (the running program's own) by the installed layout's
/// relative path, so that a package unpacked anywhere finds its own help.
QList<QDir> HelpFolders(const QString& programFolder = QCoreApplication::applicationDirPath());

/// Opens the help file of the first of `folders` that has one, through `open`. No file
/// opens nothing and changes nothing; the opener's own result is not acted on either.
/// Returns whether a request was made.
bool OpenHelpFile(const UrlOpener& open, const QList<QDir>& folders = HelpFolders());
