#include "host/geometry/hatch_cache.h"

#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>

namespace host::geo {
namespace {
// Regions kept: a dial's labels, a few dozen different texts, come round again.
constexpr size_t kEntries = 64;
// Regions and lines of more points than this are hatched anew each time.
constexpr size_t kMaxPoints = 200'000;

struct Entry {
  uint64_t hash;
  std::vector<Ring> rings;
  HatchPlan plan;
  std::vector<Polyline> lines;
};

// A word at a time: a region's hash is taken at every hatch. Equal hashes are compared in
// full (Same), so the hash only has to tell most regions apart.
void Mix(uint64_t& h, const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (; n >= sizeof(uint64_t); n -= sizeof(uint64_t), b += sizeof(uint64_t)) {
    uint64_t w;
    std::memcpy(&w, b, sizeof w);
    h = (h ^ w) * 1099511628211ull;
    h ^= h >> 29;
  }
  for (; n; --n, ++b) h = (h ^ *b) * 1099511628211ull;
}

uint64_t HashOf(const std::vector<Ring>& rings, const HatchPlan& plan) {
  uint64_t h = 1469598103934665603ull;
  for (const Ring& r : rings) {
    const size_t n = r.size();
    Mix(h, &n, sizeof n);
    Mix(h, r.data(), n * sizeof(Pt2d));
  }
  Mix(h, &plan.kind, sizeof plan.kind);
  for (double v : {plan.dLineDist, plan.dAngle, plan.dEdgeDist}) Mix(h, &v, sizeof v);
  Mix(h, &plan.bFollowEdge, sizeof plan.bFollowEdge);
  return h;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same(const Entry& e, const std::vector<Ring>& rings, const HatchPlan& plan) {
  if (e.plan.kind != plan.kind || e.plan.bFollowEdge != plan.bFollowEdge || !SameBits(e.plan.dLineDist, plan.dLineDist) ||
      !SameBits(e.plan.dAngle, plan.dAngle) || !SameBits(e.plan.dEdgeDist, plan.dEdgeDist) ||
      e.rings.size() != rings.size())
    return false;
  for (size_t i = 0; i < rings.size(); ++i)
    if (e.rings[i].size() != rings[i].size() ||
        std::memcmp(e.rings[i].data(), rings[i].data(), rings[i].size() * sizeof(Pt2d)) != 0)
      return false;
  return true;
}

size_t Points(const std::vector<Ring>& rings) {
  size_t n = 0;
  for (const Ring& r : rings) n += r.size();
  return n;
}

std::mutex s_lock;
std::list<Entry> s_entries;  // the one used last first
}  // namespace

std::vector<Polyline> CachedHatchRegion(const std::vector<Ring>& rings, const HatchPlan& plan) {
  if (Points(rings) > kMaxPoints) return HatchRegion(rings, plan);
  const uint64_t hash = HashOf(rings, plan);
  {
    std::lock_guard<std::mutex> hold(s_lock);
    for (auto it = s_entries.begin(); it != s_entries.end(); ++it) {
      if (it->hash != hash || !Same(*it, rings, plan)) continue;
      s_entries.splice(s_entries.begin(), s_entries, it);
      return it->lines;
    }
  }
  std::vector<Polyline> lines = HatchRegion(rings, plan);
  if (PointCount(lines) <= kMaxPoints) {
    std::lock_guard<std::mutex> hold(s_lock);
    s_entries.push_front(Entry{hash, rings, plan, lines});
    if (s_entries.size() > kEntries) s_entries.pop_back();
  }
  return lines;
}
}  // namespace host::geo
