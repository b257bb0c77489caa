#pragma once
// A kept picture of the plot with the objective painted over it. The kept picture changes only
// when the problem or the view does; moving the objective line or curve composes again from
// it and never changes it, so nothing has to be erased.

#include "plot_renderer.h"

#include <QImage>

#include <optional>

class OverlaidPicture {
  public:
    /// `kept` with DrawObjectiveOverlay on top; `kept` itself when there is no objective.
    /// Composed again only when `kept` or the objective changed since the last call.
    const QImage& Of(const QImage& kept, const PlotView& view, const PlotOverlay& overlay,
                     int precisionFactor);

  private:
    QImage composed_;
    qint64 keptKey_ = 0;
    std::optional<ObjectiveLineOverlay> line_;
    std::optional<ObjectiveCurveOverlay> curve_;
};
