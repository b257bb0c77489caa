#pragma once
#include "window/dialogs.h"

class QWidget;

/// The real dialogs, shown over the given parent window.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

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

    /// The text input stays within two thirds of the screen's width, however long the entry.
    static int InputDialogMaximumWidth(const QWidget* parent);

    /// "bmp文件|*.bmp|jpg文件|*.jpg" -> "bmp文件 (*.bmp);;jpg文件 (*.jpg)"
    static QString ToQtFilter(const QString& filter);

private:
    QWidget* parent_;
};
