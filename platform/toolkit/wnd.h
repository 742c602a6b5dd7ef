#pragma once
// A window of the toolkit: the base of dialogs, controls and pop-ups. A CWnd wraps one
// window of the backend (m_hWnd); control objects are bound to a dialog's controls with
// DDX_Control, and GetDlgItem returns the bound object, or a plain wrapper of the control's
// class (CButton, CEdit, CStatic, CListBox, CComboBox) when none is bound.
//
// The win32 backend includes <windows.h>, whose macros rename SetWindowText, GetWindowText,
// SetDlgItemText, GetDlgItemText and MessageBox; its sources undefine those macros before
// including this header so that both backends define the same members.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/defs.h"
#include "toolkit/types.h"

struct TkWindow;  // the backend's window: the in-memory window, or the HWND
struct DrawItemStruct;
struct MeasureItemStruct;
class CWnd;

// A message seen by the key pre-filter: WM_KEYDOWN or WM_SYSKEYDOWN (Alt held), wParam the
// virtual key, pWnd the window the key is bound for (the focused control or the dialog).
struct TkMsg {
  CWnd* pWnd = nullptr;
  unsigned message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

class CWnd {
public:
  CWnd() = default;
  virtual ~CWnd();  // destroys a window this object created itself; detaches a bound control
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  TkWindow* m_hWnd = nullptr;  // null: no window

  // A pop-up or custom window of a registered class (toolkit/wnd_class.h); rect in screen
  // coordinates for a pop-up. false when the class is unknown.
  bool CreateEx(uint32_t exStyle, std::u16string_view className, std::u16string_view windowName,
                uint32_t style, const CRect& rect, CWnd* pParentWnd, int nID = 0);
  // Destroys owned windows, then the window (OnDestroy runs while its children still
  // exist), then its child windows. false when there is no window.
  bool DestroyWindow();

  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  // The control with that id among this window's children; null when there is none.
  CWnd* GetDlgItem(int id) const;
  uint32_t GetStyle() const;
  uint32_t GetExStyle() const;

  void SetWindowText(std::u16string_view text);  // an edit sends EN_CHANGE, as in Win32
  std::u16string GetWindowText() const;
  void SetDlgItemText(int id, std::u16string_view text);
  std::u16string GetDlgItemText(int id) const;
  void CheckDlgButton(int id, int state);  // sends no notification
  int IsDlgButtonChecked(int id) const;    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
  // Checks idCheck and clears the other buttons from idFirst to idLast.
  void CheckRadioButton(int idFirst, int idLast, int idCheck);

  bool EnableWindow(bool bEnable = true);  // -> true when the window was disabled before
  bool IsWindowEnabled() const;
  bool ShowWindow(int nCmdShow);  // SW_SHOW, SW_HIDE...; -> true when it was visible before
  bool IsWindowVisible() const;   // visible itself and every parent visible

  // Rectangles: a child's in its parent's client coordinates, a top-level window's on
  // the screen; the client rectangle's top-left is (0, 0).
  void MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint = true);
  void MoveWindow(const CRect& rect, bool bRepaint = true);
  void GetWindowRect(CRect* pRect) const;  // on the screen
  void GetClientRect(CRect* pRect) const;
  void ClientToScreen(CPoint* pPoint) const;
  void ClientToScreen(CRect* pRect) const;
  void ScreenToClient(CPoint* pPoint) const;
  // Dialog units to pixels, with the base units of the dialog's font.
  void MapDialogRect(CRect* pRect) const;

  void Invalidate(bool bErase = true);
  // WM_SETREDRAW: while off, changes to the window (a list box's lines) are not drawn;
  // turning it on again invalidates the whole window, so it is drawn once, as it is now.
  void SetRedraw(bool bRedraw = true);
  void UpdateWindow();  // paints now when part of the window is invalid

  CWnd* SetFocus();  // -> the window that had the focus
  static CWnd* GetFocus();

  // Starts or restarts timer nIDEvent of this window; OnTimer runs every nElapse ms (10 at
  // least, as in Win32) while messages are dispatched (tk::PumpMessages, tk::Wait, a modal
  // loop). -> nIDEvent, 0 on failure.
  uintptr_t SetTimer(uintptr_t nIDEvent, unsigned nElapse);
  bool KillTimer(uintptr_t nIDEvent);

  // A message box owned by this window (toolkit/message_box.h); caption null: the default.
  int MessageBox(std::u16string_view text, const char16_t* caption = nullptr, unsigned type = MB_OK);

  // The key pre-filter: sees every key-down bound for this window or, for a dialog, any of
  // its controls, before normal processing; true consumes the key.
  virtual bool PreTranslateMessage(TkMsg* pMsg);

  // Owner drawing of a control with owner-drawn entries, reflected to the bound object.
  virtual void DrawItem(DrawItemStruct* pItem);
  virtual void MeasureItem(MeasureItemStruct* pItem);

protected:
  // A notification from child control id (code: BN_CLICKED, LBN_DBLCLK, EN_CHANGE...);
  // true when handled.
  virtual bool OnCommand(int id, int code);
  // The same notification reflected to the control's own bound object first; true keeps
  // the parent from seeing it.
  virtual bool OnChildNotify(int code);
  virtual void OnTimer(uintptr_t nIDEvent);
  virtual void OnPaint();  // default: the class background only
  virtual void OnDestroy();

  friend struct TkDispatch;  // the backend calls the handlers through it
};
