#pragma once
// A polyline as the geometry code passes it around: points in order, and whether the
// last point joins back to the first.

#include <vector>

#include "plugin/host_geom.h"

namespace host::geo {
struct Polyline {
  std::vector<Pt2d> pts;
  bool bClosed = false;
};

// A closed ring of a region: its vertices, without repeating the first at the end.
using Ring = std::vector<Pt2d>;
}  // namespace host::geo
