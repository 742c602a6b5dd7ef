// POLYLINE with its VERTEXes: 2-D polylines (in object coordinates, with bulges), 3-D
// polylines, polygon meshes (their grid lines) and polyface meshes (their faces).
#include <array>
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
// In Polyface a record with kVertexFace and kVertexCoords is a corner position, and one with
// kVertexFace alone is a face that lists corners by number.
enum : int { kVertexSplineFit = 8, kVertexFrame = 16, kVertexFace = 128, kVertexCoords = 64 };

// The VERTEXes in columns, as a polyline may have millions: the faces' corner indices only
// for a polyface mesh, widths only when a vertex or the polyline has one.
struct Vertices {
  std::vector<Vec3> p;
  std::vector<double> bulge;
  std::vector<int> flags;
  std::vector<std::array<int, 4>> index;
  Widths widths;
  size_t Size() const { return p.size(); }
};

// The vertices; a vertex without widths has the polyline's (start, end).
bool ReadVertices(Drawing& d, const Tokens& t, Range subs, double start, double end, bool faces, Vertices& out,
                  bool& ok) {
  size_t n = 0;
  for (size_t i = subs.begin; i < subs.end; i = EntityEnd(t, i, subs.end)) n += t.Is(i, 0, "VERTEX");
  if (!d.Room(n)) return false;
  out.p.reserve(n);
  out.bulge.reserve(n);
  out.flags.reserve(n);
  for (size_t i = subs.begin; i < subs.end; i = EntityEnd(t, i, subs.end)) {
    if (!t.Is(i, 0, "VERTEX")) continue;
    const Entity v(t, i, EntityEnd(t, i, subs.end));
    out.p.push_back(v.Point(10, ok));
    out.bulge.push_back(v.Num(42, 0, ok));
    out.flags.push_back(v.Int(70, 0, ok));
    if (faces) out.index.push_back({v.Int(71, 0, ok), v.Int(72, 0, ok), v.Int(73, 0, ok), v.Int(74, 0, ok)});
    const double w0 = v.Num(40, start, ok), w1 = v.Num(41, end, ok);
    if ((w0 != 0 || w1 != 0) && out.widths.start.empty()) {
      out.widths.start.assign(out.Size() - 1, start);
      out.widths.end.assign(out.Size() - 1, end);
    }
    if (!out.widths.start.empty()) {
      out.widths.start.push_back(w0);
      out.widths.end.push_back(w1);
    }
  }
  return true;
}

// Keep(v, keep): the vertices for which keep(i) holds, in order.
template <class Keep>
void KeepVertices(Vertices& v, Keep keep) {
  size_t n = 0;
  const bool wide = !v.widths.start.empty();
  for (size_t i = 0; i < v.Size(); ++i) {
    if (!keep(i)) continue;
    v.p[n] = v.p[i], v.bulge[n] = v.bulge[i], v.flags[n] = v.flags[i];
    if (wide) v.widths.start[n] = v.widths.start[i], v.widths.end[n] = v.widths.end[i];
    ++n;
  }
  v.p.resize(n), v.bulge.resize(n), v.flags.resize(n);
  if (wide) v.widths.start.resize(n), v.widths.end.resize(n);
}

// v holds the grid row by row, nn points to a row, so point (i, j) is v[i * nn + j]. With nm = 3
// and nn = 4, row 1 is points 4 to 7 and column 2 is points 2, 6 and 10. closedN joins the ends of
// rows, closedM those of columns.
void Mesh(Drawing& d, const Affine& m, const std::vector<Vec3>& v, int nm, int nn, bool closedM, bool closedN) {
  // The counts come from the file: they must be positive before the casts to size_t, and their
  // product must fit v, or the iterators below would run past its end.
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
void Polyface(Drawing& d, const Affine& m, const Vertices& all) {
  std::vector<Vec3> coords;
  for (size_t i = 0; i < all.Size(); ++i)
    if ((all.flags[i] & kVertexFace) && (all.flags[i] & kVertexCoords)) coords.push_back(all.p[i]);
  for (size_t f = 0; f < all.Size(); ++f) {
    if (!(all.flags[f] & kVertexFace) || (all.flags[f] & kVertexCoords)) continue;
    std::vector<std::pair<Vec3, bool>> corners;  // corner, edge from it shown
    for (int k = 0; k < 4; ++k) {
      const int idx = std::abs(all.index[f][k]);
      if (idx < 1 || size_t(idx) > coords.size()) continue;
      corners.push_back({coords[idx - 1], all.index[f][k] > 0});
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
  Vertices v;
  if (!ReadVertices(d, e.T(), subs, e.Num(40, 0, ok), e.Num(41, 0, ok), flags & kPolyface, v, ok)) return true;
  if (!ok) return Refused(d, e);
  if (flags & kPolyface) {
    Polyface(d, place.m, v);
    return true;
  }
  // A spline-fit polyline is drawn through its fit vertices, not its frame.
  if (flags & kSplineFit) KeepVertices(v, [&](size_t i) { return !(v.flags[i] & kVertexFrame); });
  if (v.Size() == 0) return false;
  if (flags & kMesh) {
    Mesh(d, place.m, v.p, nm, nn, flags & kClosed, flags & kMeshClosedN);
    return true;
  }
  const bool closed = (flags & kClosed) != 0;
  if (flags & k3d) {
    if (v.Size() == 1) v.p.push_back(v.p[0]);
    d.Line(place.m, v.p, closed);
    return true;
  }
  for (Vec3& p : v.p) p.z = z;  // a 2-D polyline lies at its elevation
  if (d.bStyles && v.Size() > 1 && v.widths.Any()) {
    d.Fill(ocs, WideRings(d, v.p, v.bulge, v.widths, closed, d.Tolerance(ocs)));
    return true;
  }
  const size_t vertices = v.Size();
  std::vector<Vec3> pts;
  VertexPoints(d, v.p, v.bulge, closed, d.Tolerance(ocs), pts);
  v = Vertices();  // their room goes before the line takes its own
  if (pts.size() == 1) pts.push_back(pts[0]);
  d.Line(ocs, pts, closed && vertices > 1);
  return true;
}
}  // namespace host::geo::dxf
