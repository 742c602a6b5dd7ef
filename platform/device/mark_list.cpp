#include "device/mark_list.h"

#include <cmath>

#include "device/json_text.h"
#include "plugin/host_doc.h"
#include "plugin/host_entity.h"

namespace device {
namespace {
// Next(n, root) -> the node after n in a depth-first walk of root's tree; null at the end.
const CEntity* Next(const CEntity* n, const CEntity* root) {
  if (n->GetFirstChild()) return n->GetFirstChild();
  while (n != root && !n->GetNextSibling()) n = n->GetParent();
  return n == root ? nullptr : n->GetNextSibling();
}

// Whether a curve of root's tree is marked: a hatch group marks its contours only when
// asked to, its hatch lines always.
bool IsMarked(const CEntity& curve, const CEntity* root) {
  if (curve.GetFlags() & ENT_FLAG_HATCHLINE) return true;
  for (const CEntity* p = &curve;; p = p->GetParent()) {
    if (const auto* hatch = dynamic_cast<const CEntHatchGroup*>(p)) return hatch->m_bContour != 0;
    if (p == root || !p->GetParent()) return true;
  }
}

double Dist(const Pt2d& a, const Pt2d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The length of a tree's curves and the box around them, for comparing a drawing with
// another reading of the same file.
struct PathMeasure {
  double length = 0;
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  bool bAny = false;
  // Add(pts) -> the length of pts alone, summed from the same segment lengths.
  double Add(const std::vector<Pt2d>& pts) {
    double own = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Pt2d& p = pts[i];
      if (i) {
        const double d = Dist(pts[i - 1], p);
        length += d;
        own += d;
      }
      if (!bAny) lo[0] = hi[0] = p.x, lo[1] = hi[1] = p.y;
      lo[0] = std::fmin(lo[0], p.x), lo[1] = std::fmin(lo[1], p.y);
      hi[0] = std::fmax(hi[0], p.x), hi[1] = std::fmax(hi[1], p.y);
      bAny = true;
    }
    return own;
  }
  std::string Json() const {
    std::string extent = "null";
    if (bAny)
      extent = "[" + JsonNumber(lo[0]) + "," + JsonNumber(lo[1]) + "," + JsonNumber(hi[0]) + "," +
               JsonNumber(hi[1]) + "]";
    return ",\"length\":" + JsonNumber(length) + ",\"extent\":" + extent;
  }
};

double LengthOf(const std::vector<Pt2d>& pts) {
  double length = 0;
  for (size_t i = 1; i < pts.size(); ++i) length += Dist(pts[i - 1], pts[i]);
  return length;
}

bool AllFinite(const std::vector<Pt2d>& pts) {
  for (const Pt2d& p : pts)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

std::string SummaryJson(uint16_t kind, std::u16string_view name, int pen, size_t points,
                        int64_t curves, const PathMeasure& path) {
  return "{\"kind\":" + JsonNumber(static_cast<int64_t>(kind)) + ",\"name\":" + JsonString(name) +
         ",\"pen\":" + JsonNumber(int64_t{pen}) + ",\"points\":" + JsonNumber(static_cast<int64_t>(points)) +
         ",\"curves\":" + JsonNumber(curves) + path.Json() + "}";
}
}  // namespace

int CopyEntity(const CEntity& entity, double dx, double dy, const CMatrix2d* matrix,
               MarkedEnt& ent, std::string& summary) {
  ent = MarkedEnt();
  ent.kind = entity.GetKind();
  ent.name = entity.GetName();
  ent.pen = entity.GetPen();
  int code = std::isfinite(dx) && std::isfinite(dy) ? 0 : 2;
  if (!code) ent.bWillChange = WillChange(entity);
  // Points copied as they are: their segment lengths serve the summary and the copy.
  const bool bAsIs = !matrix && dx == 0 && dy == 0;
  const CPenBox* pens = gf_GetDataMgr()->GetPenBox();
  size_t treePoints = 0;
  int64_t curves = 0;
  PathMeasure path;
  for (const CEntity* n = &entity; n; n = Next(n, &entity)) {
    const auto* curve = dynamic_cast<const CEntCurve2d*>(n);
    if (!curve) continue;
    const std::vector<Pt2d>& pts = curve->GetPoints();
    ++curves;
    treePoints += pts.size();
    const double own = path.Add(pts);
    if (code || pts.empty() || !IsMarked(*curve, &entity)) continue;
    const CMarkPen* pen = pens->GetPen(curve->GetPen());
    if (!pen || !std::isfinite(pen->m_dSpeed) || pen->m_dSpeed <= 0) {
      code = 2;
      continue;
    }
    MarkedCurve mc;
    mc.pen = curve->GetPen();
    mc.speed = pen->m_dSpeed;
    mc.loops = pen->m_nLoopCount < 1 ? 1 : pen->m_nLoopCount;
    if (bAsIs) {
      mc.points = pts;
      mc.length = own;
    } else {
      mc.points.resize(pts.size());
      for (size_t i = 0; i < pts.size(); ++i)
        mc.points[i] = (matrix ? matrix->Apply(pts[i]) : pts[i]) + Pt2d(dx, dy);
      mc.length = LengthOf(mc.points);
    }
    if (!AllFinite(mc.points)) {
      code = 2;
      continue;
    }
    ent.points += mc.points.size();
    if (ent.points > kMaxListPoints) {
      code = 10;
      continue;
    }
    ent.curves.push_back(std::move(mc));
  }
  summary = SummaryJson(ent.kind, ent.name, ent.pen, treePoints, curves, path);
  return code;
}

bool WillChange(const CEntity& entity) {
  for (const CEntity* n = &entity; n; n = Next(n, &entity)) {
    const uint16_t kind = n->GetKind();
    if (kind == ENT_REGEN) {
      if (const auto* serial = dynamic_cast<const CEntSerialText*>(n))
        if (serial->m_bRegenerate) return true;
    } else if (kind == ENT_TEXT || kind == 0x500 || kind == 0x700) {
      if (const auto* text = dynamic_cast<const CEntText*>(n))
        if (text->m_bVarContent) return true;
    }
  }
  return false;
}

std::string EntitySummaryJson(const MarkedEnt& ent) {
  PathMeasure path;
  for (const MarkedCurve& c : ent.curves) path.Add(c.points);
  return SummaryJson(ent.kind, ent.name, ent.pen, ent.points, static_cast<int64_t>(ent.curves.size()), path);
}

std::string EntitySummaryJson(const CEntity* entity) {
  if (!entity) return "null";
  size_t points = 0;
  int64_t curves = 0;
  PathMeasure path;
  for (const CEntity* n = entity; n; n = Next(n, entity)) {
    if (const auto* curve = dynamic_cast<const CEntCurve2d*>(n)) {
      points += curve->GetPoints().size();
      path.Add(curve->GetPoints());
      ++curves;
    }
  }
  return SummaryJson(entity->GetKind(), entity->GetName(), entity->GetPen(), points, curves, path);
}

double ItemMs(const ListItem& item, Pt2d& head, double jumpSpeed) {
  switch (item.kind) {
    case ListItem::Delay:
      return item.delayMs;
    case ListItem::Jump: {
      const double ms = Dist(head, item.to) / jumpSpeed * 1000.0;
      head = item.to;
      return ms;
    }
    case ListItem::Mark:
      break;
  }
  double ms = 0;
  for (const MarkedCurve& c : item.ent.curves) {
    const double length = c.length;
    const double back = Dist(c.points.back(), c.points.front());  // between two loops
    ms += Dist(head, c.points.front()) / jumpSpeed * 1000.0;
    ms += c.loops * length / c.speed * 1000.0 + (c.loops - 1) * back / jumpSpeed * 1000.0;
    head = c.points.back();
  }
  return ms;
}
}  // namespace device
