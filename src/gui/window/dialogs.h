#pragma once
// Every modal dialog of the program goes through this interface, so that tests and the
// command-line tool can answer them. QtDialogs shows the real ones; ScriptedDialogs
// answers from a queue and records what was asked.

#include "window/file_dialog_folders.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QRectF;

/// Draws a printed page through the painter into the printable area (device units).
using PagePainter = std::function<void(QPainter&, const QRectF&)>;

/// The picture a message box shows beside its text.
enum class MessageIcon { None, Information };

/// What to do with unsaved changes that are about to be lost.
enum class UnsavedChoice { Save, Discard, Cancel };

/// What the text-note style dialog chooses: the face, size and style, and the text colour.
struct NoteFont {
    QFont font;
    QColor colour;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// A one-line text input; nothing when cancelled.
    virtual std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                              const QString& initial) = 0;
    /// A message box with one OK button.
    virtual void Message(const QString& text, const QString& caption,
                         MessageIcon icon = MessageIcon::None) = 0;
    /// The colour dialog; nothing when cancelled.
    virtual std::optional<QColor> PickColour(const QColor& initial) = 0;
    /// The font dialog with a text colour, chosen together; it opens at the given font and
    /// colour. Nothing when cancelled.
    virtual std::optional<NoteFont> PickNoteFont(const QFont& font, const QColor& colour) = 0;
    /// The save-file dialog. filter uses the "description|*.ext|description|*.ext" form. A name
    /// typed without an extension gets the chosen type's; it opens in the kind's folder.
    virtual std::optional<QString> SaveFileName(FileKind kind, const QString& filter,
                                                const QString& initialName,
                                                const QString& defaultExtension) = 0;
    /// The open-file dialog, same filter form; nothing when cancelled.
    virtual std::optional<QString> OpenFileName(FileKind kind, const QString& filter) = 0;
    /// Asks whether to save the changes to `documentName` before they would be lost.
    virtual UnsavedChoice AskUnsaved(const QString& documentName) = 0;
    /// The print dialog with its preview of one A4 page drawn by `page`; true when printed.
    virtual bool PrintPage(const PagePainter& page) = 0;
};
