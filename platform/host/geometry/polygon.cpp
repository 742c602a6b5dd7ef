#include "host/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <map>
#include <utility>

namespace host::geo {
namespace {
// Arcs round the inner corners in steps of at most this angle (a chord's middle then lies
// within 0.4 % of the offset distance short of the arc).
constexpr double kArcStep = 10.0 * std::numbers::pi / 180.0;

double Cross(const Pt2d& a, const Pt2d& b) { return a.x * b.y - a.y * b.x; }
double Dot(const Pt2d& a, const Pt2d& b) { return a.x * b.x + a.y * b.y; }

bool PointInRing(const Ring& ring, const Pt2d& p) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Pt2d& a = ring[i];
    const Pt2d& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

double SegmentDistance(const Pt2d& p, const Pt2d& a, const Pt2d& b) {
  const Pt2d ab = b - a;
  const double len2 = Dot(ab, ab);
  double u = len2 > 0 ? Dot(p - a, ab) / len2 : 0.0;
  u = std::clamp(u, 0.0, 1.0);
  const Pt2d d = p - (a + ab * u);
  return std::hypot(d.x, d.y);
}

// The edges of the rings sorted by their least x, so that a query near a point only looks
// at the edges in a narrow band around it.
class EdgeIndex {
public:
  explicit EdgeIndex(const std::vector<Ring>& rings) {
    for (const Ring& r : rings)
      for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        m_edges.push_back({r[j], r[i]});
        m_dMaxWidth = std::max(m_dMaxWidth, std::fabs(r[i].x - r[j].x));
      }
    std::sort(m_edges.begin(), m_edges.end(),
              [](const Edge& l, const Edge& r) { return l.MinX() < r.MinX(); });
  }

  // FartherThan(p, d) -> true when no edge comes within d of p.
  bool FartherThan(const Pt2d& p, double d) const {
    bool far = true;
    Band(p.x - d, p.x + d, [&](const Edge& e) {
      if (p.y + d < std::min(e.a.y, e.b.y) || p.y - d > std::max(e.a.y, e.b.y)) return true;
      far = SegmentDistance(p, e.a, e.b) >= d;
      return far;
    });
    return far;
  }

  // Inside(p) -> true when a ray from p downwards crosses the edges an odd number of times.
  bool Inside(const Pt2d& p) const {
    bool inside = false;
    Band(p.x, p.x, [&](const Edge& e) {
      if ((e.a.x > p.x) != (e.b.x > p.x) &&
          p.y > (e.b.y - e.a.y) * (p.x - e.a.x) / (e.b.x - e.a.x) + e.a.y)
        inside = !inside;
      return true;
    });
    return inside;
  }

private:
  struct Edge {
    Pt2d a, b;
    double MinX() const { return std::min(a.x, b.x); }
  };

  // Band(x0, x1, f): f(edge) for the edges whose x range may meet [x0, x1], until f says
  // false.
  template <typename F>
  void Band(double x0, double x1, F f) const {
    auto it = std::lower_bound(m_edges.begin(), m_edges.end(), x0 - m_dMaxWidth,
                               [](const Edge& e, double x) { return e.MinX() < x; });
    for (; it != m_edges.end() && it->MinX() <= x1; ++it)
      if (std::max(it->a.x, it->b.x) >= x0 && !f(*it)) return;
  }

  std::vector<Edge> m_edges;
  double m_dMaxWidth = 0;
};

// The rings turned so that the region lies to the left of every edge: rings nested an
// even number of times run counter-clockwise, holes clockwise.
std::vector<Ring> Oriented(const std::vector<Ring>& rings) {
  std::vector<Ring> out = rings;
  for (size_t i = 0; i < rings.size(); ++i) {
    int depth = 0;
    for (size_t j = 0; j < rings.size(); ++j)
      if (j != i && PointInRing(rings[j], rings[i][0])) ++depth;
    const bool wantCcw = depth % 2 == 0;
    if ((SignedArea(out[i]) > 0) != wantCcw) std::reverse(out[i].begin(), out[i].end());
  }
  return out;
}

struct Segment {
  Pt2d a, b;
  double slack;  // how much nearer than t to the boundary a valid point of it may lie
  std::vector<std::pair<double, Pt2d>> cuts;  // parameter along a->b, exact point
};

// The edges of one ring moved left by t, joined by arcs at the corners that turn right
// and by straight joins (which cross and are trimmed away) at the others.
void RawOffset(const Ring& ring, double t, std::vector<Segment>& segs) {
  const size_t n = ring.size();
  std::vector<Pt2d> chain;
  std::vector<double> slack;  // of the segment that starts at each chain point
  for (size_t i = 0; i < n; ++i) {
    const Pt2d& a = ring[i];
    const Pt2d& b = ring[(i + 1) % n];
    const Pt2d& c = ring[(i + 2) % n];
    Pt2d d1 = b - a, d2 = c - b;
    d1.Normalize();
    d2.Normalize();
    const Pt2d n1(-d1.y, d1.x), n2(-d2.y, d2.x);
    chain.push_back(a + n1 * t);
    slack.push_back(0.0);
    chain.push_back(b + n1 * t);
    if (Cross(d1, d2) < 0) {
      const double turn = std::atan2(-Cross(d1, d2), Dot(d1, d2));
      const int steps = static_cast<int>(std::ceil(turn / kArcStep));
      const double sag = t * (1 - std::cos(turn / steps / 2));
      slack.push_back(sag);
      for (int k = 1; k < steps; ++k) {
        Pt2d r = n1;
        r.Rotate(-turn * k / steps);
        chain.push_back(b + r * t);
        slack.push_back(sag);
      }
    } else {
      slack.push_back(0.0);
    }
  }
  for (size_t i = 0; i < chain.size(); ++i) {
    const Pt2d& p = chain[i];
    const Pt2d& q = chain[(i + 1) % chain.size()];
    if (!(p == q)) segs.push_back({p, q, slack[i], {}});
  }
}

// Where segment s meets parameter u: its own end points exactly when u is at an end.
bool CutParam(double u, double eps, double& at) {
  if (u < -eps || u > 1 + eps) return false;
  at = std::clamp(u, 0.0, 1.0);
  return true;
}

void Intersect(Segment& s, Segment& o) {
  const Pt2d r = s.b - s.a, v = o.b - o.a;
  const double denom = Cross(r, v);
  if (denom == 0) return;
  const Pt2d qp = o.a - s.a;
  const double eps = 1e-9;
  double u, w;
  if (!CutParam(Cross(qp, v) / denom, eps, u) || !CutParam(Cross(qp, r) / denom, eps, w)) return;
  const bool uEnd = u <= eps || u >= 1 - eps;
  const bool wEnd = w <= eps || w >= 1 - eps;
  if (uEnd && wEnd) return;  // the two meet at end points: nothing to cut
  Pt2d at;
  if (uEnd)
    at = u < 0.5 ? s.a : s.b;
  else if (wEnd)
    at = w < 0.5 ? o.a : o.b;
  else
    at = s.a + r * u;
  if (!uEnd) s.cuts.push_back({u, at});
  if (!wEnd) o.cuts.push_back({w, at});
}

void CutAll(std::vector<Segment>& segs) {
  std::vector<size_t> order(segs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto minX = [&](size_t i) { return std::min(segs[i].a.x, segs[i].b.x); };
  std::sort(order.begin(), order.end(), [&](size_t l, size_t r) { return minX(l) < minX(r); });
  for (size_t i = 0; i < order.size(); ++i) {
    Segment& s = segs[order[i]];
    const double maxX = std::max(s.a.x, s.b.x);
    const double y0 = std::min(s.a.y, s.b.y), y1 = std::max(s.a.y, s.b.y);
    for (size_t j = i + 1; j < order.size() && minX(order[j]) <= maxX; ++j) {
      Segment& o = segs[order[j]];
      if (std::max(o.a.y, o.b.y) < y0 || std::min(o.a.y, o.b.y) > y1) continue;
      Intersect(s, o);
    }
  }
}

// Joins pieces that meet end to start (within tol) into closed rings; a chain that does
// not close is left out.
std::vector<Ring> Chain(const std::vector<std::pair<Pt2d, Pt2d>>& pieces, double tol) {
  std::multimap<double, size_t> byStartX;
  for (size_t i = 0; i < pieces.size(); ++i) byStartX.emplace(pieces[i].first.x, i);
  std::vector<bool> used(pieces.size(), false);
  auto near = [&](const Pt2d& p, const Pt2d& q) { return std::hypot(p.x - q.x, p.y - q.y) <= tol; };
  std::vector<Ring> rings;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    Ring ring{pieces[i].first};
    Pt2d cur = pieces[i].second;
    bool closed = false;
    while (true) {
      if (near(cur, ring.front())) {
        closed = true;
        break;
      }
      size_t best = pieces.size();
      double bestDist = INFINITY;
      for (auto it = byStartX.lower_bound(cur.x - tol);
           it != byStartX.end() && it->first <= cur.x + tol; ++it) {
        const Pt2d& s = pieces[it->second].first;
        const double d = std::hypot(s.x - cur.x, s.y - cur.y);
        if (!used[it->second] && d <= tol && d < bestDist) {
          best = it->second;
          bestDist = d;
        }
      }
      if (best == pieces.size()) break;
      used[best] = true;
      ring.push_back(cur);
      cur = pieces[best].second;
    }
    if (closed && ring.size() >= 3) rings.push_back(std::move(ring));
  }
  return rings;
}

double Extent(const std::vector<Ring>& rings) {
  double lo = INFINITY, hi = -INFINITY;
  for (const Ring& r : rings)
    for (const Pt2d& p : r) {
      lo = std::min({lo, p.x, p.y});
      hi = std::max({hi, p.x, p.y});
    }
  return hi - lo;
}
}  // namespace

double SignedArea(const Ring& ring) {
  double a = 0.0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    a += Cross(ring[j], ring[i]);
  return ring.empty() ? 0.0 : a * 0.5;
}

std::vector<Ring> CleanRings(const std::vector<Ring>& rings) {
  std::vector<Ring> out;
  for (const Ring& r : rings) {
    Ring c;
    for (const Pt2d& p : r) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      if (c.empty() || !(c.back() == p)) c.push_back(p);
    }
    while (c.size() > 1 && c.back() == c.front()) c.pop_back();
    if (c.size() >= 3 && SignedArea(c) != 0.0) out.push_back(std::move(c));
  }
  return out;
}

std::vector<Ring> OffsetInward(const std::vector<Ring>& rings, double t) {
  if (!(t > 0) || !std::isfinite(t) || rings.empty()) return {};
  const std::vector<Ring> oriented = Oriented(rings);
  std::vector<Segment> segs;
  for (const Ring& r : oriented) RawOffset(r, t, segs);
  CutAll(segs);

  // Keep the pieces of the moved edges that lie inside the region and a full t away from
  // its boundary (less the sag of an arc's chord): what remains bounds the offset region.
  // Both ends must lie inside too: where a ring touches itself a cut can be missed, and a
  // piece whose middle is inside may then reach out of the region.
  const double eps = 1e-9 * (t + Extent(rings));
  const EdgeIndex index(rings);
  std::vector<std::pair<Pt2d, Pt2d>> pieces;
  for (Segment& s : segs) {
    std::sort(s.cuts.begin(), s.cuts.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    Pt2d from = s.a;
    auto emit = [&](const Pt2d& to) {
      if (from == to) return;
      const Pt2d mid = (from + to) * 0.5;
      if (index.Inside(mid) && index.Inside(from) && index.Inside(to) &&
          index.FartherThan(mid, t - s.slack - eps))
        pieces.push_back({from, to});
      from = to;
    };
    for (const auto& cut : s.cuts) emit(cut.second);
    emit(s.b);
  }
  return CleanRings(Chain(pieces, eps));
}
}  // namespace host::geo
