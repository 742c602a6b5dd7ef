/*
 * Cuts a path into the drawn pieces of a line type. SignedPattern brings signed lengths into the
 * alternating form, where even indexes are drawn and odd ones left out. Dash checks the pattern
 * and the number of repeats, then has a Walker step along the segments, keeping its place in the
 * pattern so that a dash can turn a corner as one polyline. An adaptive pattern instead gets a new
 * Walker for each segment.
 */
#include "host/geometry/dash.h"

#include <cmath>

namespace host::geo {
double DashPattern::Period() const {
  double period = 0;
  for (double l : lengths) period += l;
  return period;
}

DashPattern SignedPattern(const std::vector<double>& signedLengths) {
  DashPattern p;
  bool gap = false;
  for (double l : signedLengths) {
    if (!std::isfinite(l)) return {};
    const bool isGap = l < 0;
    // An odd count means a gap is due next. So 5, 3, -2 becomes 5, 0, 3, 2: a gap of 0 parts the
    // two drawn lengths.
    if (isGap != (p.lengths.size() % 2 == 1)) p.lengths.push_back(0);  // the missing kind
    p.lengths.push_back(std::fabs(l));
    gap = gap || isGap;
  }
  if (!gap) return {};
  // The Walker wraps round by the count, so an odd one would swap drawn and left out at every
  // repeat.
  if (p.lengths.size() % 2) p.lengths.push_back(0);
  return p;
}

namespace {
double Distance(Pt2d a, Pt2d b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Walks the pattern along segments, scaled by scale, from phase.
class Walker {
public:
  Walker(const DashPattern& p, double scale, double phase, std::vector<Polyline>& out)
      : m_p(p), m_scale(scale), m_out(out) {
    const double period = p.Period() * scale;
    phase = std::fmod(phase, period);
    if (phase < 0) phase += period;
    // With lengths 5, 2 and phase 6, this stops 1 into the gap, with 1 left. Testing phase > 0
    // keeps a dot at the very start from being stepped over.
    while (phase > 0 && phase >= Length()) {
      phase -= Length();
      m_i = (m_i + 1) % p.lengths.size();
    }
    m_left = Length() - phase;
  }

  // Segment(a, b): the pattern along a..b.
  void Segment(Pt2d a, Pt2d b) {
    const double len = Distance(a, b);
    if (len == 0) return;
    double at = 0;
    for (;;) {
      const bool drawn = m_i % 2 == 0;
      if (drawn && Length() == 0) {  // a dot
        const Pt2d p = Along(a, b, len, at);
        m_out.push_back(Polyline{{p, p}});
        Next();
        continue;
      }
      if (m_left > len - at) {  // the length runs on past the segment's end
        if (drawn) Draw(Along(a, b, len, at), b, at == 0);
        m_left -= len - at;
        break;
      }
      const double end = at + m_left;
      if (drawn) Draw(Along(a, b, len, at), Along(a, b, len, end), at == 0);
      at = end;
      Next();
      if (len - at <= 1e-12 * len) break;  // what rounding leaves of the segment
    }
    // A dash that is due but not yet begun has its full length left, and must start a polyline of
    // its own.
    m_bJoin = m_i % 2 == 0 && m_left < Length();
  }

  double Phase() const {
    double before = 0;
    for (size_t k = 0; k < m_i; ++k) before += m_p.lengths[k] * m_scale;
    return before + Length() - m_left;
  }

private:
  double Length() const { return m_p.lengths[m_i] * m_scale; }
  void Next() {
    m_i = (m_i + 1) % m_p.lengths.size();
    m_left = Length();
    m_bJoin = false;
  }
  static Pt2d Along(Pt2d a, Pt2d b, double len, double at) {
    if (len == 0 || at <= 0) return a;
    if (at >= len) return b;
    return a + (b - a) * (at / len);
  }
  // A drawn piece from p to q; one that goes on from the last segment's end joins its dash.
  void Draw(Pt2d p, Pt2d q, bool fromStart) {
    if (fromStart && m_bJoin && !m_out.empty()) {
      m_out.back().pts.push_back(q);
      return;
    }
    m_out.push_back(Polyline{{p, q}});
  }

  const DashPattern& m_p;
  double m_scale;
  std::vector<Polyline>& m_out;
  size_t m_i = 0;
  double m_left = 0;
  bool m_bJoin = false;  // the last segment ended inside a drawn length
};
}  // namespace

bool Dash(const std::vector<Pt2d>& pts, const DashPattern& pattern, double& phase, std::vector<Polyline>& out) {
  const double period = pattern.Period();
  if (pattern.lengths.size() < 2 || !(period > 0) || !std::isfinite(period)) return false;
  double length = 0;
  for (size_t i = 1; i < pts.size(); ++i) length += Distance(pts[i - 1], pts[i]);
  // Refused before anything is written, so out and phase are unchanged when false is returned.
  if (!std::isfinite(length) || length / period > kMaxDashRepeats) return false;
  if (!pattern.bAdaptive) {
    Walker w(pattern, 1, phase, out);
    for (size_t i = 1; i < pts.size(); ++i) w.Segment(pts[i - 1], pts[i]);
    phase = w.Phase();
    return true;
  }
  for (size_t i = 1; i < pts.size(); ++i) {
    const double len = Distance(pts[i - 1], pts[i]);
    // A segment of 23 with a period of 10 gets 2 repeats stretched by 1.15; a short one still gets
    // 1.
    const double repeats = std::fmax(1, std::round(len / period));
    Walker w(pattern, len / (repeats * period), 0, out);
    w.Segment(pts[i - 1], pts[i]);
  }
  phase = 0;
  return true;
}
}  // namespace host::geo
