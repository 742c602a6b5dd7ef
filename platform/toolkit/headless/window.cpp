/*
 * Creates, looks up, notifies and destroys the in-memory windows of the headless backend.
 * Top-level windows are owned by one static list and children by their parent's vector, so raw
 * TkWindow pointers stay good until Destroy frees the window. Destruction has two passes:
 * DestroyTree marks and detaches a whole tree while its memory still stands, then Destroy erases
 * it from its owner. Notifications climb from a control to its parent through ObjectOf, which
 * makes a wrapper for a window without an object of its own.
 */
#include "toolkit/headless/window.h"

#include <algorithm>
#include <utility>

#include "toolkit/control_wrapper.h"
#include "toolkit/dispatch.h"
#include "toolkit/property_sheet.h"
#include "toolkit/window_timers.h"

namespace tk::headless {
namespace {
std::vector<std::unique_ptr<TkWindow>>& TopLevels() {
  static std::vector<std::unique_ptr<TkWindow>> s_windows;
  return s_windows;
}

bool s_bPumpPaint = false;

std::unique_ptr<CWnd> MakeWrapper(const TkWindow& w) {
  if (w.kind != WinKind::Control) return std::make_unique<CWnd>();
  return tk::MakeControlWrapper(w.ctl);
}

// Rounds halves away from zero for a positive c, with the product in 64 bits: 7 * 6 / 4 gives 11,
// and -7 gives -11.
int MulDiv(int a, int b, int c) { return int((int64_t(a) * b + (a >= 0 ? c / 2 : -c / 2)) / c); }

void DestroyTree(TkWindow* w) {
  if (w->destroying) return;
  // Set before any handler runs, so an OnDestroy that destroys the same window again returns at
  // once.
  w->destroying = true;
  // Owned pop-ups go first, as in Win32.
  for (auto& top : TopLevels())
    if (top && top->owner == w) DestroyTree(top.get());
  tk::timers::StopAll(w);
  if (CWnd* focus = CWnd::GetFocus()) {
    // The focus may sit on any descendant of w, so its parents are searched; it is cleared before
    // the tree is taken apart.
    for (TkWindow* f = focus->m_hWnd; f; f = f->parent)
      if (f == w) {
        SetFocusWindow(nullptr);
        break;
      }
  }
  // Runs ahead of the children, so OnDestroy can still reach the controls.
  if (CWnd* obj = ObjectOf(w)) TkDispatch::Destroy(*obj);
  for (auto& c : w->children) DestroyTree(c.get());
  // The program's object may outlive its window; a null m_hWnd tells it that the window is gone.
  if (w->pObj) w->pObj->m_hWnd = nullptr;
  w->pObj = nullptr;
  if (w->wrapper) w->wrapper->m_hWnd = nullptr;
  w->wrapper.reset();
}
}  // namespace

CWnd* ObjectOf(TkWindow* w) {
  if (!w) return nullptr;
  if (w->pObj) return w->pObj;
  // A window being destroyed gets no new wrapper, so callers must expect null here.
  if (w->destroying && !w->wrapper) return nullptr;
  if (!w->wrapper) {
    w->wrapper = MakeWrapper(*w);
    w->wrapper->m_hWnd = w;
  }
  return w->wrapper.get();
}

void MarkInvalid(TkWindow* w) {
  w->invalid = true;
  if (PaintsByProgram(w)) NotePumpPaint();
}

int BorderOf(const TkWindow* w) {
  return w && w->kind == WinKind::Custom && !w->parent && (w->style & WS_BORDER) ? 1 : 0;
}

bool PaintsByProgram(const TkWindow* w) {
  return w->kind == WinKind::Custom || (w->kind == WinKind::Control && (w->ctlStyles & ctl::OwnerDrawFixed));
}

void NotePumpPaint() { s_bPumpPaint = true; }

bool TakePumpPaint() { return std::exchange(s_bPumpPaint, false); }

TkWindow* NewWindow(WinKind kind, TkWindow* parent) {
  NotePumpPaint();
  auto w = std::make_unique<TkWindow>();
  w->kind = kind;
  w->parent = parent;
  TkWindow* raw = w.get();
  // A child starts with its parent's base units. Moving the unique_ptr into a vector does not move
  // the window, so raw stays valid.
  if (parent) {
    raw->baseX = parent->baseX;
    raw->baseY = parent->baseY;
    parent->children.push_back(std::move(w));
  } else {
    TopLevels().push_back(std::move(w));
  }
  return raw;
}

TkWindow* AddControl(TkWindow& parent, const ControlTemplate& ct) {
  TkWindow* w = NewWindow(WinKind::Control, &parent);
  w->ctl = ct.kind;
  w->id = ct.id;
  w->ctlStyles = ct.styles;
  w->text = ct.text ? ct.text : u"";
  w->enabled = !(ct.styles & ctl::Disabled);
  w->visible = !(ct.styles & ctl::Hidden);
  // Horizontal units are quarters of baseX, vertical ones eighths of baseY: with 6 and 13, a size
  // of 50 by 14 becomes 75 by 23 pixels.
  int x = MulDiv(ct.x(), parent.baseX, 4), y = MulDiv(ct.y(), parent.baseY, 8);
  int cx = MulDiv(ct.cx(), parent.baseX, 4), cy = MulDiv(ct.cy(), parent.baseY, 8);
  w->itemHeight = parent.baseY;
  if (ct.kind == CtlKind::DropList) {
    // The template's height is the open list's; the window is the selection face.
    w->faceHeight = parent.baseY + 8;
    // A drop list 100 pixels high with baseY 13 has a face of 21 and an open list of 79, never
    // less than one line.
    w->listHeight = std::max(cy - w->faceHeight, w->itemHeight);
    cy = w->faceHeight;
  }
  w->rect = CRect(x, y, x + cx, y + cy);
  return w;
}

std::vector<TkWindow*> Controls(CWnd& top) {
  std::vector<TkWindow*> out;
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&top))
    if (CPropertyPage* p = sheet->GetActivePage(); p && p->m_hWnd)
      for (auto& c : p->m_hWnd->children) out.push_back(c.get());
  for (auto& c : top.m_hWnd->children)
    if (c->kind == WinKind::Control) out.push_back(c.get());
  return out;
}

void Destroy(TkWindow* w) {
  if (!w) return;
  DestroyTree(w);
  auto drop = [w](std::vector<std::unique_ptr<TkWindow>>& v) {
    auto it = std::find_if(v.begin(), v.end(), [w](const auto& p) { return p.get() == w; });
    if (it == v.end()) return false;
    // Taken out before the erase, so the list no longer holds the window when its destructor runs.
    std::unique_ptr<TkWindow> gone = std::move(*it);
    v.erase(it);
    return true;
  };
  if (w->parent) {
    drop(w->parent->children);
    return;
  }
  // Owned pop-ups destroyed with w are freed too; a window whose own destruction is still
  // running (one that destroys this pop-up from its OnDestroy) is not.
  auto& tops = TopLevels();
  auto ownedByW = [w](const TkWindow* p) {
    // Follows the whole chain of owners, so pop-ups of pop-ups count too. The walk needs w in
    // memory, which is why w itself is dropped last.
    for (const TkWindow* o = p->owner; o; o = o->owner)
      if (o == w) return true;
    return false;
  };
  tops.erase(std::remove_if(tops.begin(), tops.end(),
                            [&](const auto& p) { return !p || (p.get() != w && p->destroying && ownedByW(p.get())); }),
             tops.end());
  drop(tops);
}

const std::vector<std::unique_ptr<TkWindow>>& TopLevelWindows() { return TopLevels(); }

namespace {
bool Holds(const TkWindow* tree, const TkWindow* w) {
  // w is read only once its address is found in the tree, so IsLive may be asked about a freed
  // window.
  if (tree == w) return !w->destroying;
  for (const auto& c : tree->children)
    if (Holds(c.get(), w)) return true;
  return false;
}
}  // namespace

bool IsLive(const TkWindow* w) {
  if (!w) return false;
  for (const auto& top : TopLevels())
    if (Holds(top.get(), w)) return true;
  return false;
}

bool IsShown(const TkWindow* w) {
  for (; w; w = w->parent)
    if (!w->visible) return false;
  return true;
}

bool IsUsable(const TkWindow* w) {
  for (; w; w = w->parent)
    if (!w->visible || !w->enabled) return false;
  return true;
}

void Notify(TkWindow* c, int code) {
  if (!c || c->destroying || !c->parent) return;
  if (c->pObj && TkDispatch::ChildNotify(*c->pObj, code)) return;
  TkWindow* parent = c->parent;
  // Checked again because the reflected notification above may have begun the parent's
  // destruction.
  if (parent->destroying) return;
  if (CWnd* p = ObjectOf(parent)) TkDispatch::Command(*p, c->id, code);
}
}  // namespace tk::headless
