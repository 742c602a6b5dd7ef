#pragma once
// Hatch lines made lately, kept for a region and plan that come again: a job hatches the
// same text outline at every place it is marked.

#include <vector>

#include "host/geometry/hatch_fill.h"

namespace host::geo {
// CachedHatchRegion(rings, plan) -> HatchRegion(rings, plan): the lines made for a region
// and plan equal to these, bit for bit, when they are among the last few hatched.
std::vector<Polyline> CachedHatchRegion(const std::vector<Ring>& rings, const HatchPlan& plan);
}  // namespace host::geo
