#pragma once
// The drawers of DXF entity kinds, one function a kind. Each draws entity e (with the
// entities that belong to it, such as a POLYLINE's VERTEXes, in subs) at place and
// returns false when the entity has nothing to draw (a circle of radius 0, an invisible
// attribute); a value that should be a number and is not refuses the file.

#include <string>
#include <string_view>

#include "host/geometry/dxf_draw.h"

namespace host::geo::dxf {
using Drawer = bool (*)(Drawing& d, const Entity& e, Range subs, const Place& place);

// The drawer of an entity kind; null for a kind that is not drawn.
Drawer FindDrawer(std::string_view type);

// Walk(d, entities, place): draws every entity of the range (the ENTITIES section or a
// block's contents), counting each in the report by kind.
void Walk(Drawing& d, Range entities, const Place& place);

// Drawers, by file.
// dxf_entities.cpp
bool DrawLine(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawPoint(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawCircle(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawArc(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawEllipse(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawLwPolyline(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawSolid(Drawing& d, const Entity& e, Range subs, const Place& place);
bool Draw3dFace(Drawing& d, const Entity& e, Range subs, const Place& place);
// dxf_polyline.cpp
bool DrawPolyline(Drawing& d, const Entity& e, Range subs, const Place& place);
// dxf_spline.cpp
bool DrawSpline(Drawing& d, const Entity& e, Range subs, const Place& place);
// dxf_hatch.cpp
bool DrawHatch(Drawing& d, const Entity& e, Range subs, const Place& place);
// dxf_text.cpp, dxf_mtext.cpp
bool DrawText(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawMText(Drawing& d, const Entity& e, Range subs, const Place& place);
// The text of an MTEXT, or of another entity that holds one (MULTILEADER), at its place.
struct MTextAt {
  std::string raw;  // its value, formatting codes and all
  Vec3 at, normal{0, 0, 1};
  double height = 1, width = 0, spacing = 1, turn = 0;  // turn: radians in the OCS
  int attach = 1;   // 1 top left .. 9 bottom right
};
bool DrawMTextAt(Drawing& d, const MTextAt& m, const Place& place);
// dxf_insert.cpp
// DrawBlock(d, b, m, place, name): block b through m (its own coordinates to place's);
// false (and the file refused) when blocks nest too deep or a block inserts itself.
bool DrawBlock(Drawing& d, const Block& b, const Affine& m, const Place& place, std::string_view name);
bool DrawInsert(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawDimension(Drawing& d, const Entity& e, Range subs, const Place& place);
bool DrawLeader(Drawing& d, const Entity& e, Range subs, const Place& place);
// dxf_dimension.cpp: a linear DIMENSION that has no block, from its points; false for
// another kind of dimension.
bool DrawDimensionLines(Drawing& d, const Entity& e, const Place& place);
// DimensionKind(e): "radius DIMENSION" and the like, by its type (code 70).
std::string DimensionKind(const Entity& e);
// dxf_mleader.cpp
bool DrawMultiLeader(Drawing& d, const Entity& e, Range subs, const Place& place);

// Refused(d, e) -> false, with the file refused for a value of e that is not a number.
bool Refused(Drawing& d, const Entity& e);
// Ocs(e, place, ok): the map of e's object coordinates (by its extrusion) to the drawing.
Affine Ocs(const Entity& e, const Place& place, bool& ok);
}  // namespace host::geo::dxf
