#pragma once
// The clipped region of `ClipRegion` in n log n and machine integers: the half-planes and the
// box sorted by the angle of their normals and intersected with a deque, every product in
// 128-bit integers on the rows' primitive forms. The result is exact, not an estimate: every
// number used fits by the size check made first.
//
// It answers only where it can prove the polygon it found is the region - each edge leaves its
// corner forward, every half-plane holds at the corner extreme in its normal's direction - and
// the region has at least three corners, one of them off the box. Everything else (an empty
// region, a point, a segment, a strip, rows too large for the size check) gives nothing, and
// the caller clips with `ClipRegion`.

#include "optimise/exact_geometry.h"

#include <optional>
#include <span>

std::optional<ClippedRegion> ClipRegionFast(std::span<const HalfPlane> halfPlanes);

/// The region of the half-planes: `ClipRegionFast`'s where it answers, else `ClipRegion`'s.
ClippedRegion ClipRegionOnce(std::span<const HalfPlane> halfPlanes);
