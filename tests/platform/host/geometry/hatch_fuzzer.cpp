// Any bytes as a hatch over rings: the hatch ends, and its lines stay within reach of
// the rings.
//
// Bytes: attribute, line distance (1..256 tenths), angle (degrees), edge distance
// (tenths), then rings of int8 point pairs, a pair (-128, -128) ending each ring.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "host/geometry/hatch_fill.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const host::geo::HatchPlan plan =
      host::geo::HatchPlanOf(data[0], (data[1] + 1) / 10.0, data[2] * 360.0 / 256, data[3] / 10.0);
  std::vector<host::geo::Ring> rings(1);
  double lo = INFINITY, hi = -INFINITY;
  for (size_t i = 4; i + 1 < size; i += 2) {
    const int x = static_cast<int8_t>(data[i]), y = static_cast<int8_t>(data[i + 1]);
    if (x == -128 && y == -128) {
      rings.emplace_back();
      continue;
    }
    rings.back().push_back(Pt2d(x, y));
    lo = std::fmin(lo, std::fmin(x, y));
    hi = std::fmax(hi, std::fmax(x, y));
  }
  // Every point of a ring lies within this distance of the origin, and so must the lines.
  const double reach = std::sqrt(2.0) * std::fmax(std::fabs(lo), std::fabs(hi)) * (1 + 1e-9) + 1e-9;
  for (const host::geo::Polyline& p : host::geo::HatchRegion(rings, plan))
    for (const Pt2d& q : p.pts)
      if (!(std::hypot(q.x, q.y) <= reach)) std::abort();
  return 0;
}
