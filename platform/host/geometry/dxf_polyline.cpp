// POLYLINE with its VERTEXes: 2-D polylines (in object coordinates, with bulges), 3-D
// polylines, polygon meshes (their grid lines) and polyface meshes (their faces).
#include <cmath>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_wide.h"

namespace host::geo::dxf {
namespace {
enum : int {
  kClosed = 1,
  kSplineFit = 4,
  k3d = 8,
  kMesh = 16,
  kMeshClosedN = 32,
  kPolyface = 64,
};
enum : int { kVertexSplineFit = 8, kVertexFrame = 16, kVertexFace = 128, kVertexCoords = 64 };

struct Vertex {
  Vec3 p;
  double bulge = 0, start = 0, end = 0;  // widths
  int flags = 0;
  int index[4] = {0, 0, 0, 0};
};

// The vertices; a vertex without widths has the polyline's (start, end).
bool ReadVertices(Drawing& d, const Tokens& t, Range subs, double start, double end, std::vector<Vertex>& out,
                  bool& ok) {
  for (size_t i = subs.begin; i < subs.end; i = EntityEnd(t, i, subs.end)) {
    if (!t.Is(i, 0, "VERTEX")) continue;
    const Entity v(t, i, EntityEnd(t, i, subs.end));
    Vertex x;
    x.p = v.Point(10, ok);
    x.bulge = v.Num(42, 0, ok);
    x.start = v.Num(40, start, ok);
    x.end = v.Num(41, end, ok);
    x.flags = v.Int(70, 0, ok);
    for (int k = 0; k < 4; ++k) x.index[k] = v.Int(71 + k, 0, ok);
    if (!d.Room(out.size())) return false;
    out.push_back(x);
  }
  return true;
}

void Mesh(Drawing& d, const Affine& m, const std::vector<Vec3>& v, int nm, int nn, bool closedM, bool closedN) {
  if (nm < 1 || nn < 1 || size_t(nm) * size_t(nn) > v.size()) return;
  for (int i = 0; i < nm && d.Ok(); ++i)
    d.Line(m, std::vector<Vec3>(v.begin() + i * nn, v.begin() + (i + 1) * nn), closedN);
  for (int j = 0; j < nn && d.Ok(); ++j) {
    std::vector<Vec3> col;
    for (int i = 0; i < nm; ++i) col.push_back(v[size_t(i) * nn + j]);
    d.Line(m, col, closedM);
  }
}

// Each face of a polyface mesh: its visible edges (a negative index hides the edge that
// starts at that corner).
void Polyface(Drawing& d, const Affine& m, const std::vector<Vertex>& all) {
  std::vector<Vec3> coords;
  for (const Vertex& v : all)
    if ((v.flags & kVertexFace) && (v.flags & kVertexCoords)) coords.push_back(v.p);
  for (const Vertex& f : all) {
    if (!(f.flags & kVertexFace) || (f.flags & kVertexCoords)) continue;
    std::vector<std::pair<Vec3, bool>> corners;  // corner, edge from it shown
    for (int k = 0; k < 4; ++k) {
      const int idx = std::abs(f.index[k]);
      if (idx < 1 || size_t(idx) > coords.size()) continue;
      corners.push_back({coords[idx - 1], f.index[k] > 0});
    }
    const size_t n = corners.size();
    for (size_t k = 0; k < n && n > 1 && d.Ok(); ++k)
      if (corners[k].second) d.Line(m, {corners[k].first, corners[(k + 1) % n].first}, false);
  }
}
}  // namespace

bool DrawPolyline(Drawing& d, const Entity& e, Range subs, const Place& place) {
  bool ok = true;
  const int flags = e.Int(70, 0, ok);
  const double z = e.Num(30, 0, ok);
  const int nm = e.Int(71, 0, ok), nn = e.Int(72, 0, ok);
  const Affine ocs = Ocs(e, place, ok);
  std::vector<Vertex> v;
  if (!ReadVertices(d, e.T(), subs, e.Num(40, 0, ok), e.Num(41, 0, ok), v, ok)) return true;
  if (!ok) return Refused(d, e);
  if (flags & kPolyface) {
    Polyface(d, place.m, v);
    return true;
  }
  // A spline-fit polyline is drawn through its fit vertices, not its frame.
  std::vector<Vertex> drawn;
  for (const Vertex& x : v)
    if (!(x.flags & kVertexFrame) || !(flags & kSplineFit)) drawn.push_back(x);
  if (drawn.empty()) return false;
  std::vector<Vec3> pts;
  if (flags & kMesh) {
    for (const Vertex& x : drawn) pts.push_back(x.p);
    Mesh(d, place.m, pts, nm, nn, flags & kClosed, flags & kMeshClosedN);
    return true;
  }
  const bool closed = (flags & kClosed) != 0;
  if (flags & k3d) {
    for (const Vertex& x : drawn) pts.push_back(x.p);
    if (pts.size() == 1) pts.push_back(pts[0]);
    d.Line(place.m, pts, closed);
    return true;
  }
  std::vector<Vec3> at;
  std::vector<double> bulge;
  Widths widths;
  for (const Vertex& x : drawn) {
    at.push_back({x.p.x, x.p.y, z});
    bulge.push_back(x.bulge);
    widths.start.push_back(x.start);
    widths.end.push_back(x.end);
  }
  if (d.bStyles && at.size() > 1 && widths.Any()) {
    d.Fill(ocs, WideRings(d, at, bulge, widths, closed, d.Tolerance(ocs)));
    return true;
  }
  VertexPoints(d, at, bulge, closed, d.Tolerance(ocs), pts);
  if (pts.size() == 1) pts.push_back(pts[0]);
  d.Line(ocs, pts, closed && drawn.size() > 1);
  return true;
}
}  // namespace host::geo::dxf
