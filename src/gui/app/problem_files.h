#pragma once
// Problem files in the window: the open and save commands (operation panel buttons, pop-up
// menu, Ctrl+O and Ctrl+S), undo and redo in the menu, the window title with the file name
// and the unsaved mark, and the question before unsaved changes would be lost.

#include <QString>

struct Workspace;

/// Makes the history, the operation panel's open and save buttons' wiring, the menu items
/// and their shortcuts. The operation panel and the pop-up menu must exist.
void SetupProblemFiles(Workspace& ws);

/// "打开…": asks about unsaved changes, then for a file, and opens it.
void OpenProblemClick(Workspace& ws);
/// "保存…": saves to the problem's file, or asks for a name when it has none.
bool SaveProblemClick(Workspace& ws);
/// "另存为…": asks for a name and saves there.
bool SaveProblemAsClick(Workspace& ws);
/// "撤销" and "重做".
void UndoClick(Workspace& ws);
void RedoClick(Workspace& ws);

/// Opens `path` after asking about unsaved changes. A file that cannot be read or is not a
/// good problem file changes nothing and is reported in a message box. True when opened.
bool OpenProblemPath(Workspace& ws, const QString& path);
/// Saves the problem and its view to `path` (atomically); a failure is reported and leaves an
/// existing file as it was. True when saved.
bool SaveProblemTo(Workspace& ws, const QString& path);

/// Asks whether to save unsaved changes: true when they are saved or may be discarded, false
/// when the user cancels (or saving fails). True at once when nothing is unsaved.
bool MayDiscardChanges(Workspace& ws);

/// The history has changes since the problem was opened or saved.
bool HasUnsavedChanges(const Workspace& ws);

/// The window title: the file's name ("未命名" until the problem has one), "*" while changes
/// are unsaved, then " - Lumeqa".
QString WindowTitle(const Workspace& ws);

/// Sets the window title to WindowTitle.
void UpdateWindowTitle(Workspace& ws);

/// The first command-line argument names a problem file to open after the first layout when
/// it is no number and either ends in ".lumeqa" or names an existing file.
void OpenCommandLineProblem(Workspace& ws);

/// A name the window takes as a problem file when it is dropped: ends in ".lumeqa", any case.
bool IsProblemFileName(const QString& path);
