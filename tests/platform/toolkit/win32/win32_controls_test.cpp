// What only the win32 backend shows: the system's own controls and classes behind the
// templates, icons on the buttons, and the open list of a drop list reaching the bound
// object through its own pointer messages.
#include "toolkit/win32/win32.h"

#include <gtest/gtest.h>

#include <string>

#include "../fixture.h"
#include "toolkit/combo_box.h"
#include "toolkit/ddx.h"
#include "toolkit/button.h"
#include "toolkit/icon.h"
#include "toolkit/text_fit.h"
#include "toolkit/user_input.h"
#include "toolkit/wnd_class.h"

namespace {
using namespace fixture;

using tk::win32::H;
LONG Style(CWnd& dlg, int id) { return GetWindowLongW(H(dlg.GetDlgItem(id)), GWL_STYLE); }
std::wstring ClassOf(CWnd& dlg, int id) {
  wchar_t name[32] = {};
  GetClassNameW(H(dlg.GetDlgItem(id)), name, 32);
  return name;
}

// A drop list that remembers where the pointer went over its open list.
class WatchedCombo : public CComboBox {
public:
  CPoint m_last{-1, -1};
  void OnListMouseMove(CPoint pt) override { m_last = pt; }
};

class Probe : public CDialog {
public:
  Probe() : CDialog(kDlgId) {}
  WatchedCombo m_drop;

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kDrop, m_drop); }
  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    for (const char16_t* s : {u"one", u"two", u"three"}) m_drop.AddString(s);
    static_cast<CButton*>(GetDlgItem(kIconPush))->SetIcon(&kIcon);
    return true;
  }
};

// Runs the probe dialog; check sees it once, open, then the dialog is cancelled.
void RunProbe(const std::function<void(Probe&)>& check) {
  Session s;
  Probe dlg;
  s.driver.step = [&](CWnd&) {
    check(dlg);
    return false;
  };
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST(Win32Backend, TemplatesBecomeTheSystemsControlsWithTheirStyles) {
  RunProbe([](Probe& dlg) {
    struct Case {
      int id;
      const wchar_t* cls;
      LONG type;  // the low bits that name the kind
      LONG mask;
    } cases[] = {
        {kCheck, L"Button", BS_AUTOCHECKBOX, 0xF},
        {kTriCheck, L"Button", BS_AUTO3STATE | BS_PUSHLIKE, 0xF | BS_PUSHLIKE},
        {kPlainCheck, L"Button", BS_CHECKBOX, 0xF},
        {kRadio1, L"Button", BS_AUTORADIOBUTTON, 0xF},
        {kIconPush, L"Button", BS_ICON, BS_ICON},
        {IDOK, L"Button", BS_DEFPUSHBUTTON, 0xF},
        {kMultiEdit, L"Edit", ES_MULTILINE | ES_WANTRETURN, ES_MULTILINE | ES_WANTRETURN},
        {kReadOnlyEdit, L"Edit", ES_READONLY, ES_READONLY},
        {kList, L"ListBox", LBS_NOTIFY, LBS_NOTIFY},
        {kDrop, L"ComboBox", CBS_DROPDOWNLIST, 0x3},
        {kOwnerDrop, L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 0x3 | CBS_OWNERDRAWFIXED},
        {kStatic, L"Static", SS_LEFT, 0x1F},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(c.cls, ClassOf(dlg, c.id)) << c.id;
      EXPECT_EQ(c.type, Style(dlg, c.id) & c.mask) << c.id;
    }
    EXPECT_FALSE(Style(dlg, kHiddenPush) & WS_VISIBLE);
    EXPECT_TRUE(Style(dlg, kDisabledPush) & WS_DISABLED);
    // The dialog's font is the template's face and size.
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(H(&dlg), WM_GETFONT, 0, 0)), sizeof lf, &lf);
    EXPECT_STREQ(L"MS Shell Dlg", lf.lfFaceName);
    // A dialog unit of the template is the system's: 230 units wide.
    RECT r{0, 0, 230, 150};
    MapDialogRect(H(&dlg), &r);
    RECT client;
    GetClientRect(H(&dlg), &client);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
  });
}

TEST(Win32Backend, IconButtonShowsTheIconMadeFromItsPixelMap) {
  RunProbe([](Probe& dlg) {
    auto icon = reinterpret_cast<HICON>(SendMessageW(H(dlg.GetDlgItem(kIconPush)), BM_GETIMAGE, IMAGE_ICON, 0));
    ASSERT_NE(nullptr, icon);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm{};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(tk::kIconSize, bm.bmWidth);
    // The red frame is opaque, the middle transparent (set in the mask).
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, info.hbmColor);
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 0) & 0xFFFFFF);
    SelectObject(dc, info.hbmMask);
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 8, 8) & 0xFFFFFF);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  });
}

TEST(Win32Backend, OpenListReportsPointerMovesToTheBoundDropList) {
  RunProbe([](Probe& dlg) {
    ASSERT_EQ("", tk::user::Click(dlg, kDrop));
    ASSERT_TRUE(dlg.m_drop.GetDroppedState());
    CRect list;
    dlg.m_drop.GetListClientRect(&list);
    EXPECT_FALSE(list.IsRectEmpty());
    EXPECT_EQ("", tk::user::HoverList(dlg, kDrop, CPoint(5, list.bottom - 2)));
    EXPECT_EQ(CPoint(5, list.bottom - 2), dlg.m_drop.m_last);
    EXPECT_EQ("the point is outside the open list of 1008", tk::user::HoverList(dlg, kDrop, CPoint(5, list.bottom)));
    ASSERT_EQ("", tk::user::Click(dlg, kDrop));
    EXPECT_FALSE(dlg.m_drop.GetDroppedState());
  });
}

// Multi-line push buttons in the dialog font the host's dialogs have: one whose text breaks
// before a line as wide as the widest, one holding a line break of its own.
constexpr int kLongPush = 1201, kOwnBreakPush = 1202;
const ControlTemplate kButtonControls[] = {
    {kLongPush, CtlKind::PushButton, ctl::MultiLine, u"[&T]Save as Graduation", CRect(10, 10, 66, 19)},
    {kOwnBreakPush, CtlKind::PushButton, ctl::MultiLine, u"&Mark\r\n(F2)", CRect(10, 40, 66, 19)},
};
const DialogTemplate kButtons{120, 90, 70, dlg::Caption, u"Buttons", u"MS Sans Serif", 8, kButtonControls};
const DialogTemplate* const kButtonDialogs[] = {&kButtons};
const ResourceTable kButtonTable{kButtonDialogs, {}, nullptr};

TEST(Win32Backend, MultiLineButtonsShowTheirLinesWhole) {
  Session s;
  CResourceScope scope(&kButtonTable);
  CDialog dlg(120);
  s.driver.step = [&](CWnd&) {
    // Drawn by the system in the lines the headless backend makes, each one whole, while
    // the text read back is the text as set.
    EXPECT_EQ(u"[&T]Save as\r\nGraduation", tk::win32::WindowText(H(dlg.GetDlgItem(kLongPush))));
    EXPECT_EQ(u"[&T]Save as Graduation", dlg.GetDlgItemText(kLongPush));
    EXPECT_EQ(u"&Mark\r\n(F2)", tk::win32::WindowText(H(dlg.GetDlgItem(kOwnBreakPush))));
    EXPECT_EQ("", tk::TextsThatDoNotFit(dlg));
    dlg.SetDlgItemText(kOwnBreakPush, u"Save as");
    EXPECT_EQ(u"Save as", tk::win32::WindowText(H(dlg.GetDlgItem(kOwnBreakPush))));
    dlg.SetDlgItemText(kLongPush, u"[&S]Save Graduation");
    EXPECT_EQ(u"[&S]Save Graduation", dlg.GetDlgItemText(kLongPush));
    return false;
  };
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST(Win32Backend, PopupClassesCarryTheirStyleAndBackground) {
  ASSERT_TRUE(tk::RegisterWndClass(u"Win32BackendTestPopup", CS_SAVEBITS, COLOR_INFOBK));
  CWnd popup;
  ASSERT_TRUE(popup.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, u"Win32BackendTestPopup", u"", WS_POPUP | WS_BORDER,
                             CRect(10, 10, 110, 50), nullptr));
  EXPECT_EQ(ULONG_PTR(CS_SAVEBITS), GetClassLongPtrW(H(&popup), GCL_STYLE) & CS_SAVEBITS);
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(GetSysColorBrush(COLOR_INFOBK)), GetClassLongPtrW(H(&popup), GCLP_HBRBACKGROUND));
  EXPECT_TRUE(GetWindowLongW(H(&popup), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  HWND h = H(&popup);
  popup.DestroyWindow();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(nullptr, popup.m_hWnd);
}
}  // namespace
