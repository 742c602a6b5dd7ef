/*
 * Shows a preview window beside the combo while its list is open and gives it the font under the
 * pointer. OnChildNotify starts and ends this; in between, OnListMouseMove passes moves to
 * ListWatchProc, which turns a position into a list entry. The static s_pOpenCombo and
 * m_pWatchedList carry the state between these calls, and OnListClose clears both.
 */
#include "ui/font_combo_box.h"

#include "seam/host_font.h"
#include "toolkit/defs.h"
#include "ui/text_preview_wnd.h"

CFontComboBox* CFontComboBox::s_pOpenCombo = nullptr;

namespace {
constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 40;
}  // namespace

CFontComboBox::~CFontComboBox() {
  // Otherwise the static pointer would outlive the combo it points to.
  if (s_pOpenCombo == this) s_pOpenCombo = nullptr;
}

bool CFontComboBox::OnChildNotify(int code) {
  if (code == CBN_DROPDOWN) {
    OnListOpen();
    // On this toolkit the open list's pointer moves reach the combo itself; the list is
    // ready to be watched as soon as it is open.
    OnListColor(this);
  } else if (code == CBN_CLOSEUP) {
    OnListClose();
  }
  return false;
}

void CFontComboBox::OnListOpen() {
  s_pOpenCombo = this;
  m_bPreviewShown = 1;
  if (!m_pPreview || m_pPreview->IsWindowVisible()) return;
  CRect r;
  GetClientRect(&r);
  ClientToScreen(&r);
  // Left of the combo if there is room, else from its right edge: left 500 gives x 300, left 150
  // gives r.right.
  const int x = r.left > kPreviewWidth ? r.left - kPreviewWidth : r.right;
  m_pPreview->ShowWindow(SW_SHOWNOACTIVATE);
  m_pPreview->MoveWindow(x, r.bottom, kPreviewWidth, kPreviewHeight, true);
  m_pPreview->Invalidate(true);
}

void CFontComboBox::OnListColor(CComboBox* pList) {
  if (!m_pWatchedList && pList) m_pWatchedList = pList;
}

void CFontComboBox::OnListMouseMove(CPoint pt) {
  if (m_pWatchedList) ListWatchProc(pt);
  CComboBox::OnListMouseMove(pt);
}

void CFontComboBox::ListWatchProc(CPoint pt) {
  CFontComboBox* pOpen = s_pOpenCombo;
  if (!pOpen || !pOpen->m_pPreview || !m_pWatchedList) return;
  // The position as the pointer message carries it: two unsigned 16-bit values.
  const CPoint pos(pt.x & 0xFFFF, pt.y & 0xFFFF);
  // A negative coordinate is large by now, -1 being 65535, so it fails the PtInRect test.
  CRect rcList;
  m_pWatchedList->GetListClientRect(&rcList);
  if (!rcList.PtInRect(pos)) return;
  const int nItemHeight = m_pWatchedList->GetItemHeight(0);
  if (nItemHeight <= 0) return;
  // Top index 5, item height 16 and y 40 give 5 + 2 = 7; the next check drops blank space below
  // the last entry.
  const int i = m_pWatchedList->GetTopIndex() + pos.y / nItemHeight;
  if (i < 0 || i >= m_pWatchedList->GetCount()) return;
  pOpen->m_pPreview->m_nFontId = gf_GetFontMgr()->GetFontID(m_pWatchedList->GetLBText(i));
  pOpen->m_pPreview->Invalidate(true);
}

void CFontComboBox::OnListClose() {
  s_pOpenCombo = nullptr;
  m_pWatchedList = nullptr;
  if (m_bPreviewShown) {
    m_bPreviewShown = 0;
    if (m_pPreview) m_pPreview->ShowWindow(SW_HIDE);
  }
}
