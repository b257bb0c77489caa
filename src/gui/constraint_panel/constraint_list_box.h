#pragma once
// The constraint list control. Only the user makes a row current or selected: when the
// focus reaches the list by the tab order (a focused button was disabled or hidden), Qt would
// make the first row current, and a focused list shows its current row highlighted, as if
// chosen.

#include <QListWidget>

class ConstraintListBox : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override;
};
