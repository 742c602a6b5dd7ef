// TEXT, ATTRIB and ATTDEF: one line of text at its alignment points, height, width
// factor, turn, slant and mirroring, in object coordinates.
#include <cmath>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_text_shape.h"
#include "seam/host_geom.h"

namespace host::geo::dxf {
namespace {
enum HAlign { kLeft, kCentre, kRight, kAligned, kMiddle, kFit };
enum VAlign { kBaseline, kBottom, kVMiddle, kTop };
// Below the base line to the bottom of descenders, as a share of the height.
constexpr double kDescent = 0.3;
}  // namespace

bool DrawText(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const std::string_view type = e.Type();
  const bool attrib = type != "TEXT";
  if (attrib && (e.Int(70, 0, ok) & 1)) {
    d.SkipAs(std::string(type) + " made invisible");
    return false;
  }
  const std::u16string text = TextCodes(d.Doc().Decode(type == "ATTDEF" ? e.Str(2) : e.Str(1)));
  const Vec3 p1 = e.Point(10, ok);
  const bool hasP2 = e.Has(11);
  const Vec3 p2 = e.Point(11, ok, p1);
  double height = e.Num(40, 1, ok), width = e.Num(41, 1, ok);
  double turn = e.Num(50, 0, ok) * kDegree;
  const double slant = e.Num(51, 0, ok) * kDegree;
  const int mirror = e.Int(71, 0, ok), h = e.Int(72, 0, ok), v = e.Int(attrib ? 74 : 73, 0, ok);
  const Affine m = Ocs(e, place, ok);
  if (!ok) return Refused(d, e);
  if (text.empty() || !(height > 0)) return false;
  if (!(width > 0)) width = 1;

  d.textStyle = std::string(e.Str(7));
  std::vector<Polyline> lines;
  const int align = h == kCentre || h == kMiddle ? 1 : h == kRight ? 2 : 0;
  if (!ShapeText(d, text, height, align, height, lines)) return false;
  Vec3 anchor = (h == kLeft && v == kBaseline) || !hasP2 ? p1 : p2;
  double sx = width, sy = 1;
  if (h == kAligned || h == kFit) {
    const double dist = std::hypot(p2.x - p1.x, p2.y - p1.y), ink = InkWidth(lines);
    if (dist > 0 && ink > 0) {
      turn = std::atan2(p2.y - p1.y, p2.x - p1.x);
      sx = dist / ink;
      if (h == kAligned) sy = sx;
      anchor = p1;
    }
  }
  double dy = 0;
  if (v == kBottom) dy = kDescent * height;
  if (v == kVMiddle || h == kMiddle) dy = -height / 2;
  if (v == kTop) dy = -height;
  if (mirror & 2) sx = -sx;
  if (mirror & 4) sy = -sy;
  // Text coordinates: slant, then width factor and mirroring, then the turn, then the anchor.
  const Affine shape{{sx, 0, 0}, {std::tan(slant) * sx, sy, 0}, {0, 0, 1}, {0, dy * sy, 0}};
  const Affine local = shape.Then(Affine::RotateZ(turn)).Then(Affine::Translate(anchor));
  DrawShape(d, lines, local, m);
  return true;
}
}  // namespace host::geo::dxf
