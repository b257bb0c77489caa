#include "export/help_file.h"

#include <QDesktopServices>
#include <QFileInfo>

UrlOpener DesktopUrlOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

std::optional<QUrl> HelpFileUrl(const QDir& folder) {
    const QFileInfo file(folder.absoluteFilePath(HelpFileName));
    if (!file.isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

bool OpenHelpFile(const UrlOpener& open, const QDir& folder) {
    const std::optional<QUrl> url = HelpFileUrl(folder);
    if (!url || !open)
        return false;
    open(*url);
    return true;
}
