#pragma once
// Writing a whole file so that a failure cannot damage what was there before.

#include <QByteArray>
#include <QString>

/// Outcome of a save: success, or a message for the user that names the file and the reason.
struct FileSaveResult {
    QString error; ///< empty on success

    bool ok() const { return error.isEmpty(); }
};

/// The message shown when `fileName` could not be saved because of `reason`.
QString SaveErrorText(const QString& fileName, const QString& reason);

/// Writes `bytes` to `fileName` (used as given: relative names are relative to the working
/// directory). The bytes go to a temporary file in the same folder, which then replaces the
/// target in one rename; on any failure (folder missing or unwritable, target read-only, disk
/// full) the temporary file is removed and an existing file keeps every byte.
/// A target that exists and is not a regular file (after following a symbolic link) is never
/// replaced: a device or a FIFO is written into as it is, a folder is refused.
FileSaveResult WriteFileSafely(const QString& fileName, const QByteArray& bytes);
