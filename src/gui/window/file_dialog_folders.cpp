/*
 * Chooses the folder a file dialog starts in and completes names typed without an extension.
 * RememberFolder writes one settings entry per kind of file, and StartFolder reads it back,
 * checking on each call that the folder still exists.
 */
#include "window/file_dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString SettingsKey(FileKind kind) {
    return kind == FileKind::Picture ? QStringLiteral("folders/pictures")
                                     : QStringLiteral("folders/problems");
}

// One place for the settings' names: the folders outlive the run, in the user's settings.
const QString kOrganisation = QStringLiteral("Lumeqa");
const QString kApplication = QStringLiteral("lumeqa");

// The empty check comes first so that a setting never written counts as no folder.
bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
} // namespace

QString StartFolder(FileKind kind) {
    const QString remembered =
        QSettings(kOrganisation, kApplication).value(SettingsKey(kind)).toString();
    if (IsFolder(remembered))
        return remembered;
    const QString usual = QStandardPaths::writableLocation(
        kind == FileKind::Picture ? QStandardPaths::PicturesLocation
                                  : QStandardPaths::DocumentsLocation);
    if (IsFolder(usual))
        return usual;
    return QDir::homePath();
}

void RememberFolder(FileKind kind, const QString& chosenFile) {
    // Taken from the path alone, so the file itself need not exist yet.
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (IsFolder(folder))
        QSettings(kOrganisation, kApplication).setValue(SettingsKey(kind), folder);
}

QString FilterSuffix(const QString& nameFilter) {
    // Captures what follows "*." up to a space, semicolon, bracket or star: "(*.png *.jpg)" gives
    // "png".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;)*]+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithChosenSuffix(const QString& fileName, const QString& suffix) {
    // Whatever follows the last dot counts as an extension, so "v1.2" is left unchanged while
    // "plot" with "png" becomes "plot.png".
    if (suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + suffix;
}
