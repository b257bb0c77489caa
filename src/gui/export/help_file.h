#pragma once
// Opening the program's help file in the desktop's own viewer.
//
// The program never reads the help file; it only asks the desktop to open it, by name,
// from the working directory. The request goes through a UrlOpener so that tests can see
// what would be opened without starting a viewer.

#include <QDir>
#include <QLatin1String>
#include <QUrl>

#include <functional>
#include <optional>

/// Asks the desktop to open a URL; returns whether the request was accepted.
using UrlOpener = std::function<bool(const QUrl&)>;

/// The help file's name, looked up relative to the working directory.
inline constexpr QLatin1String HelpFileName("Lumeqa.chm");

/// The opener of the running desktop: QDesktopServices::openUrl, which hands the file to
/// the viewer registered for its type without waiting for it.
UrlOpener DesktopUrlOpener();

/// The absolute file URL of the help file in `folder`, or nothing when there is no such
/// regular file there.
std::optional<QUrl> HelpFileUrl(const QDir& folder);

/// Opens the help file of `folder` (normally the working directory) through `open`.
/// A missing file opens nothing and changes nothing; the opener's own result is not
/// acted on either. Returns whether a request was made.
bool OpenHelpFile(const UrlOpener& open, const QDir& folder = QDir::current());
