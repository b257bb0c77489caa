#include "export/safe_file_write.h"

#include <QDir>
#include <QSaveFile>

QString SaveErrorText(const QString& fileName, const QString& reason) {
    return QStringLiteral("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(fileName), reason);
}

FileSaveResult WriteFileSafely(const QString& fileName, const QByteArray& bytes) {
    // QSaveFile refuses a target it may not write and never falls back to writing the
    // target in place (setDirectWriteFallback stays off), which is what keeps the old file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {SaveErrorText(fileName, file.errorString())};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {SaveErrorText(fileName, reason)};
    }
    if (!file.commit())
        return {SaveErrorText(fileName, file.errorString())};
    return {};
}
