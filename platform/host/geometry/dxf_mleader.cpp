// MULTILEADER: its leader lines, each from an arrowhead through its vertices to the
// leader's last point and on along its dogleg, and its text or its block (at its
// position, scaled and turned about z), all in world coordinates from the entity's
// context data. A leader line starts at the arrowhead's base, as the
// arrowhead (a closed triangle) covers the rest.
#include <string>
#include <vector>

#include "host/geometry/dxf_entities.h"

namespace host::geo::dxf {
namespace {
struct Leader {
  bool bLast = false, bDogleg = false;
  Vec3 last, dogleg;
  double dDogleg = 0;
  std::vector<std::vector<Vec3>> lines;
};

struct Context {
  double dArrow = 0, dScale = 1;
  bool bText = false, bBlock = false;
  MTextAt text;
  std::string blockHandle;
  Vec3 blockAt, blockScale{1, 1, 1};
  double dBlockTurn = 0;
  std::vector<Leader> leaders;
};

// The context data, by the nesting of its braces ("CONTEXT_DATA{", "LEADER{",
// "LEADER_LINE{" and their "}").
Context ReadContext(const Entity& e, bool& ok) {
  const Tokens& t = e.T();
  Context c;
  int depth = 0;  // 0 outside, 1 context, 2 leader, 3 leader line
  for (size_t i = e.Begin() + 1; i < e.End() && ok; ++i) {
    const int code = t.Code(i);
    const std::string_view v = t.Text(i);
    if (code == 300 && v == "CONTEXT_DATA{") depth = 1;
    else if (code == 302 && v == "LEADER{" && depth == 1) depth = 2, c.leaders.emplace_back();
    else if (code == 304 && v == "LEADER_LINE{" && depth == 2) depth = 3, c.leaders.back().lines.emplace_back();
    else if ((code == 305 && depth == 3) || (code == 303 && depth == 2) || (code == 301 && depth == 1)) --depth;
    else if (depth == 1) {
      switch (code) {
        case 40: c.dScale = t.Num(i, ok); break;
        case 41: c.text.height = t.Num(i, ok); break;
        case 140: c.dArrow = t.Num(i, ok); break;
        case 290: c.bText = t.Num(i, ok) != 0; break;
        case 304: c.text.raw = std::string(v); break;
        case 12: c.text.at.x = t.Num(i, ok); break;
        case 22: c.text.at.y = t.Num(i, ok); break;
        case 32: c.text.at.z = t.Num(i, ok); break;
        case 11: c.text.normal.x = t.Num(i, ok); break;
        case 21: c.text.normal.y = t.Num(i, ok); break;
        case 31: c.text.normal.z = t.Num(i, ok); break;
        case 296: c.bBlock = t.Num(i, ok) != 0; break;
        case 341: c.blockHandle = std::string(v); break;
        case 15: c.blockAt.x = t.Num(i, ok); break;
        case 25: c.blockAt.y = t.Num(i, ok); break;
        case 35: c.blockAt.z = t.Num(i, ok); break;
        case 16: c.blockScale.x = t.Num(i, ok); break;
        case 26: c.blockScale.y = t.Num(i, ok); break;
        case 36: c.blockScale.z = t.Num(i, ok); break;
        case 46: c.dBlockTurn = t.Num(i, ok); break;
        default: break;
      }
    } else if (depth == 2) {
      Leader& l = c.leaders.back();
      switch (code) {
        case 290: l.bLast = t.Num(i, ok) != 0; break;
        case 291: l.bDogleg = t.Num(i, ok) != 0; break;
        case 10: l.last.x = t.Num(i, ok); break;
        case 20: l.last.y = t.Num(i, ok); break;
        case 30: l.last.z = t.Num(i, ok); break;
        case 11: l.dogleg.x = t.Num(i, ok); break;
        case 21: l.dogleg.y = t.Num(i, ok); break;
        case 31: l.dogleg.z = t.Num(i, ok); break;
        case 40: l.dDogleg = t.Num(i, ok); break;
        default: break;
      }
    } else if (depth == 3) {
      std::vector<Vec3>& line = c.leaders.back().lines.back();
      if (code == 10) line.push_back({t.Num(i, ok), 0, 0});
      if (code == 20 && !line.empty()) line.back().y = t.Num(i, ok);
      if (code == 30 && !line.empty()) line.back().z = t.Num(i, ok);
    }
  }
  return c;
}

// The block of the content, through its scale, turn (radians) and position; false when
// the file has no such block.
bool DrawContentBlock(Drawing& d, const Context& c, const Place& place) {
  const std::string_view name = d.Doc().BlockName(c.blockHandle);
  const Block* b = name.empty() ? nullptr : d.Doc().FindBlock(name);
  if (!b || !d.Work(b->entities.end - b->entities.begin + 1)) return false;
  const Affine m = Affine::Scaling(c.blockScale.x, c.blockScale.y, c.blockScale.z)
                       .Then(Affine::RotateZ(c.dBlockTurn))
                       .Then(Affine::Translate(c.blockAt));
  return DrawBlock(d, *b, m, place, name);
}
}  // namespace

bool DrawMultiLeader(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const Context c = ReadContext(e, ok);
  if (!ok) return Refused(d, e);
  const double arrow = c.dArrow * (c.dScale > 0 ? c.dScale : 1);
  bool drew = false;
  for (const Leader& l : c.leaders)
    for (std::vector<Vec3> pts : l.lines) {
      if (l.bLast) pts.push_back(l.last);
      if (l.bLast && l.bDogleg && l.dDogleg > 0) pts.push_back(l.last + l.dogleg * l.dDogleg);
      if (pts.size() < 2 || !d.Room(pts.size() + 4)) continue;
      const Vec3 dir = pts[0] - pts[1];
      const double len = dir.Length();
      if (arrow > 0 && len > arrow) {
        const Vec3 u = dir * (1 / len), side{-u.y * arrow / 6, u.x * arrow / 6, 0};
        const Vec3 tip = pts[0], back = tip - u * arrow;
        d.Line(place.m, {tip, back + side, back - side}, true);
        pts[0] = back;
      }
      d.Line(place.m, pts, false);
      drew = true;
    }
  if (c.bText && !c.text.raw.empty()) {
    MTextAt text = c.text;
    if (!(text.normal.Length() > 0)) text.normal = {0, 0, 1};
    d.textStyle.clear();
    drew = DrawMTextAt(d, text, place) || drew;
  }
  if (c.bBlock) drew = DrawContentBlock(d, c, place) || drew;
  return drew;
}
}  // namespace host::geo::dxf
