#pragma once
// Adding a point to a box, inline for the loops over a curve's points.

#include <cmath>

#include "seam/host_entity.h"

namespace host {
// AddToBox(box, p): Box2d::Add(p). A point that is not finite leaves the box as it was.
inline void AddToBox(Box2d& box, const Pt2d& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  if (box.bEmpty) {
    box.x0 = box.x1 = p.x;
    box.y0 = box.y1 = p.y;
    box.bEmpty = false;
    return;
  }
  // Both sides are finite here, where fmin and fmax are these comparisons (an equal pair,
  // 0 and -0, gives the point's), without a call into the maths library for each point.
  box.x0 = box.x0 < p.x ? box.x0 : p.x;
  box.x1 = box.x1 > p.x ? box.x1 : p.x;
  box.y0 = box.y0 < p.y ? box.y0 : p.y;
  box.y1 = box.y1 > p.y ? box.y1 : p.y;
}
}  // namespace host
