/*
 * Turns a polyline with widths into closed outlines of the band it covers. WideRings flattens the
 * segments to points, each with its own half width, and Side then shifts those points to the left
 * and to the right. A closed path keeps the two sides as separate rings; an open path joins them
 * into one.
 */
#include "host/geometry/dxf_wide.h"

#include <algorithm>
#include <cmath>

namespace host::geo::dxf {
namespace {
constexpr double kMaxMitre = 4;  // half widths

// Turns the direction from a to b a quarter left: (0,0) to (2,0) gives (0,1). Coincident points
// give a zero vector.
Vec3 Normal(const Vec3& a, const Vec3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  return len > 0 ? Vec3{-dy / len, dx / len, 0} : Vec3{};
}

// The offsets of each point to the left of the path (negative half widths: to the right).
std::vector<Vec3> Side(const std::vector<Vec3>& p, const std::vector<double>& hw, bool closed, double sign) {
  const size_t n = p.size();
  std::vector<Vec3> out;
  for (size_t i = 0; i < n; ++i) {
    const bool first = i == 0 && !closed, last = i + 1 == n && !closed;
    const Vec3 n0 = first ? Normal(p[0], p[1]) : Normal(p[(i + n - 1) % n], p[i]);
    const Vec3 n1 = last ? n0 : Normal(p[i], p[(i + 1) % n]);
    Vec3 mitre = n0 + n1;
    const double len = mitre.Length();
    // Where the path doubles back the two normals cancel, so n0 stands in for the mitre.
    mitre = len > 1e-12 ? mitre * (1 / len) : n0;
    // At a right-angled corner the cosine is 0.707, which moves the point 1.41 half widths.
    const double cos = std::max(mitre.Dot(n0), 1 / kMaxMitre);
    out.push_back(p[i] + mitre * (sign * hw[i] / cos));
  }
  return out;
}
}  // namespace

bool Widths::Any() const {
  return std::any_of(start.begin(), start.end(), [](double w) { return w > 0; }) ||
         std::any_of(end.begin(), end.end(), [](double w) { return w > 0; });
}

std::vector<std::vector<Vec3>> WideRings(Drawing& d, const std::vector<Vec3>& v, const std::vector<double>& bulge,
                                         const Widths& widths, bool closed, double tol) {
  std::vector<Vec3> pts;
  std::vector<double> hw;
  const size_t segments = closed ? v.size() : v.size() - 1;
  for (size_t i = 0; i < segments && d.Room(pts.size()); ++i) {
    std::vector<Vec3> seg{v[i]};
    BulgePoints(v[i], v[(i + 1) % v.size()], bulge[i], tol, seg);
    const double w0 = std::fabs(widths.start[i]) / 2, w1 = std::fabs(widths.end[i]) / 2;
    // A segment leaves its end point to the next one's start, except at the end of an open path.
    const size_t last = i + 1 == segments && !closed ? seg.size() : seg.size() - 1;
    for (size_t k = 0; k < last; ++k) {
      if (!pts.empty() && (seg[k] - pts.back()).Length() == 0) continue;
      pts.push_back(seg[k]);
      // The width grows by point number: from 1 to 3 over five points, the middle one gets 2.
      hw.push_back(w0 + (w1 - w0) * double(k) / double(seg.size() - 1));
    }
  }
  if (pts.size() < 2) return {};
  if (closed && (pts.front() - pts.back()).Length() == 0) {
    pts.pop_back();
    hw.pop_back();
  }
  std::vector<Vec3> left = Side(pts, hw, closed, 1), right = Side(pts, hw, closed, -1);
  if (closed) return {left, right};
  // The right side is added backwards so that the ring runs round the band without crossing
  // itself.
  left.insert(left.end(), right.rbegin(), right.rend());
  return {left};
}
}  // namespace host::geo::dxf
