#include "host/geometry/hpgl_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/geometry/curve_flatten.h"
#include "host/geometry/hpgl_plotter.h"
#include "seam/host_geom.h"

namespace host::geo {
namespace {
constexpr double kMinTolerance = 0.001 / kPlotterUnit;  // plotter units
constexpr double kTolerancePerSize = 1e-5;
constexpr int kMaxSteps = 1024;

// How far a chord may stray from its curve, in plotter units: 0.001 mm, or a 100,000th of
// the plot's size (the diagonal of P1..P2) where that is more.
double Tolerance(const HpglPlotter& plotter) {
  const Pt2d span = plotter.P2() - plotter.P1();
  const double size = std::hypot(span.x, span.y);
  return std::isfinite(size) ? std::max(kMinTolerance, size * kTolerancePerSize) : kMinTolerance;
}

// Points of the arc about c from p, turning by sweep radians (counter-clockwise when
// positive), without p itself; in current units, chords measured in plotter units.
std::vector<Pt2d> Arc(const HpglPlotter& plotter, Pt2d c, Pt2d p, double sweep) {
  const double r = std::hypot(p.x - c.x, p.y - c.y) * plotter.ScaleX(), tol = Tolerance(plotter);
  int steps = 1;
  if (r > tol) {
    const double n = std::fabs(sweep) / (2 * std::acos(1 - tol / r));
    steps = std::isfinite(n) ? static_cast<int>(std::clamp(std::ceil(n), 1.0, double{kMaxSteps})) : 1;
  }
  std::vector<Pt2d> pts;
  const double a0 = std::atan2(p.y - c.y, p.x - c.x), ru = std::hypot(p.x - c.x, p.y - c.y);
  for (int i = 1; i <= steps; ++i) {
    const double a = a0 + sweep * i / steps;
    pts.push_back(Pt2d(c.x + ru * std::cos(a), c.y + ru * std::sin(a)));
  }
  return pts;
}

std::vector<Pt2d> ToPlotter(const HpglPlotter& plotter, const std::vector<Pt2d>& user) {
  std::vector<Pt2d> out;
  out.reserve(user.size());
  for (const Pt2d& u : user) out.push_back(plotter.ToPlotter(u));
  return out;
}

// The pen follows the points (in current units) and draws when it is down.
int Follow(HpglPlotter& plotter, const std::vector<Pt2d>& user) {
  for (const Pt2d& u : user) plotter.MoveTo(plotter.ToPlotter(u));
  return plotter.PenDown() && !user.empty() ? 1 : 0;
}

// The circle through a, b and e, or false when they lie on one line.
bool Circle(Pt2d a, Pt2d b, Pt2d e, Pt2d& c) {
  const double d = 2 * (a.x * (b.y - e.y) + b.x * (e.y - a.y) + e.x * (a.y - b.y));
  if (!(std::fabs(d) > 1e-12)) return false;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, e2 = e.x * e.x + e.y * e.y;
  c = Pt2d((a2 * (b.y - e.y) + b2 * (e.y - a.y) + e2 * (a.y - b.y)) / d,
           (a2 * (e.x - b.x) + b2 * (a.x - e.x) + e2 * (b.x - a.x)) / d);
  return std::isfinite(c.x) && std::isfinite(c.y);
}

// AT and RT: from the pen through b to e.
int ThreePointArc(HpglPlotter& plotter, Pt2d a, Pt2d b, Pt2d e) {
  Pt2d c;
  if (!Circle(a, b, e, c)) return Follow(plotter, {e});
  const double ta = std::atan2(a.y - c.y, a.x - c.x);
  auto turn = [&](Pt2d p) {  // counter-clockwise angle from a to p, in [0, 2 pi)
    double t = std::atan2(p.y - c.y, p.x - c.x) - ta;
    while (t < 0) t += 2 * std::numbers::pi;
    return t;
  };
  const double tb = turn(b), te = turn(e);
  const double sweep = tb < te ? te : te - 2 * std::numbers::pi;
  std::vector<Pt2d> pts = Arc(plotter, c, a, sweep);
  if (!pts.empty()) pts.back() = e;
  return Follow(plotter, pts);
}

int Bezier(HpglPlotter& plotter, const std::vector<double>& v, bool relative) {
  int drawn = 0;
  for (size_t i = 0; i + 6 <= v.size(); i += 6) {
    const Pt2d p0 = plotter.ToUser(plotter.Pos());
    const Pt2d base = relative ? p0 : Pt2d();
    std::vector<Pt2d> pts;
    FlattenCubic(plotter.Pos(), plotter.ToPlotter(base + Pt2d(v[i], v[i + 1])),
                 plotter.ToPlotter(base + Pt2d(v[i + 2], v[i + 3])),
                 plotter.ToPlotter(base + Pt2d(v[i + 4], v[i + 5])), Tolerance(plotter), pts);
    for (const Pt2d& p : pts) plotter.MoveTo(p);
    drawn = plotter.PenDown() ? 1 : drawn;
  }
  return drawn;
}

// EW and WG: from the pen (the centre) out to radius r at angle start, along the arc by
// sweep, and back; a whole turn is a circle alone. WG fills it.
int Wedge(HpglPlotter& plotter, const std::vector<double>& v, bool fill) {
  if (v.size() < 3) return 0;
  const Pt2d c = plotter.ToUser(plotter.Pos());
  const double r = v[0], start = v[1] * kDegree, sweep = std::clamp(v[2], -360.0, 360.0) * kDegree;
  const Pt2d p(c.x + r * std::cos(start), c.y + r * std::sin(start));
  std::vector<Pt2d> pts = {p};
  const std::vector<Pt2d> arc = Arc(plotter, c, p, sweep);
  pts.insert(pts.end(), arc.begin(), arc.end());
  if (std::fabs(v[2]) < 360) pts.insert(pts.begin(), c);
  plotter.Path(ToPlotter(plotter, pts), true, fill);
  return 1;
}

int Rectangle(HpglPlotter& plotter, Pt2d corner, bool fill) {
  const Pt2d a = plotter.ToUser(plotter.Pos());
  plotter.Path(ToPlotter(plotter, {a, Pt2d(corner.x, a.y), corner, Pt2d(a.x, corner.y)}), true, fill);
  return 1;
}
}  // namespace

int DrawShape(std::string_view name, const std::vector<double>& v, HpglPlotter& plotter) {
  const Pt2d pos = plotter.ToUser(plotter.Pos());
  const bool relative = name[1] == 'R';
  if (name == "AA" || name == "AR") {
    if (v.size() < 3) return 0;
    const Pt2d c = relative ? pos + Pt2d(v[0], v[1]) : Pt2d(v[0], v[1]);
    return Follow(plotter, Arc(plotter, c, pos, std::clamp(v[2], -3600.0, 3600.0) * kDegree));
  }
  if (name == "AT" || name == "RT") {
    if (v.size() < 4) return 0;
    const Pt2d base = name == "RT" ? pos : Pt2d();
    return ThreePointArc(plotter, pos, base + Pt2d(v[0], v[1]), base + Pt2d(v[2], v[3]));
  }
  if (name == "BZ" || name == "BR") return Bezier(plotter, v, relative);
  if (name == "CI") {
    if (v.empty() || v[0] == 0) return 0;
    const Pt2d start = pos + Pt2d(std::fabs(v[0]), 0);
    std::vector<Pt2d> pts = {start};
    const std::vector<Pt2d> arc = Arc(plotter, pos, start, 2 * std::numbers::pi);
    pts.insert(pts.end(), arc.begin(), arc.end());
    plotter.Path(ToPlotter(plotter, pts), true);
    return 1;
  }
  if (name == "EA" || name == "RA" || name == "ER" || name == "RR") {
    if (v.size() < 2) return 0;
    const Pt2d corner = relative ? pos + Pt2d(v[0], v[1]) : Pt2d(v[0], v[1]);
    return Rectangle(plotter, corner, name[0] == 'R');
  }
  if (name == "EW" || name == "WG") return Wedge(plotter, v, name == "WG");
  return -1;
}
}  // namespace host::geo
