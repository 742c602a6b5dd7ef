// CEntHatchGroup::ReHatchFill: the hatch lines of a hatch group over the closed curves it
// holds.
#include <cstdio>
#include <vector>

#include "host/geometry/hatch_cache.h"
#include "host/geometry/hatch_fill.h"
#include "host/geometry/import_report.h"
#include "host/sim_host.h"
#include "seam/host_entity.h"

namespace {
using host::geo::Ring;

bool IsHatchLine(const CEntity* e) {
  return e->GetKind() == ENT_CURVE && (e->GetFlags() & ENT_FLAG_HATCHLINE);
}

// The closed curves of the subtree of e (e included), hatch lines left out.
void CollectRings(const CEntity* e, std::vector<Ring>& rings) {
  if (IsHatchLine(e)) return;
  if (const auto* curve = dynamic_cast<const CEntCurve2d*>(e)) {
    if (curve->IsClosed()) {
      const std::vector<Pt2d>& pts = curve->GetPoints();
      rings.emplace_back(pts.begin(), pts.end() - 1);
    }
  }
  for (const CEntity* c = e->GetFirstChild(); c; c = c->GetNextSibling()) CollectRings(c, rings);
}
}  // namespace

// With "All calc" (0x01) every contour of the group makes one region, so that contours
// inside others are holes; without it each child of the group is hatched on its own.
void CEntHatchGroup::ReHatchFill() {
  for (CEntity* c = GetFirstChild(); c;) {
    CEntity* next = c->GetNextSibling();
    if (IsHatchLine(c)) DeleteEntity(c);
    c = next;
  }
  std::vector<std::vector<Ring>> regions;
  if (m_hatch.m_nHatchAttrib & 0x01) {
    regions.emplace_back();
    for (const CEntity* c = GetFirstChild(); c; c = c->GetNextSibling())
      CollectRings(c, regions.back());
  } else {
    for (const CEntity* c = GetFirstChild(); c; c = c->GetNextSibling()) {
      regions.emplace_back();
      CollectRings(c, regions.back());
    }
  }
  const host::geo::HatchPlan plan =
      host::geo::HatchPlanOf(m_hatch.m_nHatchAttrib, m_hatch.m_dHatchLineDist,
                             m_hatch.m_dHatchAngle, m_hatch.m_dHatchEdgeDist);
  for (const std::vector<Ring>& region : regions) {
    // A hatch too fine for the limits is left out, and whoever watches is told, as an
    // import tells what it left out.
    if (host::geo::HatchTooFine(region, plan)) {
      host::geo::ImportReport report;
      char note[160];
      std::snprintf(note, sizeof note, "hatch line distance %g needs more than %.0f lines or rings: the hatch is left out",
                    m_hatch.m_dHatchLineDist, host::geo::kMaxHatchRows);
      report.Note(note);
      host::ReportImport(u"hatch", report);
      continue;
    }
    for (host::geo::Polyline& line : host::geo::CachedHatchRegion(region, plan)) {
      auto* curve = new CEntCurve2d(std::move(line.pts));
      curve->SetFlags(ENT_FLAG_HATCHLINE);
      curve->SetPen(m_hatch.m_nHatchPen);
      curve->InsertToChildTail(this);
    }
  }
  UpdateBox(0);
}
