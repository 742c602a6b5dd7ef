// Drawers of the simple entity kinds: lines, points, circles, arcs, ellipses, light-weight
// polylines, the four-point fills (SOLID, TRACE) and outlines (3DFACE).
#include <cmath>
#include <numbers>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_wide.h"
#include "seam/host_geom.h"

namespace host::geo::dxf {
namespace {
}  // namespace

bool Refused(Drawing& d, const Entity& e) {
  d.Refuse("a " + std::string(e.Type()) + " with a value that is not a number");
  return false;
}

Affine Ocs(const Entity& e, const Place& place, bool& ok) { return Affine::Ocs(e.Extrusion(ok)).Then(place.m); }

bool DrawLine(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Vec3 a = e.Point(10, ok), b = e.Point(11, ok);
  if (!ok) return Refused(d, e);
  d.Line(place.m, {a, b}, false);
  return true;
}

bool DrawPoint(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Vec3 p = e.Point(10, ok);
  if (!ok) return Refused(d, e);
  d.Dot(place.m, p);
  return true;
}

bool DrawCircle(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Vec3 c = e.Point(10, ok);
  const double r = e.Num(40, 0, ok);
  const Affine m = Ocs(e, place, ok);
  if (!ok) return Refused(d, e);
  if (!(r > 0)) {
    d.SkipAs(std::string(e.Type()) + " of no positive radius");
    return false;
  }
  std::vector<Vec3> pts;
  ArcPoints(c.x, c.y, r, 0, 2 * std::numbers::pi, d.Tolerance(m), c.z, pts);
  pts.pop_back();
  d.Line(m, pts, true);
  return true;
}

bool DrawArc(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Vec3 c = e.Point(10, ok);
  const double r = e.Num(40, 0, ok), a0 = e.Num(50, 0, ok), a1 = e.Num(51, 360, ok);
  const Affine m = Ocs(e, place, ok);
  if (!ok) return Refused(d, e);
  if (!(r > 0)) {
    d.SkipAs(std::string(e.Type()) + " of no positive radius");
    return false;
  }
  double sweep = std::fmod(a1 - a0, 360.0);
  if (sweep <= 0) sweep += 360.0;
  std::vector<Vec3> pts;
  ArcPoints(c.x, c.y, r, std::fmod(a0, 360.0) * kDegree, sweep * kDegree, d.Tolerance(m), c.z, pts);
  d.Line(m, pts, false);
  return true;
}

// An ELLIPSE lies in world coordinates: centre, the end of its major axis from the
// centre, the ratio of the minor axis to it, and the parameters where it starts and ends.
bool DrawEllipse(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Vec3 c = e.Point(10, ok), major = e.Point(11, ok), n = e.Extrusion(ok);
  const double ratio = e.Num(40, 1, ok);
  double t0 = e.Num(41, 0, ok), t1 = e.Num(42, 2 * std::numbers::pi, ok);
  if (!ok) return Refused(d, e);
  const double nl = n.Length();
  if (!(major.Length() > 0) || !(ratio > 0) || !(nl > 0)) {
    d.SkipAs("ELLIPSE of no size");
    return false;
  }
  const Vec3 minor = (n * (1 / nl)).Cross(major) * ratio;
  if (std::fabs(t1 - t0) > 4 * std::numbers::pi) t1 = t0 + 2 * std::numbers::pi;
  while (t1 <= t0) t1 += 2 * std::numbers::pi;
  const bool full = t1 - t0 >= 2 * std::numbers::pi - 1e-9;
  std::vector<Vec3> pts;
  EllipsePoints(c, major, minor, t0, full ? t0 + 2 * std::numbers::pi : t1, d.Tolerance(place.m), pts);
  if (full) pts.pop_back();
  d.Line(place.m, pts, full);
  return true;
}

bool DrawLwPolyline(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const double z = e.Num(38, 0, ok);
  const bool closed = (e.Int(70, 0, ok) & 1) != 0;
  const Affine m = Ocs(e, place, ok);
  const double width = e.Num(43, 0, ok);
  std::vector<Vec3> v;
  std::vector<double> bulge;
  Widths widths;
  const Tokens& t = e.T();
  for (size_t i = e.Begin() + 1; i < e.End() && ok; ++i) {
    const int code = t.Code(i);
    if (code == 10) {
      if (!d.Room(v.size())) return true;
      v.push_back({t.Num(i, ok), 0, z});
      bulge.push_back(0);
      widths.start.push_back(width);
      widths.end.push_back(width);
    } else if (code == 20 && !v.empty()) {
      v.back().y = t.Num(i, ok);
    } else if (code == 42 && !bulge.empty()) {
      bulge.back() = t.Num(i, ok);
    } else if ((code == 40 || code == 41) && !v.empty()) {
      (code == 40 ? widths.start : widths.end).back() = t.Num(i, ok);
    }
  }
  if (!ok) return Refused(d, e);
  if (v.empty()) return false;
  if (d.bStyles && v.size() > 1 && widths.Any()) {
    d.Fill(m, WideRings(d, v, bulge, widths, closed, d.Tolerance(m)));
    return true;
  }
  std::vector<Vec3> pts;
  VertexPoints(d, v, bulge, closed, d.Tolerance(m), pts);
  if (pts.size() == 1) pts.push_back(pts[0]);  // a polyline of one vertex is a dot
  d.Line(m, pts, closed && v.size() > 1);
  return true;
}

// SOLID and TRACE: four corners in object coordinates, filled in the order 1, 2, 4, 3 (a
// triangle when the last two are one).
bool DrawSolid(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Vec3 p1 = e.Point(10, ok), p2 = e.Point(11, ok), p3 = e.Point(12, ok);
  const Vec3 p4 = e.Point(13, ok, p3);
  const Affine m = Ocs(e, place, ok);
  if (!ok) return Refused(d, e);
  std::vector<Vec3> pts{p1, p2, p4};
  if (!(p3.x == p4.x && p3.y == p4.y && p3.z == p4.z)) pts.push_back(p3);
  d.Fill(m, {pts});
  return true;
}

// 3DFACE: corners in world coordinates, in order; bits 1, 2, 4, 8 of its flags hide the
// edges that start at the first, second, third and fourth corner.
bool Draw3dFace(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Vec3 p1 = e.Point(10, ok), p2 = e.Point(11, ok), p3 = e.Point(12, ok);
  const Vec3 p4 = e.Point(13, ok, p3);
  const int hidden = e.Int(70, 0, ok);
  if (!ok) return Refused(d, e);
  std::vector<Vec3> corners{p1, p2, p3};
  const bool quad = !(p3.x == p4.x && p3.y == p4.y && p3.z == p4.z);
  if (quad) corners.push_back(p4);
  const size_t n = corners.size();
  int hide = hidden & 15;
  if (!quad) hide = (hide & 3) | ((hide & 8) ? 4 : 0);  // a triangle closes by the edge from p4 (= p3)
  if (hide == 0) {
    d.Line(place.m, corners, true);
    return true;
  }
  if (hide == (1 << n) - 1) {
    d.SkipAs("3DFACE with every edge hidden");
    return false;
  }
  // Runs of visible edges, starting after a hidden one.
  size_t start = 0;
  while (!(hide & (1 << start))) ++start;
  std::vector<Vec3> run;
  for (size_t k = 1; k <= n; ++k) {
    const size_t i = (start + k) % n;
    if (hide & (1 << i)) {
      if (run.size() > 1) d.Line(place.m, run, false);
      run.clear();
    } else {
      if (run.empty()) run.push_back(corners[i]);
      run.push_back(corners[(i + 1) % n]);
    }
  }
  if (run.size() > 1) d.Line(place.m, run, false);
  return true;
}
}  // namespace host::geo::dxf
