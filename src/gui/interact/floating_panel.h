#pragma once
// The constraint panel once it has been dragged out of the main window: a sizeable tool
// window that stays on top, carries the panel's caption and is filled by the panel. The
// window and the panel are shown and hidden together, from either side.

#include <QWidget>

class QGroupBox;

class FloatingPanelWindow : public QWidget {
    Q_OBJECT
public:
    /// Takes `panel` out of its parent into a new window owned by `owner`, placed at
    /// `screenRect`, and shows it when the panel is shown.
    FloatingPanelWindow(QGroupBox* panel, QWidget* owner, const QRect& screenRect);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* panel_;
};
