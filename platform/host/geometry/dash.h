#pragma once
// A line type's dashes along a path: the pattern's lengths are alternately drawn and left
// out, the first drawn; a drawn length of 0 is a dot (a piece of two equal points).

#include <cstddef>
#include <vector>

#include "host/geometry/polyline.h"

namespace host::geo {
// A path past this many repeats of its pattern is drawn solid: the dashes would be finer
// than anything a laser marks, and without a bound a hostile file could ask for any number.
constexpr double kMaxDashRepeats = 100'000;

struct DashPattern {
  std::vector<double> lengths;  // drawn, left out, drawn, ... (at least two, none negative)
  // Adaptive: each segment of the path holds a whole number of repeats, the pattern
  // stretched to fit, so that every segment starts and ends drawn.
  bool bAdaptive = false;
  double Period() const;
};

// DashPattern of alternating lengths that may carry their kind in their sign instead (as a
// DXF line type does: + drawn, - left out, 0 a dot): the lengths are given out in the
// alternating form, a missing drawn or left-out length put in as 0. Empty for a pattern
// without a left-out length (a solid line).
DashPattern SignedPattern(const std::vector<double>& signedLengths);

// Dash(pts, pattern, phase, out) -> false when the path is drawn solid (no pattern, a
// pattern of no length or past kMaxDashRepeats repeats); else the drawn pieces are added to
// out. phase is how far into the pattern the path starts, and is left where it ends, so a
// pattern goes on along the next path.
bool Dash(const std::vector<Pt2d>& pts, const DashPattern& pattern, double& phase, std::vector<Polyline>& out);
}  // namespace host::geo
