// Property sheets of the headless backend: a window with the standard OK and Cancel
// buttons, and each page a child dialog made when it is first opened.
#include "toolkit/property_sheet.h"

#include <algorithm>

#include "toolkit/backend.h"
#include "toolkit/dialog_template.h"
#include "toolkit/dispatch.h"
#include "toolkit/headless/modal.h"
#include "toolkit/headless/window.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"
#include "toolkit/utf8.h"

using namespace tk::headless;

namespace {
// The system's sheet in pixels, for the dialogs' font: its margins, the tab strip over the
// pages, the frame of the tab control round the page (left, right, and below it), the gap
// over the buttons and the buttons themselves.
constexpr int kMargin = 11;
constexpr int kTabHeight = 22;
constexpr int kFrameLeft = 4, kFrameRight = 7, kFrameBelow = 14;
constexpr int kGapOverButtons = 11;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

const ControlTemplate kOk{IDOK, CtlKind::PushButton, ctl::Default, u"OK", CRect()};
const ControlTemplate kCancel{IDCANCEL, CtlKind::PushButton, 0, u"Cancel", CRect()};
}  // namespace

bool CPropertySheet::CreatePageWindow(CPropertyPage& page, const DialogTemplate& t) {
  TkWindow* w = CreateDialogWindow(page, t, nullptr, m_hWnd);
  w->kind = WinKind::Dialog;
  w->rect.OffsetRect(kMargin + kFrameLeft, kMargin + kTabHeight);
  w->visible = false;
  return true;
}

void CPropertySheet::ShowActivePage() {
  FocusFirstControl(GetActivePage()->m_hWnd);
  MarkInvalid(m_hWnd);
}

void CPropertySheet::SetTitle(std::u16string_view title) {
  m_strCaption = std::u16string(title);
  // Before the window exists only the caption is stored; DoModal copies it into the window.
  if (m_hWnd) m_hWnd->text = m_strCaption;
}

void CPropertySheet::SetTabText(int nPage, std::u16string_view text) {
  if (nPage >= 0 && nPage < GetPageCount()) m_tabs[size_t(nPage)] = std::u16string(text);
  if (m_hWnd) MarkInvalid(m_hWnd);
}

intptr_t CPropertySheet::DoModal() {
  tk::SessionDriver* driver = tk::CurrentSessionDriver();
  if (!driver) {
    tk::backend::ReportError("property sheet \"" + tk::ToUtf8(m_strCaption) +
                             "\" opened with no one to answer it");
    return -1;
  }
  if (m_hWnd || m_pages.empty()) return -1;
  // The sheet is as large as its largest page.
  int cx = 0, cy = 0;
  for (CPropertyPage* p : m_pages) {
    const DialogTemplate* t = FindDialogTemplate(p->GetTemplateId());
    if (!t) {
      tk::backend::ReportError("page " + std::to_string(p->GetTemplateId()) + ": no template in the resource context");
      return -1;
    }
    int pt = t->fontPointSize > 0 ? t->fontPointSize : 8;
    // Dialog units to pixels rounded, as the system's MulDiv does.
    cx = std::max(cx, (t->cx * std::max(1, (pt * 6 + 4) / 8) + 2) / 4);
    cy = std::max(cy, (t->cy * std::max(1, (pt * 13 + 4) / 8) + 4) / 8);
  }
  TkWindow* w = NewWindow(WinKind::Sheet, nullptr);
  w->text = m_strCaption;
  w->pObj = this;
  w->objOwns = true;
  TkWindow* owner = m_pParentWnd ? m_pParentWnd->m_hWnd : (tk::TopModal() ? tk::TopModal()->m_hWnd : nullptr);
  while (owner && owner->parent) owner = owner->parent;
  w->owner = owner;
  const int width = kMargin + kFrameLeft + cx + kFrameRight + kMargin;
  const int height = kMargin + kTabHeight + cy + kFrameBelow + kGapOverButtons + kButtonHeight + kMargin;
  w->rect = CRect(0, 0, width, height);
  m_hWnd = w;
  ControlTemplate ok = kOk, cancel = kCancel;
  TkWindow* bOk = AddControl(*w, ok);
  TkWindow* bCancel = AddControl(*w, cancel);
  int y = height - kMargin - kButtonHeight;
  bCancel->rect = CRect(width - kMargin - kButtonWidth, y, width - kMargin, y + kButtonHeight);
  bOk->rect = CRect(bCancel->rect.left - kButtonGap - kButtonWidth, y, bCancel->rect.left - kButtonGap, y + kButtonHeight);
  bOk->font = bCancel->font = w->font;

  m_bEnded = false;
  m_nResult = IDCANCEL;
  m_nActive = -1;
  driver->OnModalOpened(*this);
  {
    ModalClose close(*this, m_nResult, false, nullptr);
    RunModal(
        *this, [&] { TkDispatch::InitSheet(*this); }, [&] { return m_bEnded || !m_hWnd; },
        [&] { EndDialog(IDCANCEL); });
  }
  m_nActive = -1;
  return m_nResult;
}
