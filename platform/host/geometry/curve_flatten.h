#pragma once
// Bezier curves of glyph outlines as polylines.

#include <vector>

#include "plugin/host_geom.h"

namespace host::geo {
// FlattenQuad / FlattenCubic: append the points of the curve from p0 (not appended) to its
// end point (appended), so that no chord strays more than tol from the curve.
void FlattenQuad(const Pt2d& p0, const Pt2d& c, const Pt2d& p1, double tol, std::vector<Pt2d>& out);
void FlattenCubic(const Pt2d& p0, const Pt2d& c0, const Pt2d& c1, const Pt2d& p1, double tol,
                  std::vector<Pt2d>& out);
}  // namespace host::geo
