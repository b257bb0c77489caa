#pragma once
// Where the file dialogs open and what they add to a name typed without an extension.
//
// Pictures start in the user's Pictures folder and problem files in Documents; after that
// each kind reopens in the folder its last file went to or came from (kept with QSettings,
// so it lasts from one run to the next). The program's own folder is never a starting point.

#include <QString>

/// What a file dialog is for; each kind keeps its own last folder.
enum class FileKind { Picture, Problem };

/// The folder a dialog of `kind` opens in: the last one used if it still exists, else the
/// user's Pictures (Documents) folder, else the home folder.
QString StartFolder(FileKind kind);

/// Remembers the folder of `chosenFile` as the start folder for `kind`.
void RememberFolder(FileKind kind, const QString& chosenFile);

/// The extension a Qt name filter's first pattern gives, without the dot:
/// "PNG图像 (*.png)" -> "png"; empty when the pattern names no extension ("*").
QString FilterSuffix(const QString& nameFilter);

/// `fileName` with `suffix` added when the name has no extension of its own; a typed
/// extension decides ("plot.jpg" stays JPEG whatever type was chosen).
QString WithChosenSuffix(const QString& fileName, const QString& suffix);
