#pragma once
// Splines of DXF files as points: NURBS of any degree from control points, knots and
// weights, and curves through fit points when a spline has no control points.

#include <optional>
#include <vector>

#include "host/geometry/dxf_geom.h"

namespace host::geo::dxf {
// NurbsPoints -> false when the knots were not usable (not ctrl.size() + degree + 1 of
// them in order, or a curve of no extent); the curve is then drawn on clamped uniform
// ones. The curve of degree over ctrl (weights empty or one per point), its start point
// included, chords within tol of it. Nothing for fewer than two points or a degree below 1.
bool NurbsPoints(int degree, std::vector<double> knots, const std::vector<Vec3>& ctrl,
                 const std::vector<double>& weights, double tol, std::vector<Vec3>& pts);
// FitPoints: the cubic through fit (parameters by chord length), leaving in the
// direction of startTangent and arriving in that of endTangent when given (else with no
// bending at that end).
void FitPoints(const std::vector<Vec3>& fit, std::optional<Vec3> startTangent, std::optional<Vec3> endTangent,
               double tol, std::vector<Vec3>& pts);
}  // namespace host::geo::dxf
