#pragma once
// The program's small windows over the main one ("解题步骤", "角点表", "参数讨论",
// "区域信息"): tool windows that Esc closes. TextToolWindow shows a text to read and copy.

#include <QWidget>

#include <functional>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

class ToolWindow : public QWidget {
  public:
    ToolWindow(const QString& title, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TextToolWindow : public ToolWindow {
  public:
    /// `copyHint` is the "复制" button's tooltip; `copy` runs when it is pressed.
    TextToolWindow(const QString& title, const QString& copyHint, std::function<void()> copy,
                   QWidget* parent);

    void ShowText(const QString& text);

    QPlainTextEdit* text = nullptr;
    QPushButton* copy = nullptr;
};
