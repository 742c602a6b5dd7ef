// Blocks drawn where they are used: INSERT (with MINSERT's rows and columns, and its
// ATTRIBs), DIMENSION through its block, and LEADER with its arrowhead.
#include <cmath>
#include <cstdint>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_spline.h"
#include "seam/host_geom.h"

namespace host::geo::dxf {
namespace {
constexpr int kMaxDepth = 16;
}  // namespace

bool DrawBlock(Drawing& d, const Block& b, const Affine& m, const Place& place, std::string_view name) {
  for (const Place* p = &place; p; p = p->parent)
    if (p->block == &b) {
      d.Refuse("block " + std::string(name) + " inserts itself");
      return false;
    }
  if (place.depth >= kMaxDepth) {
    d.Refuse("blocks nested deeper than " + std::to_string(kMaxDepth));
    return false;
  }
  Place inner;
  inner.m = Affine::Translate(b.base * -1).Then(m).Then(place.m);
  inner.layer = place.layer;
  inner.lineType = place.lineType;
  inner.depth = place.depth + 1;
  inner.block = &b;
  inner.parent = &place;
  Walk(d, b.entities, inner);
  return d.Ok();
}

bool DrawInsert(Drawing& d, const Entity& e, Range subs, const Place& place) {
  bool ok = true;
  const std::string_view name = e.Str(2);
  const Vec3 at = e.Point(10, ok);
  const double sx = e.Num(41, 1, ok), sy = e.Num(42, 1, ok), sz = e.Num(43, 1, ok);
  const double turn = e.Num(50, 0, ok) * kDegree;
  const int cols = e.Int(70, 1, ok), rows = e.Int(71, 1, ok);
  const double colStep = e.Num(44, 0, ok), rowStep = e.Num(45, 0, ok);
  const Affine ocsOnly = Affine::Ocs(e.Extrusion(ok));
  if (!ok) return Refused(d, e);
  const Block* b = d.Doc().FindBlock(name);
  // The ATTRIBs that follow are placed already: the insert's scale and turn are not theirs.
  Walk(d, subs, place);
  if (!b) {
    d.SkipAs("INSERT of a missing block");
    return false;
  }
  const Affine scaled = Affine::Scaling(sx, sy, sz).Then(Affine::RotateZ(turn));
  const Affine rotate = Affine::RotateZ(turn);
  // Rows times columns times the block is the work of a MINSERT: too much is refused
  // before any of it is done.
  const size_t nr = static_cast<size_t>(std::max(rows, 1)), nc = static_cast<size_t>(std::max(cols, 1));
  const double work = double(nr) * double(nc) * double(b->entities.end - b->entities.begin + 1);
  if (!d.Work(work < 1e15 ? static_cast<size_t>(work) : SIZE_MAX)) return true;
  for (size_t r = 0; r < nr && d.Ok(); ++r)
    for (size_t c = 0; c < nc && d.Ok(); ++c) {
      const Vec3 offset = rotate.ApplyVector({double(c) * colStep, double(r) * rowStep, 0});
      const Affine m = scaled.Then(Affine::Translate(at + offset)).Then(ocsOnly);
      if (!DrawBlock(d, *b, m, place, name)) return true;
    }
  return true;
}

// A DIMENSION is drawn by its block, which holds its lines, arrows and text in world
// coordinates; a linear one without its block from its points (dxf_dimension.cpp).
bool DrawDimension(Drawing& d, const Entity& e, Range, const Place& place) {
  const std::string_view name = e.Str(2);
  const Block* b = d.Doc().FindBlock(name);
  if (!b || name.empty()) {
    if (DrawDimensionLines(d, e, place)) return true;
    // GDAL draws the other kinds by its linear figure from points that mean something
    // else for them (a radius dimension's extension lines from the origin): not drawn.
    if (d.Ok()) d.SkipAs(DimensionKind(e) + " without its block");
    return false;
  }
  DrawBlock(d, *b, Affine(), place, name);
  return true;
}

// LEADER: its vertices in world coordinates (or a spline through them); an arrowhead (a
// closed triangle of its dimension style's arrow size, as the leader overrides it) at the
// first vertex when it has one.
bool DrawLeader(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const bool arrow = e.Int(71, 1, ok) != 0;
  std::vector<Vec3> v;
  const Tokens& t = e.T();
  for (size_t i = e.Begin() + 1; i < e.End() && ok; ++i) {
    if (t.Code(i) == 10) {
      if (!d.Room(v.size())) return true;
      v.push_back({t.Num(i, ok), 0, 0});
    } else if (t.Code(i) == 20 && !v.empty()) {
      v.back().y = t.Num(i, ok);
    } else if (t.Code(i) == 30 && !v.empty()) {
      v.back().z = t.Num(i, ok);
    }
  }
  if (!ok) return Refused(d, e);
  if (v.size() < 2) return false;
  if (e.Int(72, 0, ok) == 1) {  // a spline through the vertices
    std::vector<Vec3> curve;
    FitPoints(v, std::nullopt, std::nullopt, d.Tolerance(place.m), curve);
    d.Line(place.m, curve, false);
  } else {
    d.Line(place.m, v, false);
  }
  const Vec3 dir = v[0] - v[1];
  const double len = dir.Length(), size = d.Doc().ArrowSize(e.Str(3), e);
  if (arrow && len > 0 && size > 0) {
    const Vec3 u = dir * (1 / len), side{-u.y * size / 6, u.x * size / 6, 0};
    const Vec3 back = v[0] - u * size;
    d.Line(place.m, {v[0], back + side, back - side}, true);
  }
  return true;
}
}  // namespace host::geo::dxf
