#pragma once
// Where the entities of a DXF file are drawn: polylines in millimetres as seen from above,
// the report of what was read and skipped, and the limits that keep a hostile file from
// taking unbounded memory or time (points, nesting, the work of expanding inserts).

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/geometry/dash.h"
#include "host/geometry/dxf_document.h"
#include "host/geometry/import_report.h"
#include "host/geometry/polyline.h"

namespace host::geo::dxf {
// Where an entity is drawn: m maps its coordinates to the drawing; layer is the layer of
// the innermost INSERT (empty at the top), which entities on layer 0 take.
struct Place {
  Affine m;
  std::string layer;
  std::string lineType;  // of the innermost INSERT, which BYBLOCK takes
  int depth = 0;
  const Block* block = nullptr;    // the block being drawn (null at the top)
  const Place* parent = nullptr;  // the place of the INSERT that draws it
};

class Drawing {
 public:
  // A drawing of at most maxPoints points; the work of drawing it (Work) may look at 64
  // million pairs, or eight times the file's where that is more.
  Drawing(const Document& doc, ImportReport& report, size_t maxPoints);
  // TakeLines() -> the lines drawn, in order, in a vector of their exact size; the drawing
  // is left empty. The document is not looked at, so it may be gone by then.
  std::vector<Polyline> TakeLines();
  const Document& Doc() const { return m_doc; }
  bool bTexts = true;     // texts drawn (else left out without a word)
  bool bStyles = true;    // patterns, dashes and widths drawn (dxf_read.h: Options)
  // The text style of the text being drawn (its code 7), and the fonts the styles met so
  // far draw in (dxf_text_font.h).
  std::string textStyle;
  struct TextFont {
    int nFont = -1;          // the host's font id; -1 for none
    double dCapScale = 0;    // the font's design height over its capitals' height
    bool bOutline = false;   // a TrueType font: its glyphs are outlines, filled
  };
  std::map<std::string, TextFont, std::less<>> fonts;
  ImportReport& Report() { return m_report; }

  // Line(m, pts, closed): the points through m, seen from above; fewer than two are
  // dropped. A closed line comes back with its first point repeated at its end.
  void Line(const Affine& m, const std::vector<Vec3>& pts, bool closed);
  // Fill(m, rings): one fill of the rings (each closed, a ring inside another a hole),
  // marked as hatch lines; rings of fewer than three points are dropped.
  void Fill(const Affine& m, const std::vector<std::vector<Vec3>>& rings);
  // SetLineType(pattern): the lines of the entity being drawn (in drawing units, before
  // the drawing's scale) are drawn in its dashes; an empty pattern draws them solid.
  void SetLineType(DashPattern pattern) { m_dash = std::move(pattern); }
  // Dot(m, p): a point as a line of zero length.
  void Dot(const Affine& m, const Vec3& p);
  // Tolerance(m): how far a chord may stray from a curve, in the units m maps from, so
  // that it stays within 0.001 mm of the drawing, or a 100,000th of the drawing's size
  // where that is more (a drawing of 100 m needs no chords of a micrometre).
  double Tolerance(const Affine& m) const;

  // SkipAs(kind): the entity being drawn is left out, counted under kind (its type and
  // why: "3DFACE with every edge hidden") rather than under its type alone.
  void SkipAs(std::string kind) { m_skipAs = std::move(kind); }
  // TakeSkipAs() -> the kind set since the last call, or "".
  std::string TakeSkipAs() { return std::exchange(m_skipAs, {}); }

  // Refuse(why): the file is refused; drawing stops.
  void Refuse(std::string why);
  bool Ok() const { return m_why.empty(); }
  const std::string& Why() const { return m_why; }
  // Work(pairs) -> false (and the file refused) once the pairs looked at while drawing,
  // each block counted once per insert, pass the budget.
  bool Work(size_t pairs);
  // Room(n) -> false (and the file refused) when n more points would pass the limit.
  bool Room(size_t n);

 private:
  const Document& m_doc;
  // The lines drawn, packed until TakeLines: their points one after another, and each
  // line's count and flags. Both grow in blocks, not by doubling a vector, and a drawing
  // of millions of short lines spends no allocation on each until it is taken.
  struct Span {
    uint32_t nPts;
    uint32_t nFill;
    bool bClosed, bEdge;
  };
  std::deque<Pt2d> m_pts;
  std::deque<Span> m_spans;
  ImportReport& m_report;
  std::string m_why, m_skipAs;
  size_t m_nPoints = 0, m_nWork = 0, m_nMaxPoints, m_nMaxWork;
  double m_dChord;  // millimetres
  uint32_t m_nFills = 0;
  DashPattern m_dash;
  void Add(const Polyline& line);
};

// Points of curves, appended to pts in the curve's own plane at height z.
// Arc: about (cx, cy) of radius r from angle a0 turning by sweep (radians, counter-
// clockwise when positive), its start point included.
void ArcPoints(double cx, double cy, double r, double a0, double sweep, double tol, double z,
               std::vector<Vec3>& pts);
// Bulge: the segment to p1 of a polyline vertex of that bulge (p1 appended, p0 not).
void BulgePoints(const Vec3& p0, const Vec3& p1, double bulge, double tol, std::vector<Vec3>& pts);
// Vertices: a polyline through v, each segment bulged by the bulge of its first vertex;
// a closed one turns back towards v[0] without repeating it. Stops early when d has no
// room for more points.
void VertexPoints(Drawing& d, const std::vector<Vec3>& v, const std::vector<double>& bulge, bool closed,
                  double tol, std::vector<Vec3>& pts);
// Ellipse: centre c, axis vectors major and minor, parameters t0 to t1 (radians, t1 > t0
// turns counter-clockwise), its start point included.
void EllipsePoints(const Vec3& c, const Vec3& major, const Vec3& minor, double t0, double t1, double tol,
                   std::vector<Vec3>& pts);
}  // namespace host::geo::dxf
