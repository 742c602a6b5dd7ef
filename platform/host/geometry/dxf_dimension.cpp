// A linear DIMENSION without its block (rotated, horizontal, vertical or aligned), drawn
// from its points as GDAL draws it: the dimension line between the two extension lines,
// each extension line from DIMEXO off its origin to DIMEXE past the dimension line, an
// arrowhead (a closed triangle of DIMASZ) inside each end, and the measurement (or the
// entity's text) at the text point.
#include <cmath>
#include <cstdio>
#include <string>

#include "host/geometry/dxf_entities.h"

namespace host::geo::dxf {
namespace {
enum : int { kRotated = 0, kAligned = 1 };

Vec3 Unit(const Vec3& v) {
  const double len = v.Length();
  return len > 0 ? v * (1 / len) : Vec3{};
}

void Arrow(Drawing& d, const Affine& m, const Vec3& tip, const Vec3& inward, double size) {
  if (!(size > 0) || inward.Length() == 0) return;
  const Vec3 side{-inward.y * size / 6, inward.x * size / 6, 0}, back = tip + inward * size;
  d.Line(m, {tip, back + side, back - side}, true);
}
}  // namespace

std::string DimensionKind(const Entity& e) {
  bool ok = true;
  static constexpr const char* kKinds[] = {"rotated", "aligned", "angular", "diameter", "radius", "angular", "ordinate", ""};
  const std::string kind = kKinds[e.Int(70, 0, ok) & 7];
  return ok && !kind.empty() ? kind + " DIMENSION" : "DIMENSION";
}

bool DrawDimensionLines(Drawing& d, const Entity& e, const Place& place) {
  bool ok = true;
  const int type = e.Int(70, 0, ok) & 7;
  const Vec3 at = e.Point(10, ok), text = e.Point(11, ok), p1 = e.Point(13, ok), p2 = e.Point(14, ok);
  const double angle = e.Num(50, 0, ok) * kDegree;
  const std::string_view style = e.Str(3);
  if (!ok) return Refused(d, e);
  if (type != kRotated && type != kAligned) return false;
  const Document& doc = d.Doc();
  const double scale = doc.Dim(Document::kDimScale, style, e);
  const double exo = doc.Dim(Document::kDimExo, style, e) * scale, exe = doc.Dim(Document::kDimExe, style, e) * scale;
  // The dimension line runs through at, along the rotation or along p1 -> p2.
  const Vec3 dir = type == kAligned ? Unit(p2 - p1) : Vec3{std::cos(angle), std::sin(angle), 0};
  if (dir.Length() == 0) return false;
  const Vec3 a1 = at + dir * (p1 - at).Dot(dir), a2 = at + dir * (p2 - at).Dot(dir);
  d.Line(place.m, {a1, a2}, false);
  for (const auto& [origin, end] : {std::pair{p1, a1}, std::pair{p2, a2}}) {
    const Vec3 out = Unit(end - origin);
    if (out.Length() > 0) d.Line(place.m, {origin + out * exo, end + out * exe}, false);
  }
  const Vec3 along = Unit(a2 - a1);
  Arrow(d, place.m, a1, along, doc.ArrowSize(style, e));
  Arrow(d, place.m, a2, along * -1, doc.ArrowSize(style, e));
  // The text: the entity's own, where "<>" (or none) stands for the measurement.
  char measured[64];
  std::snprintf(measured, sizeof measured, "%.*f", static_cast<int>(doc.Dim(Document::kDimDec, style, e)),
                (a2 - a1).Length());
  std::string value(e.Str(1));
  if (value.empty()) value = "<>";
  if (const size_t m = value.find("<>"); m != std::string::npos) value.replace(m, 2, measured);
  MTextAt t;
  t.raw = value;
  t.at = text;
  t.height = doc.Dim(Document::kDimTxt, style, e) * scale;
  t.attach = 5;  // middle centre
  t.turn = std::atan2(along.y, along.x);
  d.textStyle.clear();
  DrawMTextAt(d, t, place);
  return true;
}
}  // namespace host::geo::dxf
