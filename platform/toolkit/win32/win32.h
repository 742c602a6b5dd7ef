#pragma once
// The win32 backend's own declarations: every source of the backend includes this header
// first. It brings in <windows.h>, takes back the macros that rename the toolkit's members
// (SetWindowText, MessageBox, DrawText...), and keeps what the backend knows of each window.

#define TAVREL_TOOLKIT_WIN32_IMPL
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#undef SetWindowText
#undef GetWindowText
#undef SetDlgItemText
#undef GetDlgItemText
#undef MessageBox
#undef CreateFont
#undef CreateFontIndirect
#undef DrawText
#undef LoadIcon

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "toolkit/dialog_template.h"
#include "toolkit/wnd.h"

struct IconResource;

// What the backend keeps of a window of ours: its object, and for a control of a dialog
// template its kind and styles.
struct WinRecord {
  CWnd* pObj = nullptr;              // the object that created it or is bound to it
  std::unique_ptr<CWnd> wrapper;     // a plain wrapper made on first use
  bool objOwns = false;              // destroying pObj destroys the window
  bool isControl = false;            // a control of a dialog template
  CtlKind kind = CtlKind::Static;
  uint32_t ctlStyles = 0;
  bool initDone = false;             // a dialog: WM_INITDIALOG has been handled
  bool isSheet = false;
  const IconResource* icon = nullptr;
  WNDPROC oldProc = nullptr;         // a subclassed control's own procedure
  HWND combo = nullptr;              // the open list of a drop list: that drop list
  std::optional<std::u16string> text;  // given with line breaks of ours: the text as set
};

namespace tk::win32 {
inline HWND H(const CWnd* w) { return w ? reinterpret_cast<HWND>(w->m_hWnd) : nullptr; }
inline TkWindow* T(HWND h) { return reinterpret_cast<TkWindow*>(h); }
inline const wchar_t* W(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
inline std::u16string U(const wchar_t* s) { return s ? std::u16string(reinterpret_cast<const char16_t*>(s)) : u""; }
std::u16string WindowText(HWND h);  // as the system holds it
// Sets the text of window h: a multi-line push button is given it with its line breaks in
// place (see button_text.cpp). TextOf gives the text as set.
void SetText(HWND h, std::u16string_view text);
std::u16string TextOf(HWND h);

HINSTANCE Instance();  // the module holding the backend

// The record of h; null for a window the backend does not know.
WinRecord* Record(HWND h);
WinRecord& AddRecord(HWND h);
// Forgets h: its objects lose their window, its timers stop.
void DropRecord(HWND h);
// The object of h: bound, creator or a wrapper of its kind; null for null or a window not
// of ours.
CWnd* ObjectOf(HWND h);
// A control of one of our dialogs, of that kind.
bool IsKind(HWND h, CtlKind k);
// The controls of top a user sees: a sheet's active page's first, then the window's own.
std::vector<HWND> Controls(CWnd& top);

// Subclasses control h so that its destruction is seen.
void WatchControl(HWND h);
// Lets the bound object of drop list combo see the pointer moving over its open list.
void WatchDropList(HWND combo);
// Sends a notification of control c to its parent: reflected to the bound object first.
void Notify(HWND c, int code);

// The system template of t (a page when child is set), in dialog units.
std::unique_ptr<uint8_t[]> BuildTemplate(const DialogTemplate& t, bool child, size_t* size = nullptr);
// A modeless, hidden dialog of object obj from t, owned by owner or a child of parent (a
// page), its controls recorded; the caller runs OnInitDialog. null when it cannot be made.
HWND CreateDialogWindow(CWnd& obj, const DialogTemplate& t, HWND owner, HWND parent);
// The procedure of every dialog (dialogs, pages, sheets) of the backend.
INT_PTR CALLBACK DialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);

// An exception cannot pass the system's frames between a window procedure and the toolkit
// code that made the system call it: a procedure's work runs in Guarded, which holds what
// it throws (the first one) and gives the system fallback; RethrowHeld throws it again where
// the toolkit has its own frames: after each message dispatched and each user action.
void Hold(std::exception_ptr e);
void RethrowHeld();
template <class Work, class Result>
Result Guarded(Work&& work, Result fallback) noexcept {
  try {
    return work();
  } catch (...) {
    Hold(std::current_exception());
    return fallback;
  }
}
template <class Work>
void Guarded(Work&& work) noexcept {
  Guarded([&] { return work(), true; }, false);
}

// Runs wnd (window h) modally until ended(): messages dispatched, timers run, and with a
// session driver one user action each turn; when the driver has nothing more to do,
// cancel() ends wnd and every modal window around it. An exception of a handler ends the
// run (it leaves the stack of modal windows) and passes on.
void RunModal(CWnd& wnd, HWND h, const std::function<void()>& init, const std::function<bool()>& ended,
              const std::function<void()>& cancel);
// What ends a modal window's run however it ends, an exception of a handler included: made
// as wnd opens, it disables wnd's owner; at its end the driver hears that wnd closed with
// result, the owner is enabled again, wnd's window is destroyed, the owner comes back to
// the front (not whichever window the system picks) and the focus back to focus.
class ModalClose {
public:
  ModalClose(CWnd& wnd, HWND owner, const intptr_t& result, HWND focus);
  ~ModalClose();
  ModalClose(const ModalClose&) = delete;
  ModalClose& operator=(const ModalClose&) = delete;

private:
  CWnd& m_wnd;
  HWND m_owner;
  const intptr_t& m_result;
  HWND m_focus;
  bool m_ownerEnabled;
};
// Dispatches every pending message through the key pre-filter and the dialog keys of the
// top-most modal window.
void DispatchPending();
// Fires the window timers due now.
void FireDueTimers();
void KillWindowTimers(HWND h);
// The first control of dialog h that takes the focus gets it.
void FocusFirstControl(HWND h);
// Owner-drawn entries and their measures, from the system's records.
void OnDrawItem(HWND dlg, const DRAWITEMSTRUCT* dis);
void OnMeasureItem(HWND dlg, MEASUREITEMSTRUCT* mis);

// The marker of key messages made by a script: not translated into characters again.
constexpr LPARAM kScriptedKey = 0x02000000;
// Modifier keys held by a scripted key press.
void SetScriptKeys(bool ctrl, bool alt);

// An icon of the system from a source pixel map; cached.
HICON IconHandle(const IconResource& icon);
}  // namespace tk::win32

class CDC;
namespace tk::win32 {
// A drawing surface over a device context the system lends (painting, owner drawing).
std::unique_ptr<CDC> WrapDC(HDC hdc);
// A property sheet's tab control notification; true when handled.
bool OnSheetNotify(HWND sheet, const NMHDR* nm);
// The top-level window around h (h itself for a top-level one).
HWND TopLevel(HWND h);
// The owner a modal window of parent gets: parent's top-level window, or the top-most modal
// window's when it has none.
HWND OwnerOf(CWnd* parent);
}  // namespace tk::win32
