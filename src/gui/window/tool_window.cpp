/*
 * Builds tool windows that close on plain Esc. The base constructor sets title and cursor; the
 * derived one adds a read-only text view above a copy button, and ShowText replaces the text.
 */
#include "window/tool_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextWindowWidth = 560;
constexpr int kTextWindowHeight = 460;
} // namespace

ToolWindow::ToolWindow(const QString& title, QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(title);
    setCursor(Qt::ArrowCursor); // not the main window's plot pointer
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    // The key a dialog closes with; the controls inside leave it to the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Other keys, and Esc with a modifier such as Shift, keep QWidget's handling.
    QWidget::keyPressEvent(event);
}

TextToolWindow::TextToolWindow(const QString& title, const QString& copyHint,
                               std::function<void()> onCopy, QWidget* parent)
    : ToolWindow(title, parent) {
    resize(kTextWindowWidth, kTextWindowHeight);
    text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    copy = new QPushButton(QStringLiteral("复制"), this);
    copy->setToolTip(copyHint);
    auto* buttons = new QHBoxLayout;
    // Takes up the spare width, pushing the button to the row's end.
    buttons->addStretch();
    buttons->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
    // With the window as context, the connection ends when the window is destroyed.
    connect(copy, &QPushButton::clicked, this, std::move(onCopy));
}

void TextToolWindow::ShowText(const QString& shown) {
    text->setPlainText(shown);
}
