// Buttons, edits, list boxes and drop-down lists over the in-memory controls.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/headless/window.h"
#include "toolkit/list_box.h"

using namespace tk::headless;

namespace {
// List boxes and drop-down lists keep their entries, selection and scroll position in the same
// TkWindow fields, so both classes forward to the shared helpers here and pass in their own error
// value. Buttons and edits work on their window's fields directly. Without a window, a call
// changes nothing and answers with a default or an error. Changes such as a new check state are
// stored and the window is marked invalid, which leaves the painting for later. ReplaceSel and
// ShowDropDown also send notifications, so program code may react to them.
int Count(const TkWindow* w) { return w ? int(w->entries.size()) : 0; }
bool InRange(const TkWindow* w, int i) { return w && i >= 0 && i < Count(w); }

// A negative index appends, and an index equal to the count does the same; only a larger one
// fails.
int Insert(TkWindow* w, int index, std::u16string_view text, int err) {
  if (!w) return err;
  if (index < 0) index = Count(w);
  if (index > Count(w)) return err;
  w->entries.insert(w->entries.begin() + index, ListEntry{std::u16string(text), 0});
  // Keeps curSel on the same entry as the ones behind the new one move down: with entry 2
  // selected, inserting at 2 makes it 3. No selection (-1) is below any index and stays.
  if (w->curSel >= index) ++w->curSel;
  MarkInvalid(w);
  return index;
}

// Answers the number of entries left, not the index. A negative index is an error here, unlike in
// Insert.
int Delete(TkWindow* w, int index, int err) {
  if (!InRange(w, index)) return err;
  w->entries.erase(w->entries.begin() + index);
  // Deleting the selected entry selects no neighbour; a selection further down moves up with its
  // entry.
  if (w->curSel == index)
    w->curSel = -1;
  else if (w->curSel > index)
    --w->curSel;
  // Count is already the reduced one: with five entries and topIndex 4, a deletion brings topIndex
  // to 3. The inner max keeps it at 0 once the list is empty.
  w->topIndex = std::min(w->topIndex, std::max(0, Count(w) - 1));
  MarkInvalid(w);
  return Count(w);
}

void Reset(TkWindow* w) {
  if (!w) return;
  w->entries.clear();
  w->curSel = -1;
  w->topIndex = 0;
  MarkInvalid(w);
}

int Select(TkWindow* w, int index, int err) {
  if (!w) return err;
  if (index == -1) {
    w->curSel = -1;
    MarkInvalid(w);
    return err;  // Win32 answers a cleared selection with the error value, too
  }
  // A bad index leaves the current selection alone, while -1 above clears it.
  if (!InRange(w, index)) return err;
  w->curSel = index;
  // A list scrolls so that the selection is visible.
  int rows = std::max(1, (w->ctl == CtlKind::DropList ? w->listHeight : w->rect.Height() - 2) / std::max(1, w->itemHeight));
  if (index < w->topIndex) w->topIndex = index;
  // Scrolls just far enough to make index the last full row: with 7 rows and topIndex 0, selecting
  // 10 gives topIndex 4, which shows entries 4 to 10.
  if (index >= w->topIndex + rows) w->topIndex = index - rows + 1;
  MarkInvalid(w);
  return index;
}

std::u16string Text(const TkWindow* w, int i) { return InRange(w, i) ? w->entries[size_t(i)].text : std::u16string(); }

// Searches whole texts, ignoring the case of A to Z only. It begins behind start, wraps round and
// tests start itself last: with 3 entries and start 1 the order is 2, 0, 1.
int Find(const TkWindow* w, int start, std::u16string_view text, int err) {
  int n = Count(w);
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    // Any negative start searches from entry 0; this replaces the remainder above, which could be
    // negative.
    if (start < 0) i = k - 1;
    const std::u16string& e = w->entries[size_t(i)].text;
    // The sizes must be compared first, as std::equal reads as many characters of text as e has.
    if (e.size() == text.size() &&
        std::equal(e.begin(), e.end(), text.begin(), [&](char16_t a, char16_t b) { return lower(a) == lower(b); }))
      return i;
  }
  return err;
}

// Takes any existing index, even one so near the end that fewer entries than rows follow it.
int SetTop(TkWindow* w, int index, int err) {
  if (!InRange(w, index)) return err;
  w->topIndex = index;
  MarkInvalid(w);
  return 0;
}

int SetHeight(TkWindow* w, unsigned h, int err) {
  if (!w || h == 0 || h > 255) return err;
  w->itemHeight = int(h);
  MarkInvalid(w);
  return 0;
}
}  // namespace

int CButton::GetCheck() const { return m_hWnd ? m_hWnd->check : BST_UNCHECKED; }
void CButton::SetCheck(int nCheck) {
  if (!m_hWnd) return;
  m_hWnd->check = nCheck;
  MarkInvalid(m_hWnd);
}

// Hands the previous icon back to the caller; only the pointers are swapped, and neither icon is
// freed here.
const IconResource* CButton::SetIcon(const IconResource* icon) {
  if (!m_hWnd) return nullptr;
  MarkInvalid(m_hWnd);
  return std::exchange(m_hWnd->icon, icon);
}
const IconResource* CButton::GetIcon() const { return m_hWnd ? m_hWnd->icon : nullptr; }

void CEdit::SetReadOnly(bool bReadOnly) {
  if (!m_hWnd) return;
  m_hWnd->ctlStyles = bReadOnly ? (m_hWnd->ctlStyles | ctl::ReadOnly) : (m_hWnd->ctlStyles & ~ctl::ReadOnly);
  MarkInvalid(m_hWnd);
}
bool CEdit::IsReadOnly() const { return m_hWnd && (m_hWnd->ctlStyles & ctl::ReadOnly); }

// Counts line feeds, not wrapped lines: an empty multi-line edit has 1 line, and "a\nb\n" has 3,
// the last one empty.
int CEdit::GetLineCount() const {
  if (!m_hWnd) return 0;
  if (!(m_hWnd->ctlStyles & ctl::MultiLine)) return 1;
  return 1 + int(std::count(m_hWnd->text.begin(), m_hWnd->text.end(), u'\n'));
}

void CEdit::SetSel(int nStart, int nEnd) {
  if (!m_hWnd) return;
  int len = int(m_hWnd->text.size());
  // A negative start drops the selection and leaves the caret at its former end; nEnd is ignored.
  if (nStart < 0) {
    m_hWnd->selStart = m_hWnd->selEnd = std::clamp(m_hWnd->selEnd, 0, len);
    return;
  }
  // A negative end means the end of the text, so (0, -1) selects everything. Below, the two ends
  // are put in order and clamped: (5, 2) is stored as 2 to 5.
  if (nEnd < 0) nEnd = len;
  m_hWnd->selStart = std::clamp(std::min(nStart, nEnd), 0, len);
  m_hWnd->selEnd = std::clamp(std::max(nStart, nEnd), 0, len);
}

void CEdit::GetSel(int& nStart, int& nEnd) const {
  nStart = m_hWnd ? m_hWnd->selStart : 0;
  nEnd = m_hWnd ? m_hWnd->selEnd : 0;
}

void CEdit::ReplaceSel(std::u16string_view text) {
  if (!m_hWnd) return;
  int len = int(m_hWnd->text.size());
  // Clamped again because the text may have become shorter since the selection was set. Clamping b
  // from a upwards keeps the length b - a from being negative.
  int a = std::clamp(m_hWnd->selStart, 0, len), b = std::clamp(m_hWnd->selEnd, a, len);
  m_hWnd->text.replace(size_t(a), size_t(b - a), text);
  // The caret ends up behind the new text: replacing 2 to 4 of "abcdef" with "X" gives "abXef" and
  // caret 3.
  m_hWnd->selStart = m_hWnd->selEnd = a + int(text.size());
  MarkInvalid(m_hWnd);
  // Sent last, so that a handler finds the new text and caret in place.
  Notify(m_hWnd, EN_CHANGE);
}

int CListBox::AddString(std::u16string_view text) { return Insert(m_hWnd, -1, text, LB_ERR); }
int CListBox::InsertString(int nIndex, std::u16string_view text) { return Insert(m_hWnd, nIndex, text, LB_ERR); }
int CListBox::DeleteString(int nIndex) { return Delete(m_hWnd, nIndex, LB_ERR); }
void CListBox::ResetContent() { Reset(m_hWnd); }
// Makes room for nItems entries beyond those present without changing the count. The answer is the
// capacity in entries, and the second argument is ignored.
int CListBox::InitStorage(int nItems, unsigned) {
  // The lines' texts are separate strings here: only the lines themselves are reserved.
  if (!m_hWnd || nItems < 0) return LB_ERRSPACE;
  try {
    m_hWnd->entries.reserve(m_hWnd->entries.size() + size_t(nItems));
  } catch (const std::exception&) {
    return LB_ERRSPACE;
  }
  return int(std::min<size_t>(m_hWnd->entries.capacity(), INT32_MAX));
}
int CListBox::GetCount() const { return Count(m_hWnd); }
int CListBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : LB_ERR; }
int CListBox::SetCurSel(int nSelect) { return Select(m_hWnd, nSelect, LB_ERR); }
std::u16string CListBox::GetText(int nIndex) const { return Text(m_hWnd, nIndex); }
// Checks the index itself, since Text answers an empty string both for a bad index and for an
// empty entry.
int CListBox::GetTextLen(int nIndex) const { return InRange(m_hWnd, nIndex) ? int(Text(m_hWnd, nIndex).size()) : LB_ERR; }
int CListBox::GetTopIndex() const { return m_hWnd ? m_hWnd->topIndex : 0; }
int CListBox::SetTopIndex(int nIndex) { return SetTop(m_hWnd, nIndex, LB_ERR); }
// The index is ignored: all entries of a list share one height.
int CListBox::GetItemHeight(int) const { return m_hWnd ? m_hWnd->itemHeight : LB_ERR; }
int CListBox::SetItemHeight(int, unsigned cyItemHeight) { return SetHeight(m_hWnd, cyItemHeight, LB_ERR); }
// The error value is cast to the data's type, so an entry that stores that same value looks like a
// failure.
uintptr_t CListBox::GetItemData(int nIndex) const {
  return InRange(m_hWnd, nIndex) ? m_hWnd->entries[size_t(nIndex)].data : uintptr_t(LB_ERR);
}
int CListBox::SetItemData(int nIndex, uintptr_t data) {
  if (!InRange(m_hWnd, nIndex)) return LB_ERR;
  m_hWnd->entries[size_t(nIndex)].data = data;
  return 0;
}

int CComboBox::AddString(std::u16string_view text) { return Insert(m_hWnd, -1, text, CB_ERR); }
int CComboBox::InsertString(int nIndex, std::u16string_view text) { return Insert(m_hWnd, nIndex, text, CB_ERR); }
int CComboBox::DeleteString(int nIndex) { return Delete(m_hWnd, nIndex, CB_ERR); }
void CComboBox::ResetContent() { Reset(m_hWnd); }
int CComboBox::GetCount() const { return Count(m_hWnd); }
int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : CB_ERR; }
int CComboBox::SetCurSel(int nSelect) { return Select(m_hWnd, nSelect, CB_ERR); }
std::u16string CComboBox::GetLBText(int nIndex) const { return Text(m_hWnd, nIndex); }
int CComboBox::FindStringExact(int nIndexStart, std::u16string_view text) const {
  return m_hWnd ? Find(m_hWnd, nIndexStart, text, CB_ERR) : CB_ERR;
}
int CComboBox::GetTopIndex() const { return m_hWnd ? m_hWnd->topIndex : 0; }
int CComboBox::SetTopIndex(int nIndex) { return SetTop(m_hWnd, nIndex, CB_ERR); }
// Index -1 asks for the selection face's text area, 6 pixels less than the face: a face of 21
// answers 15. SetItemHeight adds the same 6 back.
int CComboBox::GetItemHeight(int nIndex) const {
  if (!m_hWnd) return CB_ERR;
  return nIndex == -1 ? m_hWnd->faceHeight - 6 : m_hWnd->itemHeight;
}
int CComboBox::SetItemHeight(int nIndex, unsigned cyItemHeight) {
  if (!m_hWnd || cyItemHeight == 0 || cyItemHeight > 255) return CB_ERR;
  if (nIndex == -1) {
    // The selection face grows with it, as the system's does.
    m_hWnd->faceHeight = int(cyItemHeight) + 6;
    // The window's rectangle covers the face only, so its bottom must follow faceHeight.
    m_hWnd->rect.bottom = m_hWnd->rect.top + m_hWnd->faceHeight;
    MarkInvalid(m_hWnd);
    return 0;
  }
  return SetHeight(m_hWnd, cyItemHeight, CB_ERR);
}
uintptr_t CComboBox::GetItemData(int nIndex) const {
  return InRange(m_hWnd, nIndex) ? m_hWnd->entries[size_t(nIndex)].data : uintptr_t(CB_ERR);
}
int CComboBox::SetItemData(int nIndex, uintptr_t data) {
  if (!InRange(m_hWnd, nIndex)) return CB_ERR;
  m_hWnd->entries[size_t(nIndex)].data = data;
  return 0;
}

bool CComboBox::GetDroppedState() const { return m_hWnd && m_hWnd->dropped; }

void CComboBox::ShowDropDown(bool bShowIt) {
  // Asking for the present state sends no second notification.
  if (!m_hWnd || m_hWnd->dropped == bShowIt) return;
  if (bShowIt) Notify(m_hWnd, CBN_DROPDOWN);
  m_hWnd->dropped = bShowIt;
  MarkInvalid(m_hWnd);
  // Sent once dropped is false, so a handler sees the list closed; CBN_DROPDOWN goes out before
  // the list counts as open.
  if (!bShowIt) Notify(m_hWnd, CBN_CLOSEUP);
}

// The list is never narrower than the control: with a control 120 wide, a stored width of 80 still
// answers 120.
int CComboBox::GetDroppedWidth() const { return m_hWnd ? std::max(m_hWnd->listWidth, m_hWnd->rect.Width()) : CB_ERR; }
int CComboBox::SetDroppedWidth(unsigned nWidth) {
  if (!m_hWnd) return CB_ERR;
  m_hWnd->listWidth = int(std::min(nWidth, 0x7FFFu));
  MarkInvalid(m_hWnd);
  return GetDroppedWidth();
}

void CComboBox::GetDroppedControlRect(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  GetWindowRect(pRect);
  pRect->right = pRect->left + GetDroppedWidth();
  // As many whole rows as fit listHeight, but no more than there are entries, and one for an empty
  // list. With 20 entries of 13 pixels and listHeight 100 that is 7 rows, so the bottom moves down
  // by 7 * 13 + 2 = 93.
  int rows = std::max(1, std::min(Count(m_hWnd), m_hWnd->listHeight / std::max(1, m_hWnd->itemHeight)));
  pRect->bottom += rows * m_hWnd->itemHeight + 2;
}

void CComboBox::OnListMouseMove(CPoint) {}

void CComboBox::GetListClientRect(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  // Must count rows as GetDroppedControlRect does; this area is 2 pixels narrower and lower than
  // the list there, and starts at its own origin.
  int rows = std::max(1, std::min(Count(m_hWnd), m_hWnd->listHeight / std::max(1, m_hWnd->itemHeight)));
  *pRect = CRect(0, 0, GetDroppedWidth() - 2, rows * m_hWnd->itemHeight);
}
