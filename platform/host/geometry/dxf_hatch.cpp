// HATCH: the outlines of its boundary paths (polylines with bulges, or edges: lines,
// arcs, elliptic arcs and splines), each path one closed line in object coordinates.
#include <cmath>
#include <numbers>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_spline.h"
#include "plugin/host_geom.h"

namespace host::geo::dxf {
namespace {
constexpr size_t kMaxCount = 10'000'000;

// The boundary data in the order the format lays it out; a pair out of place stops it.
class Cursor {
 public:
  Cursor(const Tokens& t, size_t begin, size_t end) : m_t(t), m_i(begin), m_end(end) {}
  bool Good() const { return m_bGood; }
  bool NumOk() const { return m_bNumOk; }
  bool AtCode(int code) const { return m_i < m_end && m_t.Code(m_i) == code; }
  double Req(int code) {
    if (!AtCode(code)) {
      m_bGood = false;
      return 0;
    }
    return m_t.Num(m_i++, m_bNumOk);
  }
  double Opt(int code, double def) { return AtCode(code) ? Req(code) : def; }
  size_t Count(int code) {
    const double n = Req(code);
    if (!(n >= 0 && n <= double(kMaxCount))) m_bGood = false;
    return m_bGood ? static_cast<size_t>(n) : 0;
  }
  void Skip(int code) {
    while (AtCode(code)) ++m_i;
  }
  // Finds the first pair of code (the start of the boundary data).
  bool Find(int code) {
    while (m_i < m_end && m_t.Code(m_i) != code) ++m_i;
    return m_i < m_end;
  }

 private:
  const Tokens& m_t;
  size_t m_i, m_end;
  bool m_bGood = true, m_bNumOk = true;
};

void ArcEdge(Cursor& c, double z, double tol, std::vector<Vec3>& pts) {
  const double cx = c.Req(10), cy = c.Req(20), r = c.Req(40);
  double a0 = c.Req(50), a1 = c.Req(51);
  const bool ccw = c.Opt(73, 1) != 0;
  // A clockwise arc keeps its angles as seen counter-clockwise: it runs from -a0 to -a1.
  if (!ccw) {
    a0 = -a0;
    a1 = -a1;
  }
  double sweep = std::fmod(ccw ? a1 - a0 : a0 - a1, 360.0);
  if (sweep <= 0) sweep += 360.0;
  if (r > 0) ArcPoints(cx, cy, r, a0 * kDegree, (ccw ? sweep : -sweep) * kDegree, tol, z, pts);
}

void EllipseEdge(Cursor& c, double z, double tol, std::vector<Vec3>& pts) {
  const Vec3 centre{c.Req(10), c.Req(20), z}, major{c.Req(11), c.Req(21), 0};
  const double ratio = c.Req(40);
  double a0 = c.Req(50) * kDegree, a1 = c.Req(51) * kDegree;
  const bool ccw = c.Opt(73, 1) != 0;
  if (!ccw) {
    a0 = -a0;
    a1 = -a1;
  }
  // The edge gives the angles of its ends as seen from the centre; the ellipse's
  // parameters there are those of the circle it is squeezed from.
  auto param = [ratio](double a) { return ratio > 0 ? std::atan2(std::sin(a) / ratio, std::cos(a)) : a; };
  const double t0 = param(a0);
  double t1 = param(a1);
  if (std::fabs(a1 - a0) >= 2 * std::numbers::pi - 1e-9) t1 = t0 + (ccw ? 2 : -2) * std::numbers::pi;
  const Vec3 minor = Vec3{-major.y, major.x, 0} * ratio;
  double sweep = std::fmod(ccw ? t1 - t0 : t0 - t1, 2 * std::numbers::pi);
  if (sweep <= 1e-12) sweep += 2 * std::numbers::pi;
  if (major.Length() > 0 && ratio > 0) EllipsePoints(centre, major, minor, t0, ccw ? t0 + sweep : t0 - sweep, tol, pts);
}

void SplineEdge(Cursor& c, double z, double tol, std::vector<Vec3>& pts) {
  const int degree = static_cast<int>(c.Req(94));
  const bool rational = c.Opt(73, 0) != 0;
  c.Opt(74, 0);
  const size_t nk = c.Count(95), nc = c.Count(96);
  std::vector<double> knots, weights;
  std::vector<Vec3> ctrl, fit;
  for (size_t i = 0; i < nk && c.Good(); ++i) knots.push_back(c.Req(40));
  for (size_t i = 0; i < nc && c.Good(); ++i) {
    ctrl.push_back({c.Req(10), c.Req(20), z});
    if (rational || c.AtCode(42)) weights.push_back(c.Opt(42, 1));
  }
  if (c.AtCode(97)) {
    const size_t nf = c.Count(97);
    for (size_t i = 0; i < nf && c.Good(); ++i) fit.push_back({c.Req(11), c.Req(21), z});
    std::optional<Vec3> t0, t1;
    if (c.AtCode(12)) t0 = Vec3{c.Req(12), c.Req(22), 0};
    if (c.AtCode(13)) t1 = Vec3{c.Req(13), c.Req(23), 0};
    if (ctrl.size() < 2 && c.Good()) FitPoints(fit, t0, t1, tol, pts);
  }
  if (ctrl.size() >= 2 && c.Good()) NurbsPoints(degree, knots, ctrl, weights, tol, pts);
}

// One boundary path's points; false when the data is out of place.
bool Path(Drawing& d, Cursor& c, double z, double tol, std::vector<Vec3>& pts) {
  const int flags = static_cast<int>(c.Req(92));
  if (flags & 2) {
    const bool bulges = c.Opt(72, 0) != 0;
    c.Opt(73, 1);
    const size_t n = c.Count(93);
    std::vector<Vec3> v;
    std::vector<double> b;
    for (size_t i = 0; i < n && c.Good() && d.Room(v.size()); ++i) {
      v.push_back({c.Req(10), c.Req(20), z});
      b.push_back(bulges ? c.Opt(42, 0) : 0);
    }
    VertexPoints(d, v, b, true, tol, pts);
  } else {
    const size_t n = c.Count(93);
    for (size_t i = 0; i < n && c.Good() && d.Room(pts.size()); ++i) {
      std::vector<Vec3> edge;
      switch (static_cast<int>(c.Req(72))) {
        case 1: edge = {{c.Req(10), c.Req(20), z}, {c.Req(11), c.Req(21), z}}; break;
        case 2: ArcEdge(c, z, tol, edge); break;
        case 3: EllipseEdge(c, z, tol, edge); break;
        case 4: SplineEdge(c, z, tol, edge); break;
        default: return false;
      }
      for (const Vec3& p : edge)
        if (pts.empty() || (p - pts.back()).Length() > 0) pts.push_back(p);
    }
  }
  c.Opt(97, 0);  // the objects the boundary came from, by handle
  c.Skip(330);
  return c.Good();
}
}  // namespace

bool DrawHatch(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const double z = e.Point(10, ok).z;
  const Affine m = Ocs(e, place, ok);
  if (!ok) return Refused(d, e);
  Cursor c(e.T(), e.Begin() + 1, e.End());
  if (!c.Find(91)) return false;
  const size_t paths = c.Count(91);
  const double tol = Drawing::Tolerance(m);
  bool drew = false;
  for (size_t i = 0; i < paths && c.Good() && d.Ok(); ++i) {
    std::vector<Vec3> pts;
    if (!Path(d, c, z, tol, pts)) break;
    if (pts.size() > 1 && (pts.back() - pts.front()).Length() == 0) pts.pop_back();
    if (pts.size() < 2) continue;
    d.Line(m, pts, pts.size() > 2);
    drew = true;
  }
  if (!c.NumOk()) return Refused(d, e);
  if (!c.Good()) d.Report().Skip("HATCH boundary out of order");
  return drew;
}
}  // namespace host::geo::dxf
