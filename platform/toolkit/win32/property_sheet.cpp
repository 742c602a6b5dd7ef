// Property sheets of the win32 backend: a dialog of ours with the system's tab control
// (comctl32) and the standard OK and Cancel buttons; each page a child dialog made from its
// template when it is first opened.
#include "toolkit/win32/win32.h"

#include <algorithm>

#include "toolkit/backend.h"
#include "toolkit/dialog_template.h"
#include "toolkit/dispatch.h"
#include "toolkit/property_sheet.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"
#include "toolkit/utf8.h"

using namespace tk::win32;

namespace {
constexpr int kTabId = 0x3020;
constexpr int kMargin = 7;  // dialog units
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kTabExtraX = 8;   // the tab control's frame around a page
constexpr int kTabExtraY = 22;  // its tabs and frame

HWND Tab(const CWnd* sheet) { return GetDlgItem(H(sheet), kTabId); }

// With insert set this adds a tab before position i, otherwise it renames tab i. The text is
// copied into w because pszText is not const; w has to live until the message returns.
void SetTab(HWND tab, int i, const std::u16string& text, bool insert) {
  std::wstring w(text.begin(), text.end());
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = w.data();
  SendMessageW(tab, insert ? TCM_INSERTITEMW : TCM_SETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
}

// Where a page lies in the sheet: the tab control's display area.
RECT PageArea(HWND sheet) {
  HWND tab = GetDlgItem(sheet, kTabId);
  RECT rc{};
  GetClientRect(tab, &rc);
  SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rc));
  // The two corners go from the tab control's coordinates to the sheet's, because a page is a
  // child of the sheet and not of the tab control.
  MapWindowPoints(tab, sheet, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}
}  // namespace

namespace tk::win32 {
bool OnSheetNotify(HWND h, const NMHDR* nm) {
  WinRecord* r = Record(h);
  auto* sheet = r ? dynamic_cast<CPropertySheet*>(r->pObj) : nullptr;
  if (!sheet || !nm || nm->idFrom != UINT_PTR(kTabId) || nm->code != UINT(TCN_SELCHANGE)) return false;
  int sel = int(SendMessageW(nm->hwndFrom, TCM_GETCURSEL, 0, 0));
  // The tab control has already switched when it reports the change, so a refused page leaves the
  // wrong tab marked. It is set back to the sheet's active index; TCM_SETCURSEL sends no
  // TCN_SELCHANGE, so this does not come back here.
  if (!sheet->SetActivePage(sel)) SendMessageW(nm->hwndFrom, TCM_SETCURSEL, WPARAM(sheet->GetActiveIndex()), 0);
  return true;
}
}  // namespace tk::win32

bool CPropertySheet::CreatePageWindow(CPropertyPage& page, const DialogTemplate& t) {
  HWND p = CreateDialogWindow(page, t, nullptr, H(this));
  if (!p) return false;
  RECT area = PageArea(H(this));
  // The page keeps the size its template gave it and goes to the top of the z order, above the tab
  // control that DoModal puts at the bottom.
  SetWindowPos(p, HWND_TOP, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

void CPropertySheet::ShowActivePage() {
  SendMessageW(Tab(this), TCM_SETCURSEL, WPARAM(m_nActive), 0);
  FocusFirstControl(H(GetActivePage()));
}

void CPropertySheet::SetTitle(std::u16string_view title) {
  m_strCaption = std::u16string(title);
  if (m_hWnd) SetWindowTextW(H(this), W(m_strCaption));
}

// A page number out of range is ignored. Before the window exists the text is only stored, and
// DoModal gives it to the tab when it inserts the tabs.
void CPropertySheet::SetTabText(int nPage, std::u16string_view text) {
  if (nPage < 0 || nPage >= GetPageCount()) return;
  m_tabs[size_t(nPage)] = std::u16string(text);
  if (m_hWnd) SetTab(Tab(this), nPage, GetTabText(nPage), false);
}

// Gives -1 when the sheet is already open, has no pages, a page lacks its template or the window
// cannot be made; otherwise m_nResult once the run has ended. All templates are looked up before
// any window is made, so a missing one leaves nothing to undo.
intptr_t CPropertySheet::DoModal() {
  if (m_hWnd || m_pages.empty()) return -1;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  // The sheet is as large as its largest page.
  int cx = 0, cy = 0;
  const DialogTemplate* first = nullptr;
  for (CPropertyPage* p : m_pages) {
    const DialogTemplate* t = FindDialogTemplate(p->GetTemplateId());
    if (!t) {
      tk::backend::ReportError("page " + std::to_string(p->GetTemplateId()) + ": no template in the resource context");
      return -1;
    }
    if (!first) first = t;
    cx = std::max(cx, t->cx);
    cy = std::max(cy, t->cy);
  }
  // All in dialog units. For a largest page of 200 by 100: width 200+8+14 = 222, height
  // 100+22+21+14 = 157, buttons at y 157-7-14 = 136, Cancel at x 222-7-50 = 165 and OK at 165-4-50
  // = 111. The tab control then spans 7,7 to 215,129, which is 208 by 122: the page plus its
  // extras.
  const int width = cx + kTabExtraX + 2 * kMargin;
  const int height = cy + kTabExtraY + 3 * kMargin + kButtonHeight;
  const int by = height - kMargin - kButtonHeight;
  const int cancelX = width - kMargin - kButtonWidth;
  const ControlTemplate buttons[] = {
      {IDOK, CtlKind::PushButton, ctl::Default, u"OK", {cancelX - 4 - kButtonWidth, by, kButtonWidth, kButtonHeight}},
      {IDCANCEL, CtlKind::PushButton, 0, u"Cancel", {cancelX, by, kButtonWidth, kButtonHeight}},
  };
  const DialogTemplate t{0, width, height, dlg::Caption | dlg::ModalFrame | dlg::SysMenu, m_strCaption.c_str(),
                         first->fontFace, first->fontPointSize, buttons};
  HWND owner = OwnerOf(m_pParentWnd);
  HWND h = CreateDialogWindow(*this, t, owner, nullptr);
  if (!h) return -1;
  Record(h)->isSheet = true;
  RECT tabRect{kMargin, kMargin, width - kMargin, by - kMargin};
  ::MapDialogRect(h, &tabRect);
  HWND tab = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, tabRect.left, tabRect.top,
                             tabRect.right - tabRect.left, tabRect.bottom - tabRect.top, h,
                             reinterpret_cast<HMENU>(intptr_t(kTabId)), Instance(), nullptr);
  SendMessageW(tab, WM_SETFONT, SendMessageW(h, WM_GETFONT, 0, 0), FALSE);
  // Pages are siblings of the tab control and lie over it, so it must stay below them;
  // WS_CLIPSIBLINGS keeps it from painting over them.
  SetWindowPos(tab, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (int i = 0; i < GetPageCount(); ++i) SetTab(tab, i, GetTabText(i), true);

  // Reset before the run, since its end condition reads m_bEnded and a sheet object can be opened
  // again. IDCANCEL is what the caller gets if the window goes away without another result being
  // set.
  m_bEnded = false;
  m_nResult = IDCANCEL;
  m_nActive = -1;
  if (tk::SessionDriver* d = tk::CurrentSessionDriver()) d->OnModalOpened(*this);
  {
    // Holds m_nResult by reference, so it reports the value at the end of the run, not IDCANCEL
    // from here. The inner block makes its destructor destroy the window before m_nActive is
    // cleared and the result returned.
    ModalClose close(*this, owner, m_nResult, nullptr);
    RunModal(
        *this, h,
        [&] {
          TkDispatch::InitSheet(*this);
          // Setting up the pages runs code of the program, after which the window may be gone.
          if (m_hWnd) ShowWindow(SW_SHOW);
        },
        [&] { return m_bEnded || !m_hWnd; }, [&] { EndDialog(IDCANCEL); });
  }
  m_nActive = -1;
  return m_nResult;
}
