// The property sheet behaviour that is the same on every backend: the page list, the tab
// texts, the change of page with the pages' say in it, and what OK and Cancel do to the
// pages. Making and showing the sheet and the pages' windows is the backend's.
#include "toolkit/property_sheet.h"

#include <algorithm>

#include "toolkit/backend.h"
#include "toolkit/dialog_template.h"
#include "toolkit/dispatch.h"
#include "toolkit/resources.h"

CPropertySheet::CPropertySheet(std::u16string_view caption, CWnd* pParentWnd, unsigned iSelectPage)
    : m_strCaption(caption), m_pParentWnd(pParentWnd), m_nSelectPage(iSelectPage) {}

CPropertySheet::~CPropertySheet() {
  // Done here, while the page list and tabs still exist; by the time CWnd's destructor runs they
  // are gone.
  if (m_hWnd) DestroyWindow();
}

// Ignores null and pages already added. The sheet does not own its pages, so they must outlive its
// use of them. m_tabs grows in step with m_pages; an empty entry means the template's caption.
void CPropertySheet::AddPage(CPropertyPage* pPage) {
  if (!pPage || std::find(m_pages.begin(), m_pages.end(), pPage) != m_pages.end()) return;
  m_pages.push_back(pPage);
  m_tabs.emplace_back();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActive); }

// The order matters: the old page agrees to leave, the new page's window is made if needed, and
// the new page agrees to open. Only then are the windows swapped and m_nActive changed, so a
// refusal leaves the old page showing.
bool CPropertySheet::SetActivePage(int nPage) {
  CPropertyPage* next = GetPage(nPage);
  if (!next) return false;
  // Before the sheet has a window, the choice is only stored; OnInitDialog opens that page later.
  if (!m_hWnd) {
    m_nSelectPage = unsigned(nPage);
    return true;
  }
  if (nPage == m_nActive) return true;
  CPropertyPage* old = GetActivePage();
  if (old && !TkDispatch::KillActive(*old)) return false;
  if (!next->m_hWnd) {
    const DialogTemplate* t = FindDialogTemplate(next->GetTemplateId());
    if (!t) {
      tk::backend::ReportError("page " + std::to_string(next->GetTemplateId()) + ": no template in the resource context");
      return false;
    }
    if (!CreatePageWindow(*next, *t)) return false;
    TkDispatch::InitDialog(*next);
    // The page's own initialisation may have destroyed its window.
    if (!next->m_hWnd) return false;
  }
  if (!TkDispatch::SetActive(*next)) return false;
  if (old && old->m_hWnd) old->ShowWindow(SW_HIDE);
  next->ShowWindow(SW_SHOW);
  m_nActive = nPage;
  ShowActivePage();
  return true;
}

std::u16string CPropertySheet::GetTabText(int nPage) const {
  if (nPage < 0 || nPage >= GetPageCount()) return {};
  if (!m_tabs[size_t(nPage)].empty()) return m_tabs[size_t(nPage)];
  const DialogTemplate* t = FindDialogTemplate(m_pages[size_t(nPage)]->GetTemplateId());
  return t && t->caption ? t->caption : u"";
}

void CPropertySheet::EndDialog(intptr_t result) {
  m_nResult = result;
  m_bEnded = true;
}

bool CPropertySheet::OnInitDialog() {
  // A start page past the end falls back to the first: with 3 pages, 5 becomes 0.
  int first = int(m_nSelectPage) < GetPageCount() ? int(m_nSelectPage) : 0;
  // Without a first page there is nothing to show, so the run ends with -1.
  if (!SetActivePage(first)) EndDialog(-1);
  return true;
}

bool CPropertySheet::OnCommand(int id, int code) {
  if (code != BN_CLICKED) return false;
  if (id == IDOK) {
    CPropertyPage* active = GetActivePage();
    // The command counts as handled, but the sheet stays open on the page that refused.
    if (active && !TkDispatch::KillActive(*active)) return true;
    // Pages that were never opened have no window or edits, so their OnOK is not run.
    for (CPropertyPage* p : m_pages)
      if (p->IsOpened()) TkDispatch::Ok(*p);
    EndDialog(IDOK);
    return true;
  }
  if (id == IDCANCEL) {
    for (CPropertyPage* p : m_pages)
      if (p->IsOpened()) TkDispatch::Cancel(*p);
    EndDialog(IDCANCEL);
    return true;
  }
  return false;
}
