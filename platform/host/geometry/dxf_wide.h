#pragma once
// Wide 2-D polylines (LWPOLYLINE, POLYLINE): the outline of the band their widths cover,
// to be filled as CAD programs fill it.

#include <vector>

#include "host/geometry/dxf_draw.h"

namespace host::geo::dxf {
// Widths of a polyline's segments: from each vertex's start width to its end width.
struct Widths {
  std::vector<double> start, end;  // one a vertex
  bool Any() const;
};

// WideRings(d, v, bulge, widths, closed, tol) -> the rings of the band about the polyline
// through v (bulged as VertexPoints draws it): one ring for an open polyline, the outer and
// inner one for a closed polyline. Corners are mitred, the mitre cut at four half widths.
std::vector<std::vector<Vec3>> WideRings(Drawing& d, const std::vector<Vec3>& v, const std::vector<double>& bulge,
                                         const Widths& widths, bool closed, double tol);
}  // namespace host::geo::dxf
