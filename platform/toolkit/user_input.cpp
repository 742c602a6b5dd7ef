// The user's actions that are the same on every backend.
#include "toolkit/user_input.h"

#include "toolkit/combo_box.h"
#include "toolkit/property_sheet.h"

namespace tk::user {
std::string Tab(CWnd& top, int page) {
  auto* sheet = dynamic_cast<CPropertySheet*>(&top);
  if (!sheet) return "the top-most window is not a property sheet";
  if (page < 0 || page >= sheet->GetPageCount())
    return "the sheet has no page " + std::to_string(page) + " (it has " + std::to_string(sheet->GetPageCount()) + ")";
  if (!sheet->SetActivePage(page)) return "the sheet kept page " + std::to_string(sheet->GetActiveIndex());
  return {};
}

std::string HoverEntry(CWnd& top, int id, int index) {
  auto* combo = dynamic_cast<CComboBox*>(FindControl(top, id));
  // Anything but an open drop list: HoverList says why the pointer cannot go there.
  if (!combo || !combo->GetDroppedState()) return HoverList(top, id, CPoint());
  if (index < 0 || index >= combo->GetCount())
    return "list " + std::to_string(id) + " has no line " + std::to_string(index) + " (it has " +
           std::to_string(combo->GetCount()) + ")";
  CRect list;
  combo->GetListClientRect(&list);
  const int h = combo->GetItemHeight(0);
  const CPoint pt(list.left + 2, list.top + (index - combo->GetTopIndex()) * h + h / 2);
  if (!list.PtInRect(pt)) return "line " + std::to_string(index) + " of " + std::to_string(id) + " is scrolled out of sight";
  return HoverList(top, id, pt);
}
}  // namespace tk::user
