// CEntText::RebuildAllCurve: a text's character curves, made again from its properties.
#include "host/geometry/import_report.h"
#include "host/geometry/text_layout.h"
#include "host/sim_host.h"
#include "seam/host_entity.h"

void CEntText::RebuildAllCurve(int, int updateHatch) {
  CEntHatchGroup* hatch = nullptr;
  for (CEntity* c = GetFirstChild(); c; c = c->GetNextSibling())
    if ((hatch = dynamic_cast<CEntHatchGroup*>(c))) break;
  CEntity* target = this;
  if (hatch) {
    // The old curves go, in the hatch group and beside it; hatch lines stay until the
    // group is filled again.
    for (CEntity* c = GetFirstChild(); c;) {
      CEntity* next = c->GetNextSibling();
      if (c != hatch) DeleteEntity(c);
      c = next;
    }
    for (CEntity* c = hatch->GetFirstChild(); c;) {
      CEntity* next = c->GetNextSibling();
      if (!(c->GetKind() == ENT_CURVE && (c->GetFlags() & ENT_FLAG_HATCHLINE))) DeleteEntity(c);
      c = next;
    }
    target = hatch;
  } else {
    DestroyAllChild();
  }
  host::geo::ImportReport report;
  for (host::geo::Polyline& line : host::geo::LayoutText(*this, &report)) {
    auto* curve = new CEntCurve2d(std::move(line.pts));
    curve->SetPen(GetPen());
    curve->InsertToChildTail(target);
  }
  if (report.LeftOut()) host::ReportImport(u"text \"" + std::u16string(m_strText.view()) + u"\"", report);
  if (hatch && updateHatch) hatch->ReHatchFill();
  UpdateBox(0);
}
