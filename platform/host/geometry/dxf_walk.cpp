// Walking a list of entities: which are drawn (model space, layers shown), by which
// drawer, and what the report counts.
#include <algorithm>
#include <utility>

#include "host/geometry/dxf_entities.h"

namespace host::geo::dxf {
namespace {
const std::pair<std::string_view, Drawer> kDrawers[] = {
    {"LINE", DrawLine},         {"POINT", DrawPoint},       {"CIRCLE", DrawCircle},
    {"ARC", DrawArc},           {"ELLIPSE", DrawEllipse},   {"LWPOLYLINE", DrawLwPolyline},
    {"POLYLINE", DrawPolyline}, {"SOLID", DrawSolid},       {"TRACE", DrawSolid},
    {"3DFACE", Draw3dFace},     {"SPLINE", DrawSpline},     {"HELIX", DrawSpline},
    {"HATCH", DrawHatch},       {"TEXT", DrawText},         {"ATTRIB", DrawText},
    {"ATTDEF", DrawText},       {"MTEXT", DrawMText},       {"INSERT", DrawInsert},
    {"DIMENSION", DrawDimension}, {"ARC_DIMENSION", DrawDimension}, {"LARGE_RADIAL_DIMENSION", DrawDimension},
    {"LEADER", DrawLeader},     {"MULTILEADER", DrawMultiLeader},
};

// The kinds drawn in their line type's dashes: lines and curves (texts, fills, hatch
// patterns and the arrows of leaders are drawn solid, as CAD programs draw them).
constexpr std::string_view kDashed[] = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "SPLINE"};

// The line type e draws in: its own (code 6); BYLAYER or none its layer's, BYBLOCK its
// insert's.
std::string LineTypeOf(const Document& doc, const Entity& e, std::string_view layer, const Place& place) {
  std::string name = Upper(e.Str(6));
  if (name.empty() || name == "BYLAYER") name = Upper(doc.LayerLineType(layer));
  if (name == "BYBLOCK") name = place.lineType;
  return name;
}

// The dashes of line type name for e, by the drawing's and e's own scale (code 48).
DashPattern DashesOf(const Document& doc, const Entity& e, const std::string& name) {
  const std::vector<double>* elements = doc.LineType(name);
  if (!elements) return {};
  bool ok = true;
  const double own = e.Num(48, 1, ok);
  const double scale = doc.LineTypeScale() * (ok && own > 0 ? own : 1);
  DashPattern dash = SignedPattern(*elements);
  for (double& l : dash.lengths) l *= scale;
  return dash;
}

// The entities that belong to the one at pair i: a POLYLINE's VERTEXes, an INSERT's
// ATTRIBs, up to and with their SEQEND.
Range Subs(const Tokens& t, size_t end, size_t r) {
  Range subs{end, end};
  size_t j = end;
  while (j < r && (t.Is(j, 0, "VERTEX") || t.Is(j, 0, "ATTRIB"))) j = EntityEnd(t, j, r);
  subs.end = j;
  if (j < r && t.Is(j, 0, "SEQEND")) subs.end = EntityEnd(t, j, r);
  return subs;
}
}  // namespace

Drawer FindDrawer(std::string_view type) {
  for (const auto& [name, drawer] : kDrawers)
    if (name == type) return drawer;
  return nullptr;
}

void Walk(Drawing& d, Range r, const Place& place) {
  const Tokens& t = d.Doc().T();
  const Document& doc = d.Doc();
  ImportReport& report = d.Report();
  for (size_t i = r.begin; i < r.end && d.Ok();) {
    const Entity e(t, i, EntityEnd(t, i, r.end));
    const std::string_view type = e.Type();
    Range subs{e.End(), e.End()};
    if (type == "POLYLINE" || type == "INSERT") subs = Subs(t, e.End(), r.end);
    i = subs.end;
    if (!d.Work(subs.end - e.Begin())) return;
    if (t.Code(e.Begin()) != 0) continue;
    // A definition of an attribute inside a block is drawn by the ATTRIBs of its inserts.
    if (type == "ATTDEF" && place.block) continue;
    if (type == "SEQEND" || type == "ENDBLK") continue;
    bool ok = true;
    if (e.Int(67, 0, ok) == 1) {
      // A paper-space viewport only shows model space, which is drawn: nothing is lost.
      if (type != "VIEWPORT") report.Skip(std::string(type) + " in paper space");
      continue;
    }
    std::string_view layer = e.Str(8);
    if (layer.empty()) layer = "0";
    const std::string_view shown = layer == "0" && !place.layer.empty() ? std::string_view(place.layer) : layer;
    if (doc.Frozen(layer) || doc.Frozen(shown)) {
      report.Skip(std::string(type) + " on a frozen layer");
      continue;
    }
    // The contents of an INSERT on an off layer still show, but for those on layer 0.
    if (doc.Off(shown) && type != "INSERT") {
      report.Skip(std::string(type) + " on an off layer");
      continue;
    }
    if (e.Int(60, 0, ok) == 1) {
      report.Skip(std::string(type) + " made invisible");
      continue;
    }
    const Drawer drawer = FindDrawer(type);
    if (!drawer) {
      report.Skip(type);
      continue;
    }
    Place here = place;
    here.layer = std::string(shown);
    here.lineType = LineTypeOf(doc, e, shown, place);
    if (d.bStyles && std::find(std::begin(kDashed), std::end(kDashed), type) != std::end(kDashed))
      d.SetLineType(DashesOf(doc, e, here.lineType));
    const bool drew = drawer(d, e, subs, here);
    d.SetLineType({});
    if (!d.Ok()) return;
    if (std::string as = d.TakeSkipAs(); !as.empty())
      report.Skip(as);
    else if (drew)
      report.Read(type);
    else
      report.Skip(type);
  }
}
}  // namespace host::geo::dxf
