// CWnd over the in-memory windows.
#include "toolkit/wnd.h"

#include "toolkit/dispatch.h"
#include "toolkit/headless/paint.h"
#include "toolkit/headless/window.h"
#include "toolkit/dc.h"
#include "toolkit/message_box.h"
#include "toolkit/window_timers.h"
#include "toolkit/wnd_class_info.h"

using namespace tk::headless;

namespace {
// Null when no window holds the focus. EnableWindow and ShowWindow clear it when they disable or
// hide the very window it points to.
TkWindow* s_focus = nullptr;

// Adds up the rects from w to its topmost parent, each being relative to the window above it: a
// child at (10, 20) in a window at (100, 50) gives (110, 70). Owners are not followed, so a
// pop-up's rect counts from the screen.
CPoint ScreenOrigin(const TkWindow* w) {
  CPoint p;
  for (; w; w = w->parent) {
    p.x += w->rect.left;
    p.y += w->rect.top;
  }
  return p;
}

bool IsEdit(const TkWindow* w) { return w && w->kind == WinKind::Control && w->ctl == CtlKind::Edit; }
}  // namespace

namespace tk::headless {
TkWindow* FocusWindow() { return s_focus; }
// The focus is drawn (a focus rectangle, the default button's frame): the windows it leaves
// and enters, and the push buttons beside them, are drawn again.
void SetFocusWindow(TkWindow* w) {
  // Runs before s_focus changes, because the loop still needs the window that is losing the focus.
  // Either of the two may be null.
  for (TkWindow* x : {s_focus, w}) {
    if (!x) continue;
    MarkInvalid(x);
    if (x->parent)
      for (auto& c : x->parent->children)
        if (c->kind == WinKind::Control && c->ctl == CtlKind::PushButton) MarkInvalid(c.get());
  }
  s_focus = w;
}
}  // namespace tk::headless

CWnd::~CWnd() {
  if (!m_hWnd) return;
  // A window now bound to another object is left alone.
  if (m_hWnd->pObj == this) {
    if (m_hWnd->objOwns) {
      // The object is going: its handlers must not run while the window is destroyed.
      m_hWnd->pObj = nullptr;
      Destroy(m_hWnd);
    } else {
      // The window outlives this object, so it must drop its pointer to it.
      m_hWnd->pObj = nullptr;
    }
  }
  m_hWnd = nullptr;
}

bool CWnd::CreateEx(uint32_t exStyle, std::u16string_view className, std::u16string_view windowName,
                    uint32_t style, const CRect& rect, CWnd* pParentWnd, int nID) {
  // An object holds one window at a time. All refusals come before NewWindow, so a failed call
  // leaves nothing to undo.
  if (m_hWnd || !tk::FindWndClass(className)) return false;
  bool child = (style & WS_CHILD) != 0;
  if (child && (!pParentWnd || !pParentWnd->m_hWnd)) return false;
  TkWindow* w = NewWindow(WinKind::Custom, child ? pParentWnd->m_hWnd : nullptr);
  // A pop-up gets an owner instead of a parent, which keeps the owner's position out of its screen
  // coordinates.
  if (!child && pParentWnd) w->owner = pParentWnd->m_hWnd;
  w->className = std::u16string(className);
  w->text = std::u16string(windowName);
  w->style = style;
  w->exStyle = exStyle;
  w->id = nID;
  w->rect = rect;
  // From here on these two flags hold the state and the bits in style may go stale; GetStyle
  // builds them anew.
  w->visible = (style & WS_VISIBLE) != 0;
  w->enabled = (style & WS_DISABLED) == 0;
  w->pObj = this;
  // Ties the window's life to this object: the destructor destroys it.
  w->objOwns = true;
  m_hWnd = w;
  return true;
}

bool CWnd::DestroyWindow() {
  if (!m_hWnd) return false;
  Destroy(m_hWnd);
  return true;
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? m_hWnd->id : 0; }
// A window without a parent answers with its owner.
CWnd* CWnd::GetParent() const { return m_hWnd ? ObjectOf(m_hWnd->parent ? m_hWnd->parent : m_hWnd->owner) : nullptr; }

CWnd* CWnd::GetDlgItem(int id) const {
  if (!m_hWnd) return nullptr;
  // Looks at direct children only, and the first match wins when ids repeat. A child being
  // destroyed is passed over.
  for (auto& c : m_hWnd->children)
    if (c->id == id && !c->destroying) return ObjectOf(c.get());
  return nullptr;
}

uint32_t CWnd::GetStyle() const {
  if (!m_hWnd) return 0;
  // A window created with WS_VISIBLE and hidden since must not report that bit, so both bits are
  // dropped and set again from the flags.
  uint32_t s = m_hWnd->style & ~(WS_VISIBLE | WS_DISABLED);
  if (m_hWnd->visible) s |= WS_VISIBLE;
  if (!m_hWnd->enabled) s |= WS_DISABLED;
  return s;
}
uint32_t CWnd::GetExStyle() const { return m_hWnd ? m_hWnd->exStyle : 0; }

void CWnd::SetWindowText(std::u16string_view text) {
  if (!m_hWnd) return;
  m_hWnd->text = std::u16string(text);
  MarkInvalid(m_hWnd);
  if (IsEdit(m_hWnd)) {
    // The selection is reset before the notification, so that the parent's handler finds the new
    // text and selection together.
    m_hWnd->selStart = m_hWnd->selEnd = 0;
    // Win32's single-line edit tells its parent; a multi-line one does not.
    if (!(m_hWnd->ctlStyles & ctl::MultiLine)) Notify(m_hWnd, EN_CHANGE);
  }
}

std::u16string CWnd::GetWindowText() const { return m_hWnd ? m_hWnd->text : std::u16string(); }

void CWnd::CheckDlgButton(int id, int state) {
  if (CWnd* c = GetDlgItem(id); c && c->m_hWnd->kind == WinKind::Control) {
    c->m_hWnd->check = state;
    MarkInvalid(c->m_hWnd);
  }
}

int CWnd::IsDlgButtonChecked(int id) const {
  CWnd* c = GetDlgItem(id);
  // An id without a window reads as unchecked.
  return c ? c->m_hWnd->check : BST_UNCHECKED;
}

// Ids in the range that have no window are skipped. With 10 to 12 and idCheck 11, 10 and 12 are
// cleared; an idCheck outside the range clears them all.
void CWnd::CheckRadioButton(int idFirst, int idLast, int idCheck) {
  for (int id = idFirst; id <= idLast; ++id)
    if (GetDlgItem(id)) CheckDlgButton(id, id == idCheck ? BST_CHECKED : BST_UNCHECKED);
}

bool CWnd::EnableWindow(bool bEnable) {
  if (!m_hWnd) return false;
  // The result follows Win32: true when the window was disabled before the call, not whether the
  // call worked.
  bool wasDisabled = !m_hWnd->enabled;
  m_hWnd->enabled = bEnable;
  MarkInvalid(m_hWnd);
  // A disabled window cannot keep the focus; no other window is given it.
  if (!bEnable && s_focus == m_hWnd) s_focus = nullptr;
  return wasDisabled;
}

bool CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->enabled; }

bool CWnd::ShowWindow(int nCmdShow) {
  if (!m_hWnd) return false;
  bool was = m_hWnd->visible;
  m_hWnd->visible = nCmdShow != SW_HIDE;
  if (m_hWnd->visible != was) {
    MarkInvalid(m_hWnd);
    // Hiding a child uncovers part of its parent, which has to be drawn again there.
    if (m_hWnd->parent) MarkInvalid(m_hWnd->parent);
    NotePumpPaint();  // windows inside it may be shown now
  }
  if (!m_hWnd->visible && s_focus == m_hWnd) s_focus = nullptr;
  return was;
}

bool CWnd::IsWindowVisible() const { return m_hWnd && IsShown(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint) {
  MoveWindow(CRect(x, y, x + nWidth, y + nHeight), bRepaint);
}

void CWnd::MoveWindow(const CRect& rect, bool bRepaint) {
  if (!m_hWnd) return;
  m_hWnd->rect = rect;
  if (bRepaint) MarkInvalid(m_hWnd);
}

void CWnd::GetWindowRect(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  CPoint o = ScreenOrigin(m_hWnd);
  *pRect = CRect(o.x, o.y, o.x + m_hWnd->rect.Width(), o.y + m_hWnd->rect.Height());
}

// A pop-up with a border has its client area inside it, one pixel in.
void CWnd::GetClientRect(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  // The border is taken off on both sides: with a border of 1, 100 x 50 leaves 98 x 48. A window
  // narrower than its borders gives 0, not a negative size.
  const int border = BorderOf(m_hWnd);
  *pRect = CRect(0, 0, std::max(0, m_hWnd->rect.Width() - 2 * border), std::max(0, m_hWnd->rect.Height() - 2 * border));
}

void CWnd::ClientToScreen(CPoint* pPoint) const {
  if (!m_hWnd || !pPoint) return;
  CPoint o = ScreenOrigin(m_hWnd);
  pPoint->x += o.x;
  pPoint->y += o.y;
}

void CWnd::ClientToScreen(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  CPoint o = ScreenOrigin(m_hWnd);
  pRect->OffsetRect(o.x, o.y);
}

void CWnd::ScreenToClient(CPoint* pPoint) const {
  if (!m_hWnd || !pPoint) return;
  CPoint o = ScreenOrigin(m_hWnd);
  pPoint->x -= o.x;
  pPoint->y -= o.y;
}

void CWnd::MapDialogRect(CRect* pRect) const {
  if (!m_hWnd || !pRect) return;
  // Rounds to the nearest pixel, halves away from zero: with base 6 and div 4, 7 gives (42 + 2) /
  // 4 = 11 and -7 gives -11. The product is 64-bit so that it cannot overflow.
  auto map = [](int v, int base, int div) { return int((int64_t(v) * base + (v >= 0 ? div / 2 : -div / 2)) / div); };
  // Horizontal dialog units are quarters of baseX, vertical ones eighths of baseY: a top of 14
  // with baseY 13 becomes 23.
  pRect->left = map(pRect->left, m_hWnd->baseX, 4);
  pRect->right = map(pRect->right, m_hWnd->baseX, 4);
  pRect->top = map(pRect->top, m_hWnd->baseY, 8);
  pRect->bottom = map(pRect->bottom, m_hWnd->baseY, 8);
}

void CWnd::Invalidate(bool) {
  if (m_hWnd) MarkInvalid(m_hWnd);
}

void CWnd::SetRedraw(bool bRedraw) {
  if (!m_hWnd) return;
  m_hWnd->redraw = bRedraw;
  // Changes made while redrawing was off may not have been painted, so the whole window is marked.
  if (bRedraw) MarkInvalid(m_hWnd);
}

void CWnd::UpdateWindow() {
  // Paints at once, but only a marked window that is shown and has redrawing on; otherwise its
  // mark stays for later.
  if (m_hWnd && m_hWnd->invalid && m_hWnd->redraw && IsShown(m_hWnd)) PaintWindow(m_hWnd);
}

CWnd* CWnd::SetFocus() {
  CWnd* prev = ObjectOf(s_focus);
  // An unusable window leaves the focus where it was. The previous holder is returned either way,
  // so the result does not tell whether the focus moved.
  if (m_hWnd && IsUsable(m_hWnd)) s_focus = m_hWnd;
  return prev;
}

CWnd* CWnd::GetFocus() { return ObjectOf(s_focus); }

// Returns the timer's id, with 0 for failure; that is why an id of 0 is refused.
uintptr_t CWnd::SetTimer(uintptr_t nIDEvent, unsigned nElapse) {
  if (!m_hWnd || nIDEvent == 0) return 0;
  tk::timers::Start(m_hWnd, nIDEvent, nElapse);
  return nIDEvent;
}

bool CWnd::KillTimer(uintptr_t nIDEvent) { return m_hWnd && tk::timers::Stop(m_hWnd, nIDEvent); }
