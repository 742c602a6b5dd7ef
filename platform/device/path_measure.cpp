/*
 * Measures the lengths and bounding box of a set of curves and keeps recent results for reuse.
 * MeasureOf hashes the points, searches s_kept under s_lock for an entry that SameCurves confirms,
 * and otherwise calls Measure and stores a copy of the points beside the result. Results are
 * shared and constant, so a caller's pointer stays good after its entry is dropped.
 */
#include "device/path_measure.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>

#include "device/json_text.h"

namespace device {
namespace {
struct Kept {
  uint64_t hash = 0;
  // Needed because points runs the curves together: curves of 2 and 3 points would otherwise look
  // like one of 5.
  std::vector<size_t> counts;  // points of each curve
  std::vector<Pt2d> points;    // of all curves, in order
  std::shared_ptr<const PathMeasure> measure;
};

std::mutex s_lock;
std::deque<Kept> s_kept;  // the newest last
// The sum of points.size() over s_kept; like s_kept, it is guarded by s_lock.
size_t s_nPoints = 0;

// Takes the bit pattern, so 0.0 and -0.0 hash differently, in line with the memcmp in SameCurves.
uint64_t Bits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

uint64_t HashOf(const std::vector<const std::vector<Pt2d>*>& curves) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
  for (const std::vector<Pt2d>* c : curves) {
    mix(c->size());
    for (const Pt2d& p : *c) {
      mix(Bits(p.x));
      mix(Bits(p.y));
    }
  }
  return h;
}

bool SameCurves(const Kept& k, uint64_t hash, const std::vector<const std::vector<Pt2d>*>& curves) {
  // The hash merely rules out most entries cheaply; the points decide.
  if (k.hash != hash || k.counts.size() != curves.size()) return false;
  const Pt2d* at = k.points.data();
  for (size_t i = 0; i < curves.size(); ++i) {
    const std::vector<Pt2d>& c = *curves[i];
    if (k.counts[i] != c.size() || (!c.empty() && std::memcmp(at, c.data(), c.size() * sizeof(Pt2d)) != 0))
      return false;
    at += c.size();
  }
  return true;
}

PathMeasure Measure(const std::vector<const std::vector<Pt2d>*>& curves) {
  PathMeasure m;
  double length = 0;
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  bool bAny = false;
  for (const std::vector<Pt2d>* c : curves) {
    const std::vector<Pt2d>& pts = *c;
    double own = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Pt2d& p = pts[i];
      // The first point of a curve adds no length, so no gap between curves is counted.
      if (i) {
        const double d = std::hypot(p.x - pts[i - 1].x, p.y - pts[i - 1].y);
        length += d;
        own += d;
      }
      // The first point seeds the box; otherwise the origin would be drawn into it.
      if (!bAny) lo[0] = hi[0] = p.x, lo[1] = hi[1] = p.y;
      lo[0] = std::fmin(lo[0], p.x), lo[1] = std::fmin(lo[1], p.y);
      hi[0] = std::fmax(hi[0], p.x), hi[1] = std::fmax(hi[1], p.y);
      bAny = true;
    }
    m.lengths.push_back(own);
  }
  std::string extent = "null";
  if (bAny)
    extent = "[" + JsonNumber(lo[0]) + "," + JsonNumber(lo[1]) + "," + JsonNumber(hi[0]) + "," +
             JsonNumber(hi[1]) + "]";
  m.json = ",\"length\":" + JsonNumber(length) + ",\"extent\":" + extent;
  return m;
}
}  // namespace

std::shared_ptr<const PathMeasure> MeasureOf(const std::vector<const std::vector<Pt2d>*>& curves) {
  const uint64_t hash = HashOf(curves);
  std::lock_guard<std::mutex> lock(s_lock);
  for (const Kept& k : s_kept)
    if (SameCurves(k, hash, curves)) return k.measure;
  Kept k;
  k.hash = hash;
  k.measure = std::make_shared<const PathMeasure>(Measure(curves));
  size_t points = 0;
  for (const std::vector<Pt2d>* c : curves) points += c->size();
  // A tree over the limit is returned but not kept, since emptying the whole store would not make
  // room for it.
  if (points > kMaxMeasuredPoints) return k.measure;
  // Drops by age of entry, not by last use: a hit does not move its entry.
  while (!s_kept.empty() && (s_kept.size() >= kMaxKeptMeasures || s_nPoints + points > kMaxMeasuredPoints)) {
    s_nPoints -= s_kept.front().points.size();
    s_kept.pop_front();
  }
  k.points.reserve(points);
  for (const std::vector<Pt2d>* c : curves) {
    k.counts.push_back(c->size());
    k.points.insert(k.points.end(), c->begin(), c->end());
  }
  s_nPoints += points;
  s_kept.push_back(std::move(k));
  return s_kept.back().measure;
}
}  // namespace device
