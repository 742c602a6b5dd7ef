#pragma once
// The headless backend's window: everything a Win32 window or control keeps, in memory.
// Windows form a tree (children owned by their parent); each has its own raster of its
// client area, into which it is painted.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/dialog_template.h"
#include "toolkit/headless/raster.h"
#include "toolkit/types.h"

class CWnd;

enum class WinKind : uint8_t { Dialog, Sheet, Custom, Control };

struct ListEntry {
  std::u16string text;
  uintptr_t data = 0;
};

struct TkWindow {
  WinKind kind = WinKind::Custom;
  CtlKind ctl = CtlKind::Static;  // for WinKind::Control
  int id = 0;
  uint32_t ctlStyles = 0;  // ctl:: styles of a control
  uint32_t style = 0;      // WS_ styles of a created window
  uint32_t exStyle = 0;
  std::u16string className;
  std::u16string text;
  CRect rect;  // a child's in its parent's client coordinates, else on the screen
  bool enabled = true;
  bool visible = true;
  bool invalid = true;
  bool redraw = true;  // WM_SETREDRAW: off keeps the window as it was last painted
  bool destroying = false;
  bool objOwns = false;  // pObj created the window; destroying pObj destroys it

  TkWindow* parent = nullptr;  // the parent of a child window
  TkWindow* owner = nullptr;   // the owner of a pop-up
  std::vector<std::unique_ptr<TkWindow>> children;

  // The object of the window: the one that created it or the control bound to it;
  // otherwise a plain wrapper made on first use.
  CWnd* pObj = nullptr;
  std::unique_ptr<CWnd> wrapper;

  // Buttons.
  int check = 0;
  const struct IconResource* icon = nullptr;
  // Edits.
  int selStart = 0;
  int selEnd = 0;
  // Lists and drop lists.
  std::vector<ListEntry> entries;
  int curSel = -1;
  int topIndex = 0;
  int itemHeight = 16;
  int faceHeight = 20;  // a drop list's selection face
  int listHeight = 100;  // a drop list's open list
  int listWidth = 0;     // and its width, when wider than the combo
  bool dropped = false;

  // The dialog font's base units (pixels per 4 horizontal, 8 vertical dialog units).
  int baseX = 6;
  int baseY = 13;

  FontDesc font;  // the dialog's font, used for the texts of its controls
  Raster raster;
  Raster listRaster;  // a drop list's open list
};

namespace tk::headless {
// The object of window w (bound, creator or wrapper); null for null.
CWnd* ObjectOf(TkWindow* w);
// A new child window of parent built from a control template (rectangle in dialog units).
TkWindow* AddControl(TkWindow& parent, const ControlTemplate& ct);
// The controls of top a user sees: a sheet's active page's first, then the window's own.
std::vector<TkWindow*> Controls(CWnd& top);
// A new window of kind; parent null for a top-level one.
TkWindow* NewWindow(WinKind kind, TkWindow* parent);
// Destroys w (owned pop-ups first, then OnDestroy, then the children) and frees it.
void Destroy(TkWindow* w);
// Every top-level window (dialogs, sheets, pop-ups), in creation order.
const std::vector<std::unique_ptr<TkWindow>>& TopLevelWindows();
// Whether w is a window that exists (it may have been destroyed and freed).
bool IsLive(const TkWindow* w);
// Marks w to be painted anew. A window whose painting runs the program's code (its class's
// OnPaint, an owner-drawn control's DrawItem) is painted at the next message pump, when Win32
// would send it WM_PAINT. Any other is painted when its pixels are wanted (a picture taken,
// a client DC drawing over it), from the state it has then: every change of what it shows
// marks it invalid, so that is what a pump would have painted.
void MarkInvalid(TkWindow* w);
// The width of w's border: 1 for a created top-level window with WS_BORDER, else 0.
int BorderOf(const TkWindow* w);
bool PaintsByProgram(const TkWindow* w);
// Tells the pump that a window painted by the program may be waiting (one was created,
// shown, or marked invalid); TakePumpPaint() -> whether that was so since the last call.
void NotePumpPaint();
bool TakePumpPaint();
// Whether w and each of its parents are visible; visible and enabled.
bool IsShown(const TkWindow* w);
bool IsUsable(const TkWindow* w);
// The window with the keyboard focus; null for none.
TkWindow* FocusWindow();
void SetFocusWindow(TkWindow* w);
// Sends a notification of control c to its parent: reflected to the bound object first.
void Notify(TkWindow* c, int code);
}  // namespace tk::headless
