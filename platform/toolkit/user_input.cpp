// The user's actions that are the same on every backend.
#include "toolkit/user_input.h"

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
}  // namespace tk::user
