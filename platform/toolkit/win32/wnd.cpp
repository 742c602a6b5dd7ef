// CWnd over real windows, and the window procedure of pop-up and custom windows.
#include "toolkit/win32/win32.h"

#include <set>

#include "toolkit/dc.h"
#include "toolkit/dispatch.h"
#include "toolkit/message_box.h"
#include "toolkit/wnd_class_info.h"

using namespace tk::win32;

namespace {
// Messages that arrive before WM_NCCREATE find no record and go to DefWindowProcW. WM_NCCREATE
// then ties handle and object both ways, through the pointer CreateEx passed as its last argument,
// so WM_CREATE and later messages already see a usable m_hWnd.
LRESULT CALLBACK CustomProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    auto* obj = static_cast<CWnd*>(cs->lpCreateParams);
    WinRecord& r = AddRecord(h);
    r.pObj = obj;
    r.objOwns = true;
    obj->m_hWnd = T(h);
  }
  WinRecord* r = Record(h);
  CWnd* obj = r ? r->pObj : nullptr;
  switch (msg) {
    case WM_PAINT:
      // With no object attached, DefWindowProcW must handle WM_PAINT: it validates the update
      // region, without which the system would keep sending the message.
      if (obj) {
        Guarded([&] { TkDispatch::Paint(*obj); });
        return 0;
      }
      break;
    // A click still reaches the window, but does not activate it, so the active window stays as it
    // was.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_DESTROY:
      if (obj) Guarded([&] { TkDispatch::Destroy(*obj); });
      break;
    // This is the last message a window gets, so the record lives through WM_DESTROY, which needs
    // it to find the object.
    case WM_NCDESTROY: DropRecord(h); break;
    default: break;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

// The system class of one of ours, registered on its first window.
bool EnsureSystemClass(const tk::WndClassInfo& info) {
  static std::set<std::u16string> s_registered;
  // Registering a name twice fails in Win32, so later windows stop here. A failed registration is
  // not remembered and is tried again next time.
  if (s_registered.count(info.name)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = info.classStyle;
  wc.lpfnWndProc = &CustomProc;
  wc.hInstance = Instance();
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  // An index of -1 gives a null brush, which leaves the background unerased. System colour brushes
  // belong to the system and are never deleted.
  wc.hbrBackground = info.nBackground >= 0 ? GetSysColorBrush(info.nBackground) : nullptr;
  wc.lpszClassName = W(info.name);
  if (!RegisterClassExW(&wc)) return false;
  s_registered.insert(info.name);
  return true;
}
}  // namespace

// Only a window made through CreateEx is destroyed along with its object; a bound control is
// merely detached and lives on.
CWnd::~CWnd() {
  HWND h = H(this);
  if (!h) return;
  if (WinRecord* r = Record(h); r && r->pObj == this) {
    // Cleared before DestroyWindow, which sends WM_DESTROY synchronously: CustomProc then finds no
    // object and cannot call handlers of one whose derived part is already gone.
    r->pObj = nullptr;
    if (r->objOwns) {
      m_hWnd = nullptr;
      ::DestroyWindow(h);
    }
  }
  m_hWnd = nullptr;
}

bool CWnd::CreateEx(uint32_t exStyle, std::u16string_view className, std::u16string_view windowName,
                    uint32_t style, const CRect& rect, CWnd* pParentWnd, int nID) {
  const tk::WndClassInfo* info = tk::FindWndClass(className);
  if (m_hWnd || !info || !EnsureSystemClass(*info)) return false;
  bool child = (style & WS_CHILD) != 0;
  if (child && (!pParentWnd || !pParentWnd->m_hWnd)) return false;
  // A string_view need not end in NUL, which CreateWindowExW requires, hence the copy.
  std::u16string name(windowName);
  // The menu argument carries the control id only for a WS_CHILD window. For others it would be
  // read as a menu handle, so null is passed and nID is ignored. CustomProc sets m_hWnd during
  // this call.
  HWND h = CreateWindowExW(exStyle, W(info->name), W(name), style, rect.left, rect.top, rect.Width(), rect.Height(),
                           H(pParentWnd), child ? reinterpret_cast<HMENU>(intptr_t(nID)) : nullptr, Instance(), this);
  return h != nullptr;
}

bool CWnd::DestroyWindow() {
  HWND h = H(this);
  return h && ::DestroyWindow(h);
}

// The cast keeps the low 16 bits with their sign, so an id stored as 65535 comes back as -1.
int CWnd::GetDlgCtrlID() const { return m_hWnd ? int(short(::GetDlgCtrlID(H(this)))) : 0; }

CWnd* CWnd::GetParent() const {
  HWND h = H(this);
  if (!h) return nullptr;
  // The system's GetParent reports an owner only for WS_POPUP windows; GW_OWNER also finds that of
  // an overlapped one.
  HWND p = (GetWindowLongW(h, GWL_STYLE) & WS_CHILD) ? ::GetParent(h) : GetWindow(h, GW_OWNER);
  return ObjectOf(p);
}

CWnd* CWnd::GetDlgItem(int id) const { return m_hWnd ? ObjectOf(::GetDlgItem(H(this), id)) : nullptr; }

uint32_t CWnd::GetStyle() const { return m_hWnd ? uint32_t(GetWindowLongW(H(this), GWL_STYLE)) : 0; }
uint32_t CWnd::GetExStyle() const { return m_hWnd ? uint32_t(GetWindowLongW(H(this), GWL_EXSTYLE)) : 0; }

void CWnd::SetWindowText(std::u16string_view text) {
  if (m_hWnd) SetText(H(this), text);
}

std::u16string CWnd::GetWindowText() const { return m_hWnd ? TextOf(H(this)) : std::u16string(); }

void CWnd::CheckDlgButton(int id, int state) {
  if (m_hWnd) ::CheckDlgButton(H(this), id, UINT(state));
}

int CWnd::IsDlgButtonChecked(int id) const { return m_hWnd ? int(::IsDlgButtonChecked(H(this), id)) : BST_UNCHECKED; }

// Both ends are included and missing ids are skipped. With 10, 12 and 11, button 11 is checked
// while 10 and 12 are cleared; an idCheck outside the range clears them all.
void CWnd::CheckRadioButton(int idFirst, int idLast, int idCheck) {
  for (int id = idFirst; id <= idLast; ++id)
    if (GetDlgItem(id)) CheckDlgButton(id, id == idCheck ? BST_CHECKED : BST_UNCHECKED);
}

bool CWnd::EnableWindow(bool bEnable) { return m_hWnd && ::EnableWindow(H(this), bEnable); }
bool CWnd::IsWindowEnabled() const { return m_hWnd && ::IsWindowEnabled(H(this)); }

bool CWnd::ShowWindow(int nCmdShow) { return m_hWnd && ::ShowWindow(H(this), nCmdShow); }
bool CWnd::IsWindowVisible() const { return m_hWnd && ::IsWindowVisible(H(this)); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint) {
  if (m_hWnd) ::MoveWindow(H(this), x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(const CRect& rect, bool bRepaint) {
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

void CWnd::GetWindowRect(CRect* pRect) const {
  RECT r;
  if (!m_hWnd || !pRect || !::GetWindowRect(H(this), &r)) return;
  *pRect = CRect(r.left, r.top, r.right, r.bottom);
}

void CWnd::GetClientRect(CRect* pRect) const {
  RECT r;
  if (!m_hWnd || !pRect || !::GetClientRect(H(this), &r)) return;
  *pRect = CRect(r.left, r.top, r.right, r.bottom);
}

void CWnd::ClientToScreen(CPoint* pPoint) const {
  if (!m_hWnd || !pPoint) return;
  POINT p{pPoint->x, pPoint->y};
  ::ClientToScreen(H(this), &p);
  *pPoint = CPoint(p.x, p.y);
}

void CWnd::ClientToScreen(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  POINT p{0, 0};
  ::ClientToScreen(H(this), &p);
  // Only the origin is mapped, so the size is kept: with the client area at (100, 50), the
  // rectangle (0, 0, 20, 10) becomes (100, 50, 120, 60).
  pRect->OffsetRect(p.x, p.y);
}

void CWnd::ScreenToClient(CPoint* pPoint) const {
  if (!m_hWnd || !pPoint) return;
  POINT p{pPoint->x, pPoint->y};
  ::ScreenToClient(H(this), &p);
  *pPoint = CPoint(p.x, p.y);
}

void CWnd::MapDialogRect(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  RECT r{pRect->left, pRect->top, pRect->right, pRect->bottom};
  ::MapDialogRect(H(this), &r);
  *pRect = CRect(r.left, r.top, r.right, r.bottom);
}

void CWnd::Invalidate(bool bErase) {
  if (m_hWnd) InvalidateRect(H(this), nullptr, bErase);
}

void CWnd::SetRedraw(bool bRedraw) {
  if (!m_hWnd) return;
  SendMessageW(H(this), WM_SETREDRAW, bRedraw, 0);
  // Must follow the message that turns drawing on: changes made while it was off left nothing
  // marked for repainting.
  if (bRedraw) InvalidateRect(H(this), nullptr, TRUE);
}

void CWnd::UpdateWindow() {
  if (m_hWnd) ::UpdateWindow(H(this));
}

CWnd* CWnd::SetFocus() {
  HWND prev = ::GetFocus();
  if (m_hWnd && ::IsWindowEnabled(H(this)) && ::IsWindowVisible(H(this))) ::SetFocus(H(this));
  return ObjectOf(prev);
}

CWnd* CWnd::GetFocus() { return ObjectOf(::GetFocus()); }
