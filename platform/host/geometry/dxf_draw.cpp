/*
 * Turns the points and curves handed to a drawing into flat polylines, within limits on points and
 * work. The curve functions append points in the curve's own coordinates, with chords as fine as
 * the tolerance asks. Line then maps them through the placement, drops z, cuts them into dashes
 * when a pattern is set, and packs them into shared point and span queues, which TakeLines unpacks
 * in order. The first refusal sticks: Ok() turns false and Line adds nothing from then on.
 */
#include "host/geometry/dxf_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/geometry/vector_readers.h"

namespace host::geo::dxf {
namespace {
constexpr double kChordTolerance = 0.001;  // mm
constexpr double kChordPerSize = 1e-5;
constexpr int kMaxArcSteps = 1024;
// Pairs looked at while drawing: enough for a file whose blocks are inserted many times
// over, not for one that multiplies them without end.
constexpr size_t kMinWork = 64'000'000;
constexpr size_t kWorkPerPair = 8;

// A chord of angle step strays r * (1 - cos(step / 2)) from its arc; solving for tol gives the
// acos. With r = 100 and tol = 0.001 the step is about 0.00894, so a full circle takes 703 steps.
// Steps never exceed a quarter turn, so a tiny circle still gets four.
int Steps(double r, double sweep, double tol) {
  double step = std::numbers::pi / 2;
  if (r > tol) step = std::min(step, 2 * std::acos(1 - tol / r));
  double steps = std::ceil(std::fabs(sweep) / step);  // inf or NaN for a step of 0
  // Negated so that NaN, which fails every comparison, also lands on the cap before the cast to
  // int.
  if (!(steps <= kMaxArcSteps)) steps = kMaxArcSteps;
  return std::max(1, static_cast<int>(steps));
}
}  // namespace

Drawing::Drawing(const Document& doc, ImportReport& report, size_t maxPoints)
    : m_doc(doc),
      m_report(report),
      m_nMaxPoints(std::min<size_t>(maxPoints, UINT32_MAX)),  // a line's count fits a Span
      m_nMaxWork(std::max(kMinWork, doc.T().Size() * kWorkPerPair)),
      m_dChord(std::max(kChordTolerance, doc.Size() * doc.Unit() * kChordPerSize)) {}

// Points leave the queue as each line is copied, so the packed store shrinks while the result
// grows. The span is a reference to the front element and is popped only after its last use.
std::vector<Polyline> Drawing::TakeLines() {
  std::vector<Polyline> lines;
  lines.reserve(m_spans.size());
  for (; !m_spans.empty(); m_spans.pop_front()) {
    const Span& span = m_spans.front();
    Polyline& line = lines.emplace_back();
    line.pts.assign(m_pts.begin(), m_pts.begin() + span.nPts);
    m_pts.erase(m_pts.begin(), m_pts.begin() + span.nPts);
    line.bClosed = span.bClosed;
    line.bEdge = span.bEdge;
    line.nFill = span.nFill;
  }
  return lines;
}

void Drawing::Refuse(std::string why) {
  if (m_why.empty()) m_why = std::move(why);
}

bool Drawing::Work(size_t pairs) {
  // Subtracting from the limit instead of adding first avoids overflow; the min keeps that
  // subtraction from wrapping once the count stands at limit + 1.
  m_nWork = pairs > m_nMaxWork - std::min(m_nWork, m_nMaxWork) ? m_nMaxWork + 1 : m_nWork + pairs;
  if (m_nWork > m_nMaxWork) Refuse("its inserts expand to more than " + std::to_string(m_nMaxWork) + " group pairs");
  return Ok();
}

// Only tests; Add does the counting.
bool Drawing::Room(size_t n) {
  if (m_nPoints + n > m_nMaxPoints) Refuse("more than " + std::to_string(m_nMaxPoints) + " points");
  return Ok();
}

double Drawing::Tolerance(const Affine& m) const {
  const double s = m.Scale();
  return s > 0 && std::isfinite(s) ? m_dChord / s : m_dChord;
}

void Drawing::Line(const Affine& m, const std::vector<Vec3>& pts, bool closed) {
  if (!Ok() || pts.size() < 2 || !Room(pts.size() + (closed ? 1 : 0))) return;
  Polyline line;
  line.pts.reserve(pts.size() + (closed ? 1 : 0));
  for (const Vec3& p : pts) {
    const Vec3 q = m.Apply(p);
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return Refuse("a point beyond the number range");
    line.pts.push_back(Pt2d(q.x, q.y));
  }
  // Compared after mapping, so a ring that already ends on its first point gets no duplicate.
  if (closed && !(line.pts.back() == line.pts.front())) line.pts.push_back(line.pts.front());
  line.bClosed = closed;
  if (m_dash.lengths.empty()) return Add(line);
  DashPattern dash = m_dash;
  for (double& l : dash.lengths) l *= m.Scale();
  double phase = 0;
  std::vector<Polyline> pieces;
  if (!Dash(line.pts, dash, phase, pieces)) return Add(line);
  // Dashing can yield more points than were checked above, so each piece is checked again.
  for (Polyline& piece : pieces)
    if (Room(piece.pts.size())) Add(piece);
}

void Drawing::Add(const Polyline& line) {
  m_nPoints += line.pts.size();
  m_pts.insert(m_pts.end(), line.pts.begin(), line.pts.end());
  m_spans.push_back({static_cast<uint32_t>(line.pts.size()), line.nFill, line.bClosed, line.bEdge});
}

void Drawing::Fill(const Affine& m, const std::vector<std::vector<Vec3>>& rings) {
  const uint32_t fill = ++m_nFills;
  const DashPattern dash = std::exchange(m_dash, {});  // a fill's outline is solid
  for (const std::vector<Vec3>& ring : rings) {
    if (ring.size() < 3) continue;
    // Line may drop the ring; without this check the fill number would go to an earlier line.
    const size_t before = m_spans.size();
    Line(m, ring, true);
    if (m_spans.size() > before) m_spans.back().nFill = fill;
  }
  m_dash = dash;
}

void Drawing::Dot(const Affine& m, const Vec3& p) { Line(m, {p, p}, false); }

void ArcPoints(double cx, double cy, double r, double a0, double sweep, double tol, double z,
               std::vector<Vec3>& pts) {
  const int n = Steps(r, sweep, tol);
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + sweep * i / n;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a), z});
  }
}

void BulgePoints(const Vec3& p0, const Vec3& p1, double bulge, double tol, std::vector<Vec3>& pts) {
  const double dx = p1.x - p0.x, dy = p1.y - p0.y, len = std::hypot(dx, dy);
  if (std::fabs(bulge) < 1e-12 || len == 0 || !std::isfinite(bulge)) {
    pts.push_back(p1);
    return;
  }
  // The bulge is the tangent of a quarter of the arc's angle, and k is the centre's signed
  // distance left of the chord's midpoint. From (0,0) to (2,0) with bulge 0.5, k = 0.75, the
  // centre is (1, 0.75) and r = 1.25.
  const double theta = 4 * std::atan(bulge);
  const double k = len * (1 - bulge * bulge) / (4 * bulge);
  const double cx = (p0.x + p1.x) / 2 - dy / len * k, cy = (p0.y + p1.y) / 2 + dx / len * k;
  const double r = std::hypot(p0.x - cx, p0.y - cy);
  const size_t first = pts.size();
  ArcPoints(cx, cy, r, std::atan2(p0.y - cy, p0.x - cx), theta, tol, p0.z, pts);
  pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(first));  // p0 is there already
  // Sets the exact end point, so rounding cannot leave a gap before the next segment.
  pts.back() = p1;
}

// bulge needs an entry for each vertex; the last one bends the closing segment.
void VertexPoints(Drawing& d, const std::vector<Vec3>& v, const std::vector<double>& bulge, bool closed,
                  double tol, std::vector<Vec3>& pts) {
  if (v.empty()) return;
  pts.reserve(pts.size() + v.size() + 1);  // exact without bulges
  pts.push_back(v[0]);
  for (size_t i = 0; i + 1 < v.size() && d.Room(pts.size()); ++i) BulgePoints(v[i], v[i + 1], bulge[i], tol, pts);
  if (closed && v.size() > 1) {
    BulgePoints(v.back(), v[0], bulge.back(), tol, pts);
    pts.pop_back();
  }
}

void EllipsePoints(const Vec3& c, const Vec3& major, const Vec3& minor, double t0, double t1, double tol,
                   std::vector<Vec3>& pts) {
  const int n = Steps(std::max(major.Length(), minor.Length()), t1 - t0, tol);
  for (int i = 0; i <= n; ++i) {
    const double t = t0 + (t1 - t0) * i / n;
    pts.push_back(c + major * std::cos(t) + minor * std::sin(t));
  }
}
}  // namespace host::geo::dxf
