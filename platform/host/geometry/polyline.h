#pragma once
// A polyline as the geometry code passes it around: points in order, and whether the
// last point joins back to the first.

#include <cstddef>
#include <vector>

#include "seam/host_geom.h"

namespace host::geo {
struct Polyline {
  std::vector<Pt2d> pts;
  bool bClosed = false;
};

// A closed ring of a region: its vertices, without repeating the first at the end.
using Ring = std::vector<Pt2d>;

// PointCount(lines) -> the points of all of lines.
inline size_t PointCount(const std::vector<Polyline>& lines) {
  size_t n = 0;
  for (const Polyline& line : lines) n += line.pts.size();
  return n;
}
}  // namespace host::geo
