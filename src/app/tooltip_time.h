#pragma once
// How long a tooltip stays up is one application-wide setting (Workspace::TooltipDisplayMs):
// five seconds from start-up, changed only by the hover read-outs. Qt keeps a display time
// per widget, so the widget whose tooltip is about to show is given the current one.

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
