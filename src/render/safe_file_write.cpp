#include "safe_file_write.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString SystemReason(int error) {
    return QString::fromLocal8Bit(strerror(error));
}

/// Writes into an existing target that is not a regular file (a device, a FIFO, a socket):
/// replacing it by a rename would turn it into a plain file. A FIFO with no reader is
/// refused rather than waited on, so the window never hangs on it.
FileSaveResult WriteInPlace(const QString& fileName, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return {SaveErrorText(fileName, error == ENXIO ? QStringLiteral("没有程序在读取这个管道")
                                                       : SystemReason(error))};
    }
    // Opened without waiting; the bytes themselves may wait for the reader.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return {SaveErrorText(fileName, SystemReason(error))};
        }
        data += written;
        left -= written;
    }
    if (::close(fd) != 0)
        return {SaveErrorText(fileName, SystemReason(errno))};
    return {};
}
} // namespace

QString SaveErrorText(const QString& fileName, const QString& reason) {
    return QStringLiteral("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(fileName), reason);
}

FileSaveResult WriteFileSafely(const QString& fileName, const QByteArray& bytes) {
    // stat follows a symbolic link, so a link is judged by what it points at.
    struct stat target {};
    if (::stat(QFile::encodeName(fileName).constData(), &target) == 0 && !S_ISREG(target.st_mode)) {
        if (S_ISDIR(target.st_mode))
            return {SaveErrorText(fileName, QStringLiteral("这是一个文件夹"))};
        return WriteInPlace(fileName, bytes);
    }
    // QSaveFile refuses a target it may not write and never falls back to writing the
    // target in place (setDirectWriteFallback stays off), which is what keeps the old file.
    // Unbuffered: a buffered write of a small file only reaches the disk inside commit(),
    // whose flush can lose a short write (a full disk) and rename half a file into place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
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
