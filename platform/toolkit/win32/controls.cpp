// Buttons, edits, list boxes and drop-down lists: one system message each.
#include "toolkit/win32/win32.h"

#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"

using namespace tk::win32;

namespace {
LRESULT Send(const CWnd* w, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
  return w->m_hWnd ? SendMessageW(H(w), msg, wp, lp) : -1;
}
LPARAM Text(const std::u16string& s) { return reinterpret_cast<LPARAM>(W(s)); }

// Reads an entry in two steps, its length and then its text. A bad index or a missing window makes
// the length negative and gives an empty text.
std::u16string EntryText(const CWnd* w, UINT lenMsg, UINT textMsg, int i) {
  LRESULT n = Send(w, lenMsg, WPARAM(i));
  if (n < 0) return {};
  // One unit more than the length, for the terminating null the control writes as well.
  std::wstring buf(size_t(n) + 1, L'\0');
  n = Send(w, textMsg, WPARAM(i), reinterpret_cast<LPARAM>(buf.data()));
  // The length message may report more than the text really has, so the count returned by the copy
  // decides; an error there leaves the text empty.
  buf.resize(size_t(n > 0 ? n : 0));
  return std::u16string(buf.begin(), buf.end());
}
}  // namespace

int CButton::GetCheck() const { return m_hWnd ? int(Send(this, BM_GETCHECK)) : BST_UNCHECKED; }
void CButton::SetCheck(int nCheck) { Send(this, BM_SETCHECK, WPARAM(nCheck)); }

const IconResource* CButton::SetIcon(const IconResource* icon) {
  WinRecord* r = m_hWnd ? Record(H(this)) : nullptr;
  if (!r) return nullptr;
  const IconResource* prev = r->icon;
  // The button itself is given only a handle, so the record keeps the resource for GetIcon and for
  // the next call's return value.
  r->icon = icon;
  Send(this, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon ? IconHandle(*icon) : nullptr));
  return prev;
}

const IconResource* CButton::GetIcon() const {
  WinRecord* r = m_hWnd ? Record(H(this)) : nullptr;
  return r ? r->icon : nullptr;
}

void CEdit::SetReadOnly(bool bReadOnly) {
  Send(this, EM_SETREADONLY, bReadOnly);
  if (WinRecord* r = m_hWnd ? Record(H(this)) : nullptr)
    r->ctlStyles = bReadOnly ? (r->ctlStyles | ctl::ReadOnly) : (r->ctlStyles & ~ctl::ReadOnly);
}
bool CEdit::IsReadOnly() const { return m_hWnd && (GetStyle() & ES_READONLY); }
int CEdit::GetLineCount() const { return m_hWnd ? int(Send(this, EM_GETLINECOUNT)) : 0; }
void CEdit::SetSel(int nStart, int nEnd) { Send(this, EM_SETSEL, WPARAM(nStart), LPARAM(nEnd)); }
void CEdit::GetSel(int& nStart, int& nEnd) const {
  DWORD a = 0, b = 0;
  if (m_hWnd) Send(this, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  nStart = int(a);
  nEnd = int(b);
}
void CEdit::ReplaceSel(std::u16string_view text) { Send(this, EM_REPLACESEL, TRUE, Text(std::u16string(text))); }

int CListBox::AddString(std::u16string_view text) { return int(Send(this, LB_ADDSTRING, 0, Text(std::u16string(text)))); }
// An index of -1 appends. Unlike AddString, this does not sort the entry into place in a sorted
// list.
int CListBox::InsertString(int nIndex, std::u16string_view text) {
  return int(Send(this, LB_INSERTSTRING, WPARAM(nIndex), Text(std::u16string(text))));
}
int CListBox::DeleteString(int nIndex) { return int(Send(this, LB_DELETESTRING, WPARAM(nIndex))); }
void CListBox::ResetContent() { Send(this, LB_RESETCONTENT); }
int CListBox::InitStorage(int nItems, unsigned nBytes) {
  // A negative count would turn into a huge one in the cast to WPARAM.
  if (nItems < 0) return LB_ERRSPACE;
  return int(Send(this, LB_INITSTORAGE, WPARAM(nItems), LPARAM(nBytes)));
}
int CListBox::GetCount() const { return m_hWnd ? int(Send(this, LB_GETCOUNT)) : 0; }
int CListBox::GetCurSel() const { return int(Send(this, LB_GETCURSEL)); }
// An index of -1 clears the selection, and the system then returns LB_ERR although nothing failed.
int CListBox::SetCurSel(int nSelect) { return int(Send(this, LB_SETCURSEL, WPARAM(nSelect))); }
std::u16string CListBox::GetText(int nIndex) const { return EntryText(this, LB_GETTEXTLEN, LB_GETTEXT, nIndex); }
int CListBox::GetTextLen(int nIndex) const { return int(Send(this, LB_GETTEXTLEN, WPARAM(nIndex))); }
int CListBox::GetTopIndex() const { return m_hWnd ? int(Send(this, LB_GETTOPINDEX)) : 0; }
int CListBox::SetTopIndex(int nIndex) { return int(Send(this, LB_SETTOPINDEX, WPARAM(nIndex))); }
int CListBox::GetItemHeight(int nIndex) const { return int(Send(this, LB_GETITEMHEIGHT, WPARAM(nIndex))); }
int CListBox::SetItemHeight(int nIndex, unsigned cyItemHeight) {
  // The system takes heights up to 255 only.
  if (cyItemHeight == 0 || cyItemHeight > 255) return LB_ERR;
  return int(Send(this, LB_SETITEMHEIGHT, WPARAM(nIndex), MAKELPARAM(cyItemHeight, 0)));
}
// Stored data equal to -1 looks the same as LB_ERR here.
uintptr_t CListBox::GetItemData(int nIndex) const { return uintptr_t(Send(this, LB_GETITEMDATA, WPARAM(nIndex))); }
int CListBox::SetItemData(int nIndex, uintptr_t data) {
  // Any result other than the error is reported as 0.
  return Send(this, LB_SETITEMDATA, WPARAM(nIndex), LPARAM(data)) == LB_ERR ? LB_ERR : 0;
}

int CComboBox::AddString(std::u16string_view text) { return int(Send(this, CB_ADDSTRING, 0, Text(std::u16string(text)))); }
int CComboBox::InsertString(int nIndex, std::u16string_view text) {
  return int(Send(this, CB_INSERTSTRING, WPARAM(nIndex), Text(std::u16string(text))));
}
int CComboBox::DeleteString(int nIndex) { return int(Send(this, CB_DELETESTRING, WPARAM(nIndex))); }
void CComboBox::ResetContent() { Send(this, CB_RESETCONTENT); }
int CComboBox::GetCount() const { return m_hWnd ? int(Send(this, CB_GETCOUNT)) : 0; }
int CComboBox::GetCurSel() const { return int(Send(this, CB_GETCURSEL)); }
int CComboBox::SetCurSel(int nSelect) { return int(Send(this, CB_SETCURSEL, WPARAM(nSelect))); }
std::u16string CComboBox::GetLBText(int nIndex) const { return EntryText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex); }
int CComboBox::FindStringExact(int nIndexStart, std::u16string_view text) const {
  return int(Send(this, CB_FINDSTRINGEXACT, WPARAM(nIndexStart), Text(std::u16string(text))));
}
int CComboBox::GetTopIndex() const { return m_hWnd ? int(Send(this, CB_GETTOPINDEX)) : 0; }
int CComboBox::SetTopIndex(int nIndex) { return Send(this, CB_SETTOPINDEX, WPARAM(nIndex)) == CB_ERR ? CB_ERR : 0; }
int CComboBox::GetItemHeight(int nIndex) const { return int(Send(this, CB_GETITEMHEIGHT, WPARAM(nIndex))); }
int CComboBox::SetItemHeight(int nIndex, unsigned cyItemHeight) {
  if (cyItemHeight == 0 || cyItemHeight > 255) return CB_ERR;
  return Send(this, CB_SETITEMHEIGHT, WPARAM(nIndex), LPARAM(cyItemHeight)) == CB_ERR ? CB_ERR : 0;
}
uintptr_t CComboBox::GetItemData(int nIndex) const { return uintptr_t(Send(this, CB_GETITEMDATA, WPARAM(nIndex))); }
int CComboBox::SetItemData(int nIndex, uintptr_t data) {
  return Send(this, CB_SETITEMDATA, WPARAM(nIndex), LPARAM(data)) == CB_ERR ? CB_ERR : 0;
}
bool CComboBox::GetDroppedState() const { return m_hWnd && Send(this, CB_GETDROPPEDSTATE); }
void CComboBox::ShowDropDown(bool bShowIt) { Send(this, CB_SHOWDROPDOWN, bShowIt); }

// The rectangle is in screen coordinates and is that of the list in its dropped state. Without a
// window *pRect keeps its old value.
void CComboBox::GetDroppedControlRect(CRect* pRect) const {
  RECT r{};
  if (!m_hWnd || !pRect) return;
  Send(this, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r));
  *pRect = CRect(r.left, r.top, r.right, r.bottom);
}

int CComboBox::GetDroppedWidth() const { return m_hWnd ? int(Send(this, CB_GETDROPPEDWIDTH)) : CB_ERR; }
int CComboBox::SetDroppedWidth(unsigned nWidth) {
  return m_hWnd ? int(Send(this, CB_SETDROPPEDWIDTH, WPARAM(nWidth))) : CB_ERR;
}

void CComboBox::OnListMouseMove(CPoint) {}

// The list is a window of its own, reached through the combo box's info, and the rectangle is in
// that window's client coordinates, so it starts at 0, 0. On any failure *pRect is left as it was.
void CComboBox::GetListClientRect(CRect* pRect) const {
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the size is filled in beforehand.
  info.cbSize = sizeof info;
  RECT r{};
  if (!m_hWnd || !pRect || !GetComboBoxInfo(H(this), &info) || !info.hwndList) return;
  ::GetClientRect(info.hwndList, &r);
  *pRect = CRect(r.left, r.top, r.right, r.bottom);
}
