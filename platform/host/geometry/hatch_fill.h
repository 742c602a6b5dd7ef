#pragma once
// Hatch lines over a region (closed rings, even-odd), as the host's hatch groups make them.

#include <cstddef>
#include <vector>

#include "host/geometry/polyline.h"

namespace host::geo {
enum class HatchKind {
  OneWay,      // parallel lines, all drawn in the same direction
  BackForth,   // parallel lines, alternately drawn one way and back
  Rings,       // the outline offset inwards again and again
  Continuous,  // back-and-forth lines joined at their ends into paths
};

struct HatchPlan {
  HatchKind kind = HatchKind::OneWay;
  double dLineDist = 1.0;   // distance between lines (and between rings)
  double dAngle = 0.0;      // direction of the lines, degrees counter-clockwise from +x
  double dEdgeDist = 0.0;   // lines keep this far inside the outline
  bool bFollowEdge = false; // the outline, moved in by the edge distance, is traced once
  // Lines only (one way, back and forth, continuous): the rows pass through anchor rather
  // than starting one distance above the region's lowest point (a DXF pattern line's base).
  bool bAnchored = false;
  Pt2d anchor;
};

// Hatch kind of the bits of m_nHatchAttrib: 0x10 rings, else 0x08 with 0x04 continuous,
// 0x08 alone back and forth, else one way. 0x02 traces the edge once.
HatchPlan HatchPlanOf(int attrib, double lineDist, double angle, double edgeDist);

// HatchRegion(rings, plan) -> the hatch lines of the region.
//
// In the frame turned by the angle, the lines run along x at whole multiples of the line
// distance above the lowest point of the region (moved in by the edge distance): the first
// line lies one distance inside, and a line that would lie on the far edge is left out, as
// it would only retrace the outline. So a 10 x 10 square at distance 1 gets 9 lines.
// Rings lie at the edge distance plus 1, 2, 3 ... line distances inside the outline.
//
// Nothing is made for a line distance that is not a positive finite number, or when the
// region would need more than kMaxHatchRows lines or rings, more than kMaxHatchSpans line
// pieces, or rings whose count times the outline's edges passes kMaxRingWork.
constexpr double kMaxHatchRows = 1e6;
constexpr size_t kMaxHatchSpans = 1'000'000;
constexpr double kMaxRingWork = 1e6;
std::vector<Polyline> HatchRegion(const std::vector<Ring>& rings, const HatchPlan& plan);
// HatchTooFine(rings, plan) -> true when HatchRegion refuses the region's lines or rings
// for their number (kMaxHatchRows, kMaxRingWork): a hatch the region should have, left out.
bool HatchTooFine(const std::vector<Ring>& rings, const HatchPlan& plan);
}  // namespace host::geo
