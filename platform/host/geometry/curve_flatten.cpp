#include "host/geometry/curve_flatten.h"

#include <algorithm>
#include <cmath>

namespace host::geo {
namespace {
constexpr int kMaxSteps = 64;

// Steps for a curve whose second differences reach dd: the chord error of n equal steps is
// at most dd / (8 n^2) for a quadratic (dd = |p0 - 2c + p1|), likewise for a cubic.
int Steps(double dd, double tol) {
  if (!(tol > 0) || !std::isfinite(dd)) return 1;
  const double n = std::ceil(std::sqrt(dd / (8 * tol)));
  return std::clamp(static_cast<int>(std::min(n, double{kMaxSteps})), 1, kMaxSteps);
}

double Len(const Pt2d& p) { return std::hypot(p.x, p.y); }
}  // namespace

void FlattenQuad(Pt2d p0, Pt2d c, Pt2d p1, double tol, std::vector<Pt2d>& out) {
  const int n = Steps(2 * Len(p0 - c * 2 + p1), tol);
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    out.push_back(p0 * (u * u) + c * (2 * u * t) + p1 * (t * t));
  }
  out.push_back(p1);
}

void FlattenCubic(Pt2d p0, Pt2d c0, Pt2d c1, Pt2d p1, double tol,
                  std::vector<Pt2d>& out) {
  const double dd = 6 * std::max(Len(p0 - c0 * 2 + c1), Len(c0 - c1 * 2 + p1));
  const int n = Steps(dd, tol);
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    out.push_back(p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) +
                  p1 * (t * t * t));
  }
  out.push_back(p1);
}
}  // namespace host::geo
