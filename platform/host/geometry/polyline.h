#pragma once
// A polyline as the geometry code passes it around: points in order, and whether the
// last point joins back to the first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "seam/host_geom.h"

namespace host::geo {
struct Polyline {
  std::vector<Pt2d> pts;
  bool bClosed = false;
  // Nonzero nFill: a closed ring of fill number nFill, marked as hatch lines; the rings of
  // one fill lie next to each other and make one region (a ring inside another is a hole).
  // bEdge says whether the fill's outline is marked as well (false where the same outline
  // is drawn as a line already). In this order the struct takes 32 bytes.
  bool bEdge = true;
  uint32_t nFill = 0;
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
