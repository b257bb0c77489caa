#pragma once
// The mapping between world units and pixels of the plot. Every conversion of the program
// goes through these functions.

#include "model/number_format.h"

/// Where the plot's world origin lies and how large a world unit is.
struct View {
    int originX = 0;            ///< pixels
    int originY = 0;            ///< pixels
    double pixelsPerUnit = 50;  ///< pixels per world unit
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// Origin-relative pixel offset of a world point, y upward: (Round(x·P), Round(y·P)).
inline PixelPoint WorldToOffset(const View& view, double x, double y) {
    return {RoundToInt(x * view.pixelsPerUnit), RoundToInt(y * view.pixelsPerUnit)};
}

/// Absolute pixel of an origin-relative offset (y upward).
inline PixelPoint OffsetToPixel(const View& view, PixelPoint offset) {
    return {view.originX + offset.x, view.originY - offset.y};
}

/// Absolute pixel of a world point: (OriginX + Round(x·P), OriginY − Round(y·P)).
inline PixelPoint WorldToPixel(const View& view, double x, double y) {
    return OffsetToPixel(view, WorldToOffset(view, x, y));
}

/// Pixel nearest to a world point, rounding the absolute position (x·P + OriginX) as a
/// whole; differs from WorldToPixel only at exact halves. The shading lattice uses it.
inline PixelPoint WorldToNearestPixel(const View& view, double x, double y) {
    return {RoundToInt(x * view.pixelsPerUnit + view.originX),
            RoundToInt(view.originY - y * view.pixelsPerUnit)};
}

inline double PixelToWorldX(const View& view, double px) {
    return (px - view.originX) / view.pixelsPerUnit;
}

inline double PixelToWorldY(const View& view, double py) {
    return (view.originY - py) / view.pixelsPerUnit;
}

/// The origin handle sits below and left of the origin: a tenth of a world unit away above
/// kOriginHandleGapScale pixels per unit, a fixed kSmallOriginHandleGap pixels at or below it.
/// The two functions below are the two directions of that one placement.
inline constexpr double kOriginHandleGapScale = 30;
inline constexpr int kSmallOriginHandleGap = 3;

/// Top-left pixel of an origin handle `handleWidth` pixels wide for the view's origin.
inline PixelPoint OriginHandleTopLeft(const View& view, int handleWidth) {
    if (view.pixelsPerUnit > kOriginHandleGapScale)
        return {RoundToInt(view.originX - handleWidth - view.pixelsPerUnit / 10),
                RoundToInt(view.originY + view.pixelsPerUnit / 10)};
    return {view.originX - handleWidth - kSmallOriginHandleGap,
            view.originY + kSmallOriginHandleGap};
}

/// The origin, in pixels, that a handle with this top-left pixel stands for at this scale.
inline PixelPoint OriginOfHandle(PixelPoint handleTopLeft, double pixelsPerUnit,
                                 int handleWidth) {
    if (pixelsPerUnit > kOriginHandleGapScale)
        return {RoundToInt(handleTopLeft.x + handleWidth + pixelsPerUnit / 10),
                RoundToInt(handleTopLeft.y - pixelsPerUnit / 10)};
    return {handleTopLeft.x + handleWidth + kSmallOriginHandleGap,
            handleTopLeft.y - kSmallOriginHandleGap};
}
