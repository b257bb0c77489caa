/*
 * Keeps one composed picture and reuses it while the kept image's cache key, the objective line
 * and the curve all match those it was painted with.
 */
#include "overlaid_picture.h"

#include <QPainter>

const QImage& OverlaidPicture::Of(const QImage& kept, const PlotView& view,
                                  const PlotOverlay& overlay, int precisionFactor) {
    if (!overlay.objective && !overlay.curve)
        return kept;
    // The key changes whenever the kept picture is drawn into.
    const qint64 key = kept.cacheKey();
    // The view and precisionFactor are not compared, so a change in either shows only once the
    // kept picture is redrawn.
    if (composed_.isNull() || key != keptKey_ || overlay.objective != line_ ||
        overlay.curve != curve_) {
        composed_ = kept.copy();
        QPainter painter(&composed_);
        DrawObjectiveOverlay(painter, view, overlay, precisionFactor);
        keptKey_ = key;
        line_ = overlay.objective;
        curve_ = overlay.curve;
    }
    return composed_;
}
