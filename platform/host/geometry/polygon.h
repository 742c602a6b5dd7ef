#pragma once
// Regions bounded by closed rings, filled by the even-odd rule, and their inward offset.

#include <vector>

#include "host/geometry/polyline.h"

namespace host::geo {
// SignedArea(ring) -> positive when the ring runs counter-clockwise (y up).
double SignedArea(const Ring& ring);
// CleanRings(rings) -> the rings without repeated or non-finite points; rings with fewer
// than 3 points or no area are dropped.
std::vector<Ring> CleanRings(const std::vector<Ring>& rings);

// OffsetInward(rings, t) -> the rings bounding the points of the region that lie at least
// t inside its boundary (t > 0): straight edges move in by t, corners that point into the
// region become arcs, parts thinner than 2t vanish, and a part may split in two. Empty
// when nothing is left. The rings are given clean (CleanRings).
std::vector<Ring> OffsetInward(const std::vector<Ring>& rings, double t);
}  // namespace host::geo
