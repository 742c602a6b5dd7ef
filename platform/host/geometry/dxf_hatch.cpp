// HATCH: its boundary paths (polylines with bulges, or edges: lines, arcs, elliptic arcs
// and splines, joined by their end points), each one closed ring in object coordinates; a
// solid hatch fills them, a pattern draws its definition lines across them.
#include <cmath>
#include <numbers>

#include "host/geometry/dash.h"
#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_spline.h"
#include "host/geometry/hatch_fill.h"
#include "seam/host_geom.h"

namespace host::geo::dxf {
namespace {
constexpr size_t kMaxCount = 10'000'000;
// Edges out of order are joined by their nearest end points, each edge looked for among
// all others: only up to this many edges a path.
constexpr size_t kMaxChainedEdges = 4096;
// A pattern whose lines would cross a hatch more often than this is drawn as its boundary.
constexpr double kMaxPatternRows = 100'000;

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

double Gap(const Vec3& a, const Vec3& b) { return (a - b).Length(); }

// Chain(edges, pts): the edges one after another, each from where the last ended. Edges
// given in another order or direction (as some programs write them) are joined by their
// end points: from the first edge on, the one with an end nearest the path's end goes next,
// turned when that is its last point.
void Chain(std::vector<std::vector<Vec3>>& edges, std::vector<Vec3>& pts) {
  double size = 0, gaps = 0;
  for (size_t i = 0; i < edges.size(); ++i) {
    size = std::fmax(size, Gap(edges[i].front(), edges[0].front()));
    if (i) gaps = std::fmax(gaps, Gap(edges[i].front(), edges[i - 1].back()));
  }
  const bool inOrder = gaps <= 1e-9 * size || edges.size() > kMaxChainedEdges;
  auto append = [&pts](const std::vector<Vec3>& edge, bool turned) {
    for (size_t k = 0; k < edge.size(); ++k) {
      const Vec3& p = edge[turned ? edge.size() - 1 - k : k];
      if (pts.empty() || (p - pts.back()).Length() > 0) pts.push_back(p);
    }
  };
  if (inOrder) {
    for (const std::vector<Vec3>& edge : edges) append(edge, false);
    return;
  }
  std::vector<bool> used(edges.size(), false);
  append(edges[0], false);
  used[0] = true;
  for (size_t n = 1; n < edges.size(); ++n) {
    size_t best = 0;
    bool turned = false;
    double nearest = INFINITY;
    for (size_t i = 0; i < edges.size(); ++i) {
      if (used[i]) continue;
      const double front = Gap(edges[i].front(), pts.back()), back = Gap(edges[i].back(), pts.back());
      if (std::fmin(front, back) < nearest) {
        nearest = std::fmin(front, back);
        best = i;
        turned = back < front;
      }
    }
    used[best] = true;
    append(edges[best], turned);
  }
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
    std::vector<std::vector<Vec3>> edges;
    size_t points = 0;
    for (size_t i = 0; i < n && c.Good() && d.Room(points); ++i) {
      std::vector<Vec3> edge;
      switch (static_cast<int>(c.Req(72))) {
        case 1: edge = {{c.Req(10), c.Req(20), z}, {c.Req(11), c.Req(21), z}}; break;
        case 2: ArcEdge(c, z, tol, edge); break;
        case 3: EllipseEdge(c, z, tol, edge); break;
        case 4: SplineEdge(c, z, tol, edge); break;
        default: return false;
      }
      points += edge.size();
      if (!edge.empty()) edges.push_back(std::move(edge));
    }
    Chain(edges, pts);
  }
  c.Opt(97, 0);  // the objects the boundary came from, by handle
  c.Skip(330);
  return c.Good();
}

// A pattern's definition line: its angle, a point it passes through, the offset from one
// line to the next, its dashes.
struct PatternLine {
  double angle = 0;
  Vec3 base, offset;
  std::vector<double> dashes;
};

// The definition lines after the boundary paths; false when they are out of place.
bool Pattern(Cursor& c, std::vector<PatternLine>& lines) {
  c.Opt(75, 0);
  c.Opt(76, 0);
  c.Opt(52, 0);
  c.Opt(41, 1);
  c.Opt(77, 0);
  const size_t n = c.AtCode(78) ? c.Count(78) : 0;
  for (size_t i = 0; i < n && c.Good(); ++i) {
    PatternLine l;
    l.angle = c.Req(53) * kDegree;
    l.base = {c.Req(43), c.Req(44), 0};
    l.offset = {c.Req(45), c.Req(46), 0};
    const size_t dashes = c.Count(79);
    for (size_t k = 0; k < dashes && c.Good(); ++k) l.dashes.push_back(c.Req(49));
    lines.push_back(std::move(l));
  }
  return c.Good();
}

// Drawn(pattern, rings, z, d, m) -> false when the pattern is too fine (or has no lines):
// each definition line's family across the rings, rows through its base point, its dashes
// laid from there.
bool DrawPattern(const std::vector<PatternLine>& pattern, const std::vector<std::vector<Vec3>>& paths, double z,
                 Drawing& d, const Affine& m) {
  std::vector<Ring> rings;
  double size = 0;
  for (const std::vector<Vec3>& path : paths) {
    if (path.size() < 3) continue;
    rings.emplace_back();
    for (const Vec3& p : path) {
      rings.back().push_back(Pt2d(p.x, p.y));
      size = std::fmax(size, Gap(p, paths[0][0]));
    }
  }
  double rows = 0;
  for (const PatternLine& l : pattern) {
    const Vec3 dir{std::cos(l.angle), std::sin(l.angle), 0};
    const double spacing = std::fabs(dir.Cross(l.offset).z);
    rows += spacing > 0 ? 2 * size / spacing : INFINITY;
  }
  if (rings.empty() || pattern.empty() || !(rows <= kMaxPatternRows)) return false;
  for (const PatternLine& l : pattern) {
    const Vec3 dir{std::cos(l.angle), std::sin(l.angle), 0}, normal{-dir.y, dir.x, 0};
    const double across = l.offset.Dot(normal), along = l.offset.Dot(dir);
    HatchPlan plan;
    plan.dLineDist = std::fabs(across);
    plan.dAngle = l.angle / kDegree;
    plan.bAnchored = true;
    plan.anchor = Pt2d(l.base.x, l.base.y);
    const DashPattern dashes = SignedPattern(l.dashes);
    for (const Polyline& row : HatchRegion(rings, plan)) {
      const Vec3 start{row.pts.front().x, row.pts.front().y, 0};
      // The row k offsets from the base line; its dashes start k offsets along it.
      const double k = std::round((start - l.base).Dot(normal) / across);
      double phase = (start - l.base).Dot(dir) - k * along;
      std::vector<Polyline> pieces;
      if (!Dash(row.pts, dashes, phase, pieces)) pieces = {row};
      for (const Polyline& piece : pieces) {
        std::vector<Vec3> pts;
        for (const Pt2d& p : piece.pts) pts.push_back({p.x, p.y, z});
        d.Line(m, pts, false);
      }
    }
  }
  return true;
}
}  // namespace

bool DrawHatch(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const double z = e.Point(10, ok).z;
  const bool solid = e.Int(70, 0, ok) & 1;
  const Affine m = Ocs(e, place, ok);
  if (!ok) return Refused(d, e);
  Cursor c(e.T(), e.Begin() + 1, e.End());
  if (!c.Find(91)) return false;
  const size_t count = c.Count(91);
  const double tol = d.Tolerance(m);
  std::vector<std::vector<Vec3>> paths;
  for (size_t i = 0; i < count && c.Good() && d.Ok(); ++i) {
    std::vector<Vec3> pts;
    if (!Path(d, c, z, tol, pts)) break;
    if (pts.size() > 1 && (pts.back() - pts.front()).Length() == 0) pts.pop_back();
    if (pts.size() >= 2) paths.push_back(std::move(pts));
  }
  if (!c.NumOk()) return Refused(d, e);
  if (!c.Good()) d.Report().Skip("HATCH boundary out of order");
  if (paths.empty()) return false;
  if (solid && c.Good()) {
    d.Fill(m, paths);
    for (const std::vector<Vec3>& path : paths)
      if (path.size() < 3) d.Line(m, path, false);
    return true;
  }
  std::vector<PatternLine> pattern;
  const bool read = c.Good() && Pattern(c, pattern);
  if (!c.NumOk()) return Refused(d, e);
  if (d.bStyles && read && DrawPattern(pattern, paths, z, d, m)) return true;
  if (d.bStyles) d.SkipAs("HATCH pattern drawn as its boundary");
  for (const std::vector<Vec3>& path : paths) d.Line(m, path, path.size() > 2);
  return true;
}
}  // namespace host::geo::dxf
