/*
 * Tests a list of candidate folders in order and passes the first match to an opener supplied by
 * the caller.
 */
#include "export/help_file.h"

#include <QDesktopServices>
#include <QFileInfo>

UrlOpener DesktopUrlOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

std::optional<QUrl> HelpFileUrl(const QDir& folder) {
    const QFileInfo file(folder.absoluteFilePath(HelpFileName));
    // A directory of that name does not count, so the search goes on to the next folder.
    if (!file.isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

QList<QDir> HelpFolders(const QString& programFolder) {
    return {QDir::current(),
            QDir(QDir(programFolder).filePath(QStringLiteral(LUMEQA_DATA_FROM_BINDIR)))};
}

bool OpenHelpFile(const UrlOpener& open, const QList<QDir>& folders) {
    // Calling an empty std::function would throw.
    if (!open)
        return false;
    for (const QDir& folder : folders) {
        if (const std::optional<QUrl> url = HelpFileUrl(folder)) {
            open(*url);
            return true;
        }
    }
    return false;
}
