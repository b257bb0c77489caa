#pragma once
// How long a tooltip stays up: a control's hint five seconds (kHintDisplayMs), the plot's
// read-outs the time the hover read-outs last set (Workspace::TooltipDisplayMs). Qt keeps a
// display time per widget, so the widget whose tooltip is about to show is given its time.

#include <QObject>

struct Workspace;

class TooltipTime : public QObject {
  public:
    /// Watches every tooltip request of the application while it lives.
    TooltipTime(Workspace& ws, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Workspace& ws_;
};
