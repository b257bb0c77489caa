#pragma once
// Reaches, capacities and times of the plot's interaction, in one place. Pixel reaches are
// in client pixels.

/// Hundredths of a unit within which a dragged objective handle snaps onto a tenth.
inline constexpr int kSnapReachHundredths = 3;

/// A point is hit while the pointer is less than this many pixels from it in x and in y.
inline constexpr int kPointHitReach = 20;
/// A line is hit while the pointer is less than this many pixels above or below it.
inline constexpr int kLineHitReach = 15;
/// The line table serves pointers at most this many pixels beside the column it was built for.
inline constexpr int kLineColumnReach = 5;
/// A vertical line is listed for columns at most this many pixels from it ...
inline constexpr int kVerticalLineReach = 10;
/// ... with one entry every this many pixels down the window, so that every height finds one
/// within kLineHitReach.
inline constexpr int kVerticalLineStep = 10;
/// Entries the line table holds; entries beyond are not stored.
inline constexpr int kLineHoverCapacity = 2551;

/// How long a tooltip stays up: over a point, and over a line or bare plot.
inline constexpr int kPointTooltipMs = 7500;
inline constexpr int kLineTooltipMs = 2500;
