/*
 * Collects pen movements in plotter units and turns them into finished polylines. MoveTo gathers a
 * stroke in m_line until EndLine passes it on, to the polygon buffer while polygon mode is on,
 * otherwise to Emit. Emit applies the line type, then the result is cut to the window, turned and
 * scaled into m_out; fills take a parallel way through EmitFill. Window, rotation and line type
 * are read at that late stage, so a stroke still in hand gets the settings in force when it ends.
 * Take ends the last stroke and hands over the output.
 */
#include "host/geometry/hpgl_plotter.h"

#include <algorithm>
#include <cmath>

namespace host::geo {
namespace {
bool Finite(Pt2d p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

void HpglPlotter::Reset() {
  // Must come first, so that the stroke in hand still goes out with the old window, rotation and
  // line type. The page, the pen state and the output already made are kept.
  EndLine();
  m_p1 = kDefaultP1;
  m_p2 = kDefaultP2;
  m_scale.clear();
  m_bWindow = false;
  m_nRotation = 0;
  m_pos = Pt2d();
  m_bPolygon = false;
  m_polygon.clear();
  SetLineType({}, false);
}

void HpglPlotter::SetP1P2(const std::vector<double>& v) {
  if (v.size() < 2) {
    m_p1 = m_page0;
    m_p2 = m_page0 + PageSpan();
    return;
  }
  const Pt2d span = m_p2 - m_p1;
  m_p1 = Pt2d(v[0], v[1]);
  // With only P1 given, P2 moves along and the span stays: P1 (0, 0) and P2 (1000, 800) with the
  // values 100, 50 make P2 (1100, 850).
  m_p2 = v.size() >= 4 ? Pt2d(v[2], v[3]) : m_p1 + span;
}

void HpglPlotter::SetP1P2Relative(const std::vector<double>& v) {
  const Pt2d page = PageSpan();
  std::vector<double> p;
  for (size_t i = 0; i < v.size() && i < 4; ++i)
    p.push_back((i % 2 ? m_page0.y : m_page0.x) + v[i] / 100 * (i % 2 ? page.y : page.x));
  SetP1P2(p.size() == 3 ? std::vector<double>(p.begin(), p.begin() + 2) : p);
}

void HpglPlotter::SetPage(const std::vector<double>& v) {
  if (v.empty()) return;
  m_page0 = Pt2d();
  m_page1 = Pt2d(v[0], v.size() >= 2 ? v[1] : v[0]);
  // Set before PageSpan is called, which swaps the sides of a turned page only when this is true.
  m_bPage = true;
  m_p1 = m_page0;
  m_p2 = m_page0 + PageSpan();
}

Pt2d HpglPlotter::PageSpan() const {
  const Pt2d span = m_page1 - m_page0;
  return m_bPage && (m_nRotation == 90 || m_nRotation == 270) ? Pt2d(span.y, span.x) : span;
}

void HpglPlotter::SetScale(const std::vector<double>& v) {
  if (v.size() < 4) {
    m_scale.clear();
    return;
  }
  const bool factors = v.size() >= 5 && v[4] == 2;
  // A scale with no extent on an axis is ignored and the earlier one stays, as ToPlotter would
  // divide by zero or put every point of that axis in one place.
  const bool flat = factors ? v[1] == 0 || v[3] == 0 : v[0] == v[1] || v[2] == v[3];
  if (!flat) m_scale = v;
}

// The corners are in current units, fixed in plotter units once set (a later SC or IP does
// not move the window); flipped user axes make the first corner any of the four.
void HpglPlotter::SetWindow(const std::vector<double>& v) {
  m_bWindow = v.size() >= 4;
  if (!m_bWindow) return;
  const Pt2d a = ToPlotter(Pt2d(v[0], v[1])), b = ToPlotter(Pt2d(v[2], v[3]));
  m_win0 = Pt2d(std::min(a.x, b.x), std::min(a.y, b.y));
  m_win1 = Pt2d(std::max(a.x, b.x), std::max(a.y, b.y));
}

void HpglPlotter::SetRotation(double degrees) {
  // The fraction is cut off before the test, so 90.7 counts as 90; other angles leave the rotation
  // unchanged. Stored positions, P1 and P2 stay unturned, since Turned acts on output alone.
  const int r = static_cast<int>(degrees);
  if (r == 0 || r == 90 || r == 180 || r == 270) m_nRotation = r;
}

// User units: per axis a factor and the user value that falls on P1 (plus, for isotropic
// scaling, the share of the leftover room put before the drawing).
Pt2d HpglPlotter::ToPlotter(Pt2d u) const {
  if (m_scale.empty()) return u;
  const std::vector<double>& v = m_scale;
  const Pt2d span = m_p2 - m_p1;
  if (v.size() >= 5 && v[4] == 2) return Pt2d(m_p1.x + (u.x - v[0]) * v[1], m_p1.y + (u.y - v[2]) * v[3]);
  double sx = span.x / (v[1] - v[0]), sy = span.y / (v[3] - v[2]);
  Pt2d offset;
  // Isotropic: both axes take the smaller factor but keep their own sign, so mirrored axes stay
  // mirrored. For a span of 1000 x 600 and user ranges 0 to 100, the factors 10 and 6 become 6; x
  // has 400 left over, and the default 50 percent puts 200 of it before the drawing.
  if (v.size() >= 5 && v[4] == 1) {
    const double s = std::min(std::fabs(sx), std::fabs(sy));
    sx = std::copysign(s, sx);
    sy = std::copysign(s, sy);
    const double left = v.size() >= 6 ? v[5] : 50, bottom = v.size() >= 7 ? v[6] : 50;
    offset = Pt2d((span.x - (v[1] - v[0]) * sx) * left / 100,
                  (span.y - (v[3] - v[2]) * sy) * bottom / 100);
  }
  return Pt2d(m_p1.x + offset.x + (u.x - v[0]) * sx, m_p1.y + offset.y + (u.y - v[2]) * sy);
}

Pt2d HpglPlotter::ToUser(Pt2d p) const {
  if (m_scale.empty()) return p;
  // Probing ToPlotter with the origin and two unit steps inverts each scale form without repeating
  // its formulas. The axes never mix, so one division per axis is enough.
  const Pt2d o = ToPlotter(Pt2d(0, 0)), x = ToPlotter(Pt2d(1, 0)) - o, y = ToPlotter(Pt2d(0, 1)) - o;
  const Pt2d u((p.x - o.x) / x.x, (p.y - o.y) / y.y);
  return Finite(u) ? u : Pt2d();  // P1 and P2 on one line: every user point is one place
}

double HpglPlotter::ScaleX() const {
  return m_scale.empty() ? 1.0 : std::fabs(ToPlotter(Pt2d(1, 0)).x - ToPlotter(Pt2d(0, 0)).x);
}

void HpglPlotter::SetPen(bool down) {
  if (!down) EndLine();
  m_bDown = down;
}

void HpglPlotter::MoveTo(Pt2d p) {
  if (!Finite(p)) return;
  if (m_bDown) {
    // The starting point is added only with the first real move, so lowering the pen and lifting
    // it again leaves no mark.
    if (m_line.pts.empty()) m_line.pts.push_back(m_pos);
    m_line.pts.push_back(p);
    ++m_nPoints;
  } else {
    EndLine();
  }
  m_pos = p;
}

void HpglPlotter::JumpTo(Pt2d p) {
  // The pen keeps its up or down state, but the jump itself is not drawn: a lowered pen starts a
  // new stroke from the new place.
  EndLine();
  if (Finite(p)) m_pos = p;
}

void HpglPlotter::Path(std::vector<Pt2d> pts, bool closed, bool fill) {
  EndLine();
  if (pts.size() < 2) return;
  m_nPoints += pts.size();
  Polyline line{std::move(pts), closed};
  // In polygon mode the path only becomes another ring; whether it is filled is left to
  // DrawPolygon.
  if (m_bPolygon) {
    m_polygon.push_back(std::move(line));
  } else if (fill && closed) {
    EmitFill({line}, true);
  } else {
    Emit(line);
  }
}

void HpglPlotter::PolygonMode(int n) {
  // Runs before the mode changes, so on 2 the last ring still reaches the buffer. Values other
  // than 0 and 2 do just this, which closes off one ring and lets the next begin.
  EndLine();
  if (n == 0) {
    m_polygon.clear();
    m_bFilled = m_bEdged = false;
    m_bPolygon = true;
  } else if (n == 2) {
    m_bPolygon = false;
  }
}

bool HpglPlotter::DrawPolygon(bool fill) {
  EndLine();
  if (m_polygon.empty()) return false;
  // The buffer stays after drawing, so one polygon can be both filled and edged. A fill made first
  // carries the edge flag and makes a later edge needless; after an edge, the fill goes out
  // without that flag.
  if (m_bFilled || (m_bEdged && !fill)) return true;
  for (const Polyline& line : m_polygon) m_nPoints += line.pts.size();
  if (fill) {
    EmitFill(m_polygon, !m_bEdged);
    m_bFilled = true;
    return true;
  }
  for (Polyline line : m_polygon) {
    line.bClosed = true;
    Emit(line);
  }
  m_bEdged = true;
  return true;
}

std::vector<Polyline> HpglPlotter::Take() {
  EndLine();
  return std::move(m_out);
}

void HpglPlotter::EndLine() {
  if (m_line.pts.size() >= 2) {
    if (m_bPolygon) {
      m_polygon.push_back(std::move(m_line));
    } else {
      Emit(m_line);
    }
  }
  m_line = Polyline();
}

void HpglPlotter::SetLineType(const DashPattern& pattern, bool dots) {
  m_dash = pattern;
  m_bDots = dots;
  m_dDashPhase = 0;
}

void HpglPlotter::Emit(const Polyline& plu) {
  for (const Pt2d& p : plu.pts)
    if (!Finite(p)) return;
  std::vector<Pt2d> pts = plu.pts;
  // Repeating the first point gives the closing side its own segment, so that dashes and the
  // window treat it like the others.
  if (plu.bClosed && !(pts.front() == pts.back())) pts.push_back(pts.front());
  if (!m_bSolid && m_bDots) {
    for (const Pt2d& p : pts) EmitSolid({p, p}, false);
    return;
  }
  std::vector<Polyline> dashes;
  // When Dash returns false, the line is drawn solid.
  if (m_bSolid || !Dash(pts, m_dash, m_dDashPhase, dashes)) {
    EmitSolid(pts, plu.bClosed);
    return;
  }
  for (const Polyline& d : dashes) EmitSolid(d.pts, false);
}

void HpglPlotter::EmitSolid(const std::vector<Pt2d>& pts, bool closed) {
  if (!m_bWindow) {
    Polyline mm;
    for (const Pt2d& p : pts) mm.pts.push_back(Turned(p) * kPlotterUnit);
    // Four points are a triangle with its first point repeated, the least that encloses an area.
    mm.bClosed = closed && mm.pts.size() >= 4;
    m_out.push_back(std::move(mm));
    return;
  }
  EmitClipped(pts);
}

// The rings of one fill, each closed and cut to the window (Sutherland and Hodgman's
// clipping of a polygon, edge by edge), in millimetres.
void HpglPlotter::EmitFill(const std::vector<Polyline>& rings, bool edge) {
  // All rings of one call share this number, which keeps outlines and holes together as one fill.
  const uint32_t fill = ++m_nFills;
  for (const Polyline& ring : rings) {
    std::vector<Pt2d> pts = ring.pts;
    bool finite = true;
    for (const Pt2d& p : pts) finite = finite && Finite(p);
    if (!finite) continue;
    // The loop below already joins the last point to the first, so a repeated end would only add
    // an empty side.
    if (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    for (int side = 0; m_bWindow && side < 4 && !pts.empty(); ++side) {
      auto inside = [&](Pt2d p) {
        switch (side) {
          case 0: return p.x >= m_win0.x;
          case 1: return p.x <= m_win1.x;
          case 2: return p.y >= m_win0.y;
          default: return p.y <= m_win1.y;
        }
      };
      // Called only for ends on opposite sides of the edge, so the divisor is not zero. With the
      // left edge at 0, a (-10, 0) and b (30, 40) give t = 0.25 and the point (0, 10).
      auto cut = [&](Pt2d a, Pt2d b) {
        const double t = side < 2 ? ((side ? m_win1.x : m_win0.x) - a.x) / (b.x - a.x)
                                  : ((side == 3 ? m_win1.y : m_win0.y) - a.y) / (b.y - a.y);
        return a + (b - a) * t;
      };
      std::vector<Pt2d> kept;
      for (size_t i = 0; i < pts.size(); ++i) {
        const Pt2d a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i];
        if (inside(b)) {
          if (!inside(a)) kept.push_back(cut(a, b));
          kept.push_back(b);
        } else if (inside(a)) {
          kept.push_back(cut(a, b));
        }
      }
      pts = std::move(kept);
    }
    if (pts.size() < 3) continue;
    Polyline mm;
    for (const Pt2d& p : pts) mm.pts.push_back(Turned(p) * kPlotterUnit);
    mm.pts.push_back(mm.pts.front());
    mm.bClosed = true;
    mm.nFill = fill;
    mm.bEdge = edge;
    m_out.push_back(std::move(mm));
  }
}

// The parts of a path inside the window (Liang and Barsky's clipping of each segment).
void HpglPlotter::EmitClipped(const std::vector<Pt2d>& pts) {
  Polyline piece;
  auto flush = [&] {
    if (piece.pts.size() >= 2) m_out.push_back(std::move(piece));
    piece = Polyline();
  };
  for (size_t i = 1; i < pts.size(); ++i) {
    const Pt2d a = pts[i - 1], d = pts[i] - a;
    double t0 = 0, t1 = 1;
    const double p[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {a.x - m_win0.x, m_win1.x - a.x, a.y - m_win0.y, m_win1.y - a.y};
    bool inside = true;
    for (int k = 0; k < 4 && inside; ++k) {
      // Zero means the segment runs parallel to this side, and only its position counts. A dot has
      // zero for all four and is kept when it lies in the window.
      if (p[k] == 0) {
        inside = q[k] >= 0;
      } else {
        const double t = q[k] / p[k];
        // Negative p enters across this side, positive leaves. In a window from 0 to 100, the
        // segment (-50, 50) to (150, 50) gets t0 = 0.25 and t1 = 0.75, which leaves (0, 50) to
        // (100, 50).
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        inside = t0 <= t1;
      }
    }
    if (!inside) {
      flush();
      continue;
    }
    // The ends themselves where they are inside: a + (b - a) is not always b.
    const Pt2d s = Turned(t0 > 0 ? a + d * t0 : a) * kPlotterUnit;
    const Pt2d e = Turned(t1 < 1 ? a + d * t1 : pts[i]) * kPlotterUnit;
    // An uncut end and the next segment's start come from the same point by the same sums, so
    // exact comparison is enough to join them.
    if (piece.pts.empty() || !(piece.pts.back() == s)) {
      flush();
      piece.pts.push_back(s);
    }
    piece.pts.push_back(e);
    if (t1 < 1) flush();
  }
  flush();
}

// RO turns the plot counter-clockwise about the origin; with a page (PS) it is moved back
// onto the page, the turned page's corner at the page's.
Pt2d HpglPlotter::Turned(Pt2d p) const {
  // The page's unswapped sides are needed here. At 90 degrees on a 1000 x 600 page, (0, 0) goes to
  // (1000, 0) and (600, 1000) to (0, 600).
  const Pt2d page = m_bPage ? m_page1 - m_page0 : Pt2d();
  switch (m_nRotation) {
    case 90: return Pt2d(page.x - p.y, p.x);
    case 180: return Pt2d(page.x - p.x, page.y - p.y);
    case 270: return Pt2d(p.y, page.y - p.x);
    default: return p;
  }
}
}  // namespace host::geo
