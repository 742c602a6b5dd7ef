#pragma once
// Bezier curves of glyph outlines as polylines.

#include <vector>

#include "seam/host_geom.h"

namespace host::geo {
// FlattenQuad / FlattenCubic: append the points of the curve from p0 (not appended) to its
// end point (appended), so that no chord strays more than tol from the curve. The points
// are taken by value, so one of them may be an element of out.
void FlattenQuad(Pt2d p0, Pt2d c, Pt2d p1, double tol, std::vector<Pt2d>& out);
void FlattenCubic(Pt2d p0, Pt2d c0, Pt2d c1, Pt2d p1, double tol,
                  std::vector<Pt2d>& out);
}  // namespace host::geo
