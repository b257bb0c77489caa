#pragma once
// Dialogs answered from queues: for tests and for the command-line tool, which has no one
// to ask. An empty queue answers "cancelled". Every question is recorded.

#include "window/dialogs.h"

#include <QImage>

#include <deque>
#include <vector>

class ScriptedDialogs final : public Dialogs {
public:
    struct Asked {
        QString kind;    ///< "input", "message", "colour", "font", "save", "open", "unsaved"
                         ///< or "print"
        QString caption; ///< caption, or the filter for "save" and "open"
        QString text;    ///< prompt or message text, the initial name for "save", the
                         ///< document's name for "unsaved", the font family for "font"
        QString initial; ///< initial input text, the default extension for "save", the
                         ///< colour name for "font"
        MessageIcon icon = MessageIcon::None; ///< for "message"
        FileKind fileKind = FileKind::Picture; ///< for "save" and "open"
    };

    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QColor>> colourAnswers;
    std::deque<std::optional<NoteFont>> fontAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<UnsavedChoice> unsavedAnswers; ///< empty: Cancel
    std::deque<bool> printAnswers;            ///< empty: cancelled
    /// The pages printed: A4 at 96 dots per inch, margins of 15 mm.
    std::vector<QImage> printedPages;
    std::vector<Asked> asked;

    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& initial) override;
    void Message(const QString& text, const QString& caption,
                 MessageIcon icon = MessageIcon::None) override;
    std::optional<QColor> PickColour(const QColor& initial) override;
    std::optional<NoteFont> PickNoteFont(const QFont& font, const QColor& colour) override;
    std::optional<QString> SaveFileName(FileKind kind, const QString& filter,
                                        const QString& initialName,
                                        const QString& defaultExtension) override;
    std::optional<QString> OpenFileName(FileKind kind, const QString& filter) override;
    UnsavedChoice AskUnsaved(const QString& documentName) override;
    bool PrintPage(const PagePainter& page) override;

    /// The messages shown so far, in order.
    std::vector<Asked> Messages() const;
};
