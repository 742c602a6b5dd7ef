/*
 * Turns an entity tree into a flat, self-contained list of curves to mark, and works out how long
 * the head needs for a list item. One depth-first walk feeds both the trace summary, which covers
 * all curves, and the copy, which keeps the non-empty marked ones. Copying checks points, pen
 * speeds and loop counts up front, because the timing code divides by the speeds and reads first
 * and last points without checking again. The head position is handed from item to item, so times
 * have to be computed in list order.
 */
#include "device/mark_list.h"

#include <cmath>

#include "device/json_text.h"
#include "device/path_measure.h"
#include "seam/device.h"
#include "seam/host_doc.h"
#include "seam/host_entity.h"

namespace device {
namespace {
// Next(n, root) -> the node after n in a depth-first walk of root's tree; null at the end.
const CEntity* Next(const CEntity* n, const CEntity* root) {
  // The walk needs no stack: it goes down first, then climbs parent links until a sibling turns
  // up. Stopping at root keeps it from straying into root's own siblings.
  if (n->GetFirstChild()) return n->GetFirstChild();
  while (n != root && !n->GetNextSibling()) n = n->GetParent();
  return n == root ? nullptr : n->GetNextSibling();
}

// Whether a curve of root's tree is marked: a hatch group marks its contours only when
// asked to, its hatch lines always.
bool IsMarked(const CEntity& curve, const CEntity* root) {
  if (curve.GetFlags() & ENT_FLAG_HATCHLINE) return true;
  // The nearest hatch group at or above the curve decides. The cast comes before the root test so
  // that a root which is itself a hatch group counts; groups above root are not consulted.
  for (const CEntity* p = &curve;; p = p->GetParent()) {
    if (const auto* hatch = dynamic_cast<const CEntHatchGroup*>(p)) return hatch->m_bContour != 0;
    if (p == root || !p->GetParent()) return true;
  }
}

double Dist(const Pt2d& a, const Pt2d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double LengthOf(const std::vector<Pt2d>& pts) {
  double length = 0;
  // Starting at 1 gives length 0 for no points or a single one, without computing size() - 1 on an
  // empty vector.
  for (size_t i = 1; i < pts.size(); ++i) length += Dist(pts[i - 1], pts[i]);
  return length;
}

bool AllFinite(const std::vector<Pt2d>& pts) {
  for (const Pt2d& p : pts)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

std::string SummaryJson(uint16_t kind, std::u16string_view name, int pen, size_t points,
                        int64_t curves, const std::string& pathJson) {
  // pathJson is spliced in as it is, so it has to bring its own leading comma.
  return "{\"kind\":" + JsonNumber(static_cast<int64_t>(kind)) + ",\"name\":" + JsonString(name) +
         ",\"pen\":" + JsonNumber(int64_t{pen}) + ",\"points\":" + JsonNumber(static_cast<int64_t>(points)) +
         ",\"curves\":" + JsonNumber(curves) + pathJson + "}";
}

// The curves of root's tree in walk order, and their points.
struct TreeCurves {
  std::vector<const CEntCurve2d*> curves;
  // Runs parallel to curves: index i means the same curve in both. These are pointers into the
  // tree, valid only while the tree stays unchanged.
  std::vector<const std::vector<Pt2d>*> points;
  size_t nPoints = 0;
};

TreeCurves CurvesOf(const CEntity& root) {
  TreeCurves t;
  for (const CEntity* n = &root; n; n = Next(n, &root)) {
    if (const auto* curve = dynamic_cast<const CEntCurve2d*>(n)) {
      t.curves.push_back(curve);
      t.points.push_back(&curve->GetPoints());
      t.nPoints += curve->GetPoints().size();
    }
  }
  return t;
}
}  // namespace

int CopyEntity(const CEntity& entity, double dx, double dy, const CMatrix2d* matrix,
               MarkedEnt& ent, std::string& summary) {
  ent = MarkedEnt();
  ent.kind = entity.GetKind();
  ent.name = entity.GetName();
  ent.pen = entity.GetPen();
  const TreeCurves tree = CurvesOf(entity);
  const std::shared_ptr<const PathMeasure> measure = MeasureOf(tree.points);
  // Made before the first return, so the caller has a summary to trace even when the copy is
  // refused.
  summary = SummaryJson(ent.kind, ent.name, ent.pen, tree.nPoints, static_cast<int64_t>(tree.curves.size()),
                        measure->json);
  if (!std::isfinite(dx) || !std::isfinite(dy)) return kQtcBadArg;
  ent.bWillChange = WillChange(entity);
  // Points copied as they are keep the lengths measured for the summary.
  const bool bAsIs = !matrix && dx == 0 && dy == 0;
  const CPenBox* pens = gf_GetDataMgr()->GetPenBox();
  ent.curves.reserve(tree.curves.size());
  for (size_t i = 0; i < tree.curves.size(); ++i) {
    const CEntCurve2d& curve = *tree.curves[i];
    const std::vector<Pt2d>& pts = curve.GetPoints();
    // Dropping empty curves here is what lets ItemMs call front() and back() on each curve.
    if (pts.empty() || !IsMarked(curve, &entity)) continue;
    const CMarkPen* pen = pens->GetPen(curve.GetPen());
    // ItemMs divides by this speed, so zero, negative and non-finite values are refused.
    if (!pen || !std::isfinite(pen->m_dSpeed) || pen->m_dSpeed <= 0) return kQtcBadArg;
    MarkedCurve mc;
    mc.pen = curve.GetPen();
    mc.speed = pen->m_dSpeed;
    // A loop count below 1 marks once, which also keeps the loops - 1 return trips in ItemMs from
    // going negative.
    mc.loops = pen->m_nLoopCount < 1 ? 1 : pen->m_nLoopCount;
    if (bAsIs) {
      mc.points = pts;
      // i indexes the whole tree, not ent.curves, which falls behind once a curve is skipped.
      mc.length = measure->lengths[i];
    } else {
      mc.points.resize(pts.size());
      // The offset is added after the matrix and is not scaled by it: with a doubling matrix and
      // dx = 5, x = 1 becomes 7.
      for (size_t k = 0; k < pts.size(); ++k)
        mc.points[k] = (matrix ? matrix->Apply(pts[k]) : pts[k]) + Pt2d(dx, dy);
      mc.length = LengthOf(mc.points);
    }
    // Tested after mapping, since finite input can still overflow in the matrix or the offset.
    if (!AllFinite(mc.points)) return kQtcBadArg;
    ent.points += mc.points.size();
    // Checked per curve so an oversized tree stops early; ent is then only partly filled and must
    // not be queued.
    if (ent.points > kMaxListPoints) return kQtcListFull;
    ent.curves.push_back(std::move(mc));
  }
  return kQtcOk;
}

bool WillChange(const CEntity& entity) {
  for (const CEntity* n = &entity; n; n = Next(n, &entity)) {
    // The kind selects which class's flag is read; a text object with a kind outside these
    // branches does not count. The first hit ends the walk.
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

std::string EntitySummaryJson(const CEntity* entity) {
  if (!entity) return "null";
  const TreeCurves tree = CurvesOf(*entity);
  return SummaryJson(entity->GetKind(), entity->GetName(), entity->GetPen(), tree.nPoints,
                     static_cast<int64_t>(tree.curves.size()), MeasureOf(tree.points)->json);
}

double ItemMs(const ListItem& item, Pt2d& head, double jumpSpeed) {
  switch (item.kind) {
    case ListItem::Delay:
      return item.delayMs;
    case ListItem::Jump: {
      // The distance needs the old head, so head is overwritten only afterwards.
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
    // With jumpSpeed 1000, head at (0,0) and a curve from (100,0) to (100,50) at speed 500 with 2
    // loops: 100 ms travel, 200 ms marking and 50 ms back between the loops, 350 ms in all.
    ms += c.loops * length / c.speed * 1000.0 + (c.loops - 1) * back / jumpSpeed * 1000.0;
    head = c.points.back();
  }
  return ms;
}
}  // namespace device
