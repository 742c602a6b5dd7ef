#pragma once
// Small shapes and looks into entity trees for the geometry tests.

#include <vector>

#include "host/geometry/polyline.h"
#include "seam/host_entity.h"

namespace geotest {
inline host::geo::Ring Rect(double x0, double y0, double x1, double y1) {
  return {Pt2d(x0, y0), Pt2d(x1, y0), Pt2d(x1, y1), Pt2d(x0, y1)};
}

// A closed curve through the ring's points.
inline CEntCurve2d* ClosedCurve(const host::geo::Ring& ring) {
  std::vector<Pt2d> pts = ring;
  pts.push_back(ring.front());
  return new CEntCurve2d(std::move(pts));
}

// The curves among the direct children of e, with or without the hatch-line flag.
inline std::vector<const CEntCurve2d*> Curves(const CEntity* e, bool hatchLines) {
  std::vector<const CEntCurve2d*> out;
  for (const CEntity* c = e->GetFirstChild(); c; c = c->GetNextSibling()) {
    const auto* curve = dynamic_cast<const CEntCurve2d*>(c);
    if (curve && ((c->GetFlags() & ENT_FLAG_HATCHLINE) != 0) == hatchLines) out.push_back(curve);
  }
  return out;
}
}  // namespace geotest
