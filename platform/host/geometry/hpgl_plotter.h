#pragma once
// The state of an HPGL plotter as a file sets it, and the paths it draws: the scaling
// points P1 and P2, user units (SC), the window (IW), the rotation (RO), the pen and the
// polygon buffer of HP-GL/2.

#include <cstddef>
#include <vector>

#include "host/geometry/dash.h"
#include "host/geometry/polyline.h"

namespace host::geo {
constexpr double kPlotterUnit = 0.025;  // millimetres

// The page of a plotter that is not told otherwise: P1 and P2 of an A4 sheet, 10000 by
// 7200 plotter units apart, as the classic pen plotters place them.
inline const Pt2d kDefaultP1{603, 521}, kDefaultP2{10603, 7721};

class HpglPlotter {
public:
  void Reset();  // IN
  // IP: no values put P1 and P2 on the page's corners; two move P1 and keep P2 as far from
  // it; four set both.
  void SetP1P2(const std::vector<double>& v);
  // IR: P1 (and P2) in percent of the page (PS sets the page, else the default P1..P2).
  void SetP1P2Relative(const std::vector<double>& v);
  // PS length, width: the page along x and y. With a page, a turned plot (RO) is moved back
  // onto it, as HP-GL/2 does: the turned page's lower left corner is the page's, and IP and
  // IR count in the turned page (90 and 270 degrees swap its sides).
  void SetPage(const std::vector<double>& v);
  // SC: none turns user units off; xmin,xmax,ymin,ymax[,0|1[,left,bottom]] or
  // xmin,xfactor,ymin,yfactor,2. A scaling of no extent is ignored, as a plotter does.
  void SetScale(const std::vector<double>& v);
  // IW: none resets, else two corners in current units.
  void SetWindow(const std::vector<double>& v);
  // RO: 0, 90, 180 or 270; P1, P2 and the window keep their values and turn with the plot.
  void SetRotation(double degrees);

  // Current units (user units when SC is on, else plotter units) to plotter units and back.
  Pt2d ToPlotter(Pt2d u) const;
  Pt2d ToUser(Pt2d p) const;
  // A length along x in current units, in plotter units (the radius of CI, AR, WG).
  double ScaleX() const;

  Pt2d P1() const { return m_p1; }
  Pt2d P2() const { return m_p2; }
  Pt2d Pos() const { return m_pos; }  // plotter units
  bool PenDown() const { return m_bDown; }
  void SetPen(bool down);
  // MoveTo(p): the pen goes to p (plotter units), drawing when it is down.
  void MoveTo(Pt2d p);
  // JumpTo(p): the pen goes to p without drawing; it stays up or down.
  void JumpTo(Pt2d p);
  // Path(pts, closed, fill): a whole path in plotter units, drawn (or, in polygon mode,
  // kept as a subpolygon); a closed path with fill is drawn as a fill of its own. The pen
  // ends where it was.
  void Path(std::vector<Pt2d> pts, bool closed, bool fill = false);

  // Polygon mode: PM0 starts it (emptying the buffer), PM1 closes a subpolygon, PM2 ends it.
  void PolygonMode(int n);
  bool InPolygon() const { return m_bPolygon; }
  // DrawPolygon(fill) -> false when the buffer is empty; else its subpolygons are drawn
  // closed: FP as one fill, EP as their outlines. Each buffer is drawn once: an EP after
  // FP adds nothing (the fill marks its outline), an FP after EP only the hatch lines.
  bool DrawPolygon(bool fill);

  // LT: lines from now on drawn in pattern (plotter units; empty: solid), or as a dot at
  // each of their points. Labels are drawn solid: SetSolid(true) while they are drawn.
  void SetLineType(const DashPattern& pattern, bool dots);
  void SetSolid(bool solid) { m_bSolid = solid; }

  // Points drawn so far; past MaxImportPoints() the file is refused.
  size_t Points() const { return m_nPoints; }
  // Take() -> the drawing in millimetres.
  std::vector<Polyline> Take();

private:
  void EndLine();
  void Emit(const Polyline& plu);             // in the line type, clipped, turned, in millimetres
  void EmitSolid(const std::vector<Pt2d>& pts, bool closed);
  void EmitClipped(const std::vector<Pt2d>& pts);
  void EmitFill(const std::vector<Polyline>& rings, bool edge);
  Pt2d Turned(Pt2d p) const;
  Pt2d PageSpan() const;  // the page's sides as the turned plot sees them

  Pt2d m_p1 = kDefaultP1, m_p2 = kDefaultP2;
  Pt2d m_page0 = kDefaultP1, m_page1 = kDefaultP2;  // the page IR counts in
  bool m_bPage = false;                             // PS set the page
  std::vector<double> m_scale;                      // SC's values; empty: off
  bool m_bWindow = false;
  Pt2d m_win0, m_win1;
  int m_nRotation = 0;
  Pt2d m_pos;
  bool m_bDown = false;
  Polyline m_line;  // the pen-down path being drawn, plotter units
  bool m_bPolygon = false;
  std::vector<Polyline> m_polygon;  // subpolygons, plotter units
  bool m_bFilled = false, m_bEdged = false;  // the buffer was drawn by FP, by EP
  uint32_t m_nFills = 0;
  DashPattern m_dash;
  bool m_bDots = false, m_bSolid = false;
  double m_dDashPhase = 0;
  std::vector<Polyline> m_out;      // millimetres
  size_t m_nPoints = 0;
};
}  // namespace host::geo
