/*
 * Fills a region with parallel lines, joined zigzag paths or nested rings. HatchRegion turns the
 * region by minus the hatch angle, so that hatch lines become horizontal rows, insets it by the
 * edge distance, and turns the result back at the end. For lines, Scan cuts the region into rows
 * of spans, which Parallel or Continuous makes into polylines; rings come from repeated insets
 * instead. Limits on rows, spans and ring work make the result empty rather than partial.
 */
#include "host/geometry/hatch_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/geometry/polygon.h"

namespace host::geo {
namespace {

struct Row {
  double y;
  int index;  // k of y = ymin + k * distance
  std::vector<std::pair<double, double>> spans;  // x from, x to; left to right
};

struct Edge {
  Pt2d lo, hi;  // lo.y < hi.y
};

std::vector<Ring> Turned(const std::vector<Ring>& rings, double angle) {
  std::vector<Ring> out = rings;
  for (Ring& r : out)
    for (Pt2d& p : r) p.Rotate(angle);
  return out;
}

// The spans of each line across the region: even-odd pairs of crossings, with an edge
// counting for lo.y <= y < hi.y so that a line through a vertex crosses once.
// The rows lie at base + k * dist for k = 1, 2, ...; base is the region's lowest point, or
// the row through anchor (turned into the frame) just below it.
std::vector<Row> Scan(const std::vector<Ring>& rings, double dist, const double* anchor) {
  std::vector<Edge> edges;
  double ymin = INFINITY, ymax = -INFINITY;
  for (const Ring& r : rings)
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
      const Pt2d& a = r[j];
      const Pt2d& b = r[i];
      ymin = std::min(ymin, a.y);
      ymax = std::max(ymax, a.y);
      // A level edge has no single crossing and would divide by zero below; its neighbours supply
      // the crossings.
      if (a.y == b.y) continue;
      edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
    }
  if (edges.empty() || (ymax - ymin) / dist > kMaxHatchRows) return {};
  // Sorted by lower end, the edges enter the active list in one forward pass as y rises.
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.lo.y < r.lo.y; });

  std::vector<Row> rows;
  std::vector<const Edge*> active;
  std::vector<double> xs;
  size_t next = 0, spans = 0;
  // Stops just short of the highest point, so rounding cannot add a row that only grazes it. A
  // height of 10 at distance 2 gives rows at 2, 4, 6 and 8.
  const double top = ymax - 1e-9 * (ymax - ymin);
  // With the anchor at 0, distance 2 and ymin 5, base is 4 and the first row lies at 6.
  const double base = anchor ? *anchor + std::floor((ymin - *anchor) / dist) * dist : ymin;
  for (int k = 1;; ++k) {
    const double y = base + k * dist;
    if (!(y < top)) break;
    while (next < edges.size() && edges[next].lo.y <= y) active.push_back(&edges[next++]);
    std::erase_if(active, [&](const Edge* e) { return e->hi.y <= y; });
    xs.clear();
    for (const Edge* e : active)
      xs.push_back(e->lo.x + (y - e->lo.y) * (e->hi.x - e->lo.x) / (e->hi.y - e->lo.y));
    std::sort(xs.begin(), xs.end());
    Row row{y, k, {}};
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      if (xs[i + 1] > xs[i]) row.spans.push_back({xs[i], xs[i + 1]});
    spans += row.spans.size();
    if (spans > kMaxHatchSpans) return {};
    // Rows without spans are dropped, but the others keep their k, so Continuous can see the gap.
    if (!row.spans.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

Polyline Line(double x0, double x1, double y) { return {{Pt2d(x0, y), Pt2d(x1, y)}, false}; }

// With alternate set, even rows run right to left, in the order of their spans as well as within
// each. The direction follows the row's index, so a dropped row does not shift it.
void Parallel(const std::vector<Row>& rows, bool alternate, std::vector<Polyline>& out) {
  for (const Row& row : rows) {
    if (alternate && row.index % 2 == 0) {
      for (auto it = row.spans.rbegin(); it != row.spans.rend(); ++it)
        out.push_back(Line(it->second, it->first, row.y));
    } else {
      for (const auto& s : row.spans) out.push_back(Line(s.first, s.second, row.y));
    }
  }
}

// Back-and-forth lines joined into paths: a span continues the path whose last span lay
// on the line before and overlaps it along x; otherwise it starts a path of its own.
void Continuous(const std::vector<Row>& rows, std::vector<Polyline>& out) {
  struct Path {
    Polyline line;
    int lastIndex;
    double x0, x1;
    bool rightward;  // direction of the last span
  };
  std::vector<Path> open;  // extended on the last row, in x order like its spans
  for (const Row& row : rows) {
    std::vector<Path> next;
    std::vector<bool> taken(open.size(), false);
    // All open paths were last extended on the same row, so the first one speaks for them all.
    const bool adjacent = !open.empty() && open[0].lastIndex == row.index - 1;
    size_t i = 0;
    for (const auto& s : row.spans) {
      while (adjacent && i < open.size() && open[i].x1 < s.first) ++i;  // ends left of s
      // Each path takes at most one span. If a path covers 0 to 4 and the next row has spans 1 to
      // 2 and 3 to 5, the first continues it and the second starts a new path.
      const bool joins = adjacent && i < open.size() && open[i].x0 <= s.second;
      Path p;
      if (joins) {
        taken[i] = true;
        p = std::move(open[i++]);
        p.rightward = !p.rightward;
      } else {
        p.rightward = true;
      }
      const double from = p.rightward ? s.first : s.second;
      const double to = p.rightward ? s.second : s.first;
      p.line.pts.push_back(Pt2d(from, row.y));
      p.line.pts.push_back(Pt2d(to, row.y));
      p.lastIndex = row.index;
      p.x0 = s.first;
      p.x1 = s.second;
      next.push_back(std::move(p));
    }
    // Paths that no span continued are finished; they go out before the later ones.
    for (size_t k = 0; k < open.size(); ++k)
      if (!taken[k]) out.push_back(std::move(open[k].line));
    open = std::move(next);
  }
  for (Path& p : open) out.push_back(std::move(p.line));
}

// The first point is repeated at the end although the polyline is also flagged closed. Each ring
// must have at least one point.
void AddRings(const std::vector<Ring>& rings, std::vector<Polyline>& out) {
  for (const Ring& r : rings) {
    Polyline p{r, true};
    p.pts.push_back(r.front());
    out.push_back(std::move(p));
  }
}

// Without points the result is minus infinity, so callers check for an empty region first.
double BoxHeight(const std::vector<Ring>& rings) {
  double lo = INFINITY, hi = -INFINITY;
  for (const Ring& r : rings)
    for (const Pt2d& p : r) {
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
  return hi - lo;
}

size_t EdgeCount(const std::vector<Ring>& rings) {
  size_t n = 0;
  for (const Ring& r : rings) n += r.size();
  return n;
}

// Degrees to radians, less whole turns: 450 becomes 90 degrees. An angle that is not finite counts
// as 0.
double AngleOf(const HatchPlan& plan) {
  return std::isfinite(plan.dAngle) ? std::fmod(plan.dAngle, 360.0) * std::numbers::pi / 180 : 0;
}

bool TooManyRows(const std::vector<Ring>& local, double dist) { return BoxHeight(local) / dist > kMaxHatchRows; }

// No ring lies deeper than half the height (in every turned frame alike).
bool TooMuchRingWork(const std::vector<Ring>& local, double dist) {
  // Estimates the number of rings times the points in each: height 10, distance 0.5 and 40 points
  // make 400.
  return BoxHeight(local) / 2 / dist * double(EdgeCount(local)) > kMaxRingWork;
}

bool GoodDistance(double dist) { return dist > 0 && std::isfinite(dist); }
}  // namespace

// Bit 0x10 wins over 0x08, and 0x04 counts only together with 0x08: 0x0C gives Continuous, 0x04
// alone leaves the plan's default kind. Bit 0x02 is independent of the kind.
HatchPlan HatchPlanOf(int attrib, double lineDist, double angle, double edgeDist) {
  HatchPlan plan;
  if (attrib & 0x10)
    plan.kind = HatchKind::Rings;
  else if (attrib & 0x08)
    plan.kind = (attrib & 0x04) ? HatchKind::Continuous : HatchKind::BackForth;
  plan.dLineDist = lineDist;
  plan.dAngle = angle;
  plan.dEdgeDist = edgeDist;
  plan.bFollowEdge = (attrib & 0x02) != 0;
  return plan;
}

// Repeats the row and ring-work tests of HatchRegion, so a caller can tell this cause of an empty
// result. A bad distance or an empty region is not reported as too fine.
bool HatchTooFine(const std::vector<Ring>& rings, const HatchPlan& plan) {
  if (!GoodDistance(plan.dLineDist)) return false;
  const std::vector<Ring> local = Turned(CleanRings(rings), -AngleOf(plan));
  if (local.empty()) return false;
  return TooManyRows(local, plan.dLineDist) ||
         (plan.kind == HatchKind::Rings && TooMuchRingWork(local, plan.dLineDist));
}

std::vector<Polyline> HatchRegion(const std::vector<Ring>& rings, const HatchPlan& plan) {
  const double dist = plan.dLineDist;
  if (!GoodDistance(dist)) return {};
  const double angle = AngleOf(plan);
  const double edge = plan.dEdgeDist > 0 && std::isfinite(plan.dEdgeDist) ? plan.dEdgeDist : 0;
  const std::vector<Ring> local = Turned(CleanRings(rings), -angle);
  if (local.empty() || TooManyRows(local, dist)) return {};
  const std::vector<Ring> region = edge > 0 ? OffsetInward(local, edge) : local;

  Pt2d anchor = plan.anchor;
  // The anchor must be turned with the region, since rows are measured along the turned y.
  anchor.Rotate(-angle);
  const double* rowAnchor = plan.bAnchored && std::isfinite(anchor.y) ? &anchor.y : nullptr;
  std::vector<Polyline> out;
  if (plan.bFollowEdge) AddRings(region, out);
  switch (plan.kind) {
    case HatchKind::Rings:
      // Returning here also discards the outline that bFollowEdge has already added.
      if (TooMuchRingWork(local, dist)) return {};
      for (int k = 1; k <= kMaxHatchRows; ++k) {
        // Each ring is inset from the original region, not from the ring before, so edge is added
        // every time: edge 0.5 and distance 1 give depths 1.5, 2.5 and so on, until nothing is
        // left.
        const std::vector<Ring> ring = OffsetInward(local, edge + k * dist);
        if (ring.empty()) break;
        AddRings(ring, out);
      }
      break;
    case HatchKind::Continuous:
      Continuous(Scan(region, dist, rowAnchor), out);
      break;
    case HatchKind::OneWay:
    case HatchKind::BackForth:
      Parallel(Scan(region, dist, rowAnchor), plan.kind == HatchKind::BackForth, out);
      break;
  }
  for (Polyline& p : out)
    for (Pt2d& q : p.pts) q.Rotate(angle);
  return out;
}
}  // namespace host::geo
