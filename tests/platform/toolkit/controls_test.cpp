// Controls built from a template: what code sets is what a user and a test see, and which
// changes notify the dialog, as in Win32.
#include <gtest/gtest.h>

#include "fixture.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/ddx.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
#include "toolkit/user_input.h"

namespace {
using namespace fixture;

// A dialog that records every notification it gets and runs a test body once opened.
class Probe : public CDialog {
public:
  Probe() : CDialog(kDlgId) {}
  // The body runs inside OnInitDialog, so its checks see live controls; whatever it adds to notes
  // and checkSeenByHandler stays readable once the dialog has closed.
  std::function<void(Probe&)> body;
  std::vector<std::pair<int, int>> notes;
  std::vector<int> checkSeenByHandler;
  CListBox m_list;
  CComboBox m_drop;
  CEdit m_edit;

  // Runs body inside an open dialog and closes it.
  void Run(std::function<void(Probe&)> b) {
    // The result check also catches a dialog that failed to open: DoModal would then not give
    // IDOK, and the checks in the body would have been skipped unseen.
    body = std::move(b);
    EXPECT_EQ(DoModal(), IDOK);
  }
  bool Noted(int id, int code) const {
    return std::find(notes.begin(), notes.end(), std::make_pair(id, code)) != notes.end();
  }

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kDrop, m_drop);
    DDX_Control(pDX, kEdit, m_edit);
  }
  bool OnInitDialog() override {
    // The base call has to come first: it runs the data exchange that binds m_list, m_drop and
    // m_edit, which the body uses at once.
    CDialog::OnInitDialog();
    if (body) body(*this);
    // Ending the dialog here gives DoModal the IDOK that Run expects, so these tests need no
    // scripted user.
    EndDialog(IDOK);
    return true;
  }
  bool OnCommand(int id, int code) override {
    notes.emplace_back(id, code);
    // The state is read while the click is being notified and before the base class sees it, so
    // the list holds what a real handler would find at that moment.
    if (code == BN_CLICKED) checkSeenByHandler.push_back(IsDlgButtonChecked(id));
    return CDialog::OnCommand(id, code);
  }
};

TEST(Controls, TemplateGivesTextsStatesAndClasses) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    EXPECT_EQ(d.GetWindowText(), u"Fixture");
    EXPECT_EQ(d.GetDlgItemText(kReadOnlyEdit), u"fixed");
    EXPECT_FALSE(d.GetDlgItem(kHiddenPush)->IsWindowVisible());
    EXPECT_FALSE(d.GetDlgItem(kDisabledPush)->IsWindowEnabled());
    EXPECT_TRUE(dynamic_cast<CEdit&>(*d.GetDlgItem(kReadOnlyEdit)).IsReadOnly());
    EXPECT_NE(dynamic_cast<CButton*>(d.GetDlgItem(kCheck)), nullptr);
    EXPECT_NE(dynamic_cast<CComboBox*>(d.GetDlgItem(kOwnerDrop)), nullptr);
    EXPECT_EQ(d.GetDlgItem(kList), &d.m_list);  // the bound object, not a wrapper
    EXPECT_EQ(d.GetDlgItem(4242), nullptr);
    // Dialog units: 8-point font, 6 x 13 base units.
    CRect r;
    d.GetDlgItem(kEdit)->GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 120, 20));
  });
}

TEST(Controls, TextFromCodeNotifiesOnlyASingleLineEdit) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    // Notes recorded before this point are dropped, so that the next check can only be met by the
    // call that follows.
    d.notes.clear();
    d.SetDlgItemText(kEdit, u"12");
    EXPECT_TRUE(d.Noted(kEdit, EN_CHANGE));
    d.notes.clear();
    d.SetDlgItemText(kMultiEdit, u"a\r\nb");
    EXPECT_TRUE(d.notes.empty());
    EXPECT_EQ(dynamic_cast<CEdit&>(*d.GetDlgItem(kMultiEdit)).GetLineCount(), 2);
    // Replacing the selection is an edit of its own and notifies every edit.
    auto& multi = dynamic_cast<CEdit&>(*d.GetDlgItem(kMultiEdit));
    // Positions 0 to 1 cover just the "a", so the line break and "b" survive the replacement.
    multi.SetSel(0, 1);
    multi.ReplaceSel(u"xy");
    EXPECT_EQ(multi.GetWindowText(), u"xy\r\nb");
    EXPECT_TRUE(d.Noted(kMultiEdit, EN_CHANGE));
  });
}

TEST(Controls, CheckAndSelectionFromCodeSendNothing) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    d.m_list.AddString(u"a");
    d.m_list.AddString(u"b");
    d.m_drop.AddString(u"x");
    d.notes.clear();
    d.CheckDlgButton(kCheck, BST_CHECKED);
    // The cast is to a reference, so a control of the wrong class throws std::bad_cast here
    // instead of passing on a null pointer.
    dynamic_cast<CButton&>(*d.GetDlgItem(kTriCheck)).SetCheck(BST_INDETERMINATE);
    d.m_list.SetCurSel(1);
    d.m_drop.SetCurSel(0);
    EXPECT_TRUE(d.notes.empty());
    EXPECT_EQ(d.IsDlgButtonChecked(kCheck), BST_CHECKED);
    EXPECT_EQ(d.IsDlgButtonChecked(kTriCheck), BST_INDETERMINATE);
    // For a list box the text a user sees is that of the selected line: index 1 is "b".
    EXPECT_EQ(tk::user::ControlText(d.m_list), u"b");
  });
}

TEST(Controls, AutoCheckBoxChangesBeforeTheHandlerRuns) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tk::user::Click(d, kCheck), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tk::user::Click(d, kTriCheck), "");
    EXPECT_EQ(tk::user::Click(d, kPlainCheck), "");
  });
  // Two-state toggles; three-state cycles through its third state; a plain one is left
  // to its handler.
  EXPECT_EQ(dlg.checkSeenByHandler, (std::vector<int>{1, 0, 1, 2, 0, 1, 0}));
}

TEST(Controls, AutoRadioChecksItselfAndClearsItsGroup) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    tk::user::Click(d, kRadio1);
    tk::user::Click(d, kRadio2);
    EXPECT_EQ(d.IsDlgButtonChecked(kRadio1), BST_UNCHECKED);
    EXPECT_EQ(d.IsDlgButtonChecked(kRadio2), BST_CHECKED);
    // Starting from -1 shows that the exchange really wrote the value. With true it reads from the
    // controls, and the result is the position within the group, counted from 0: the second button
    // gives 1.
    int value = -1;
    CDataExchange dx(&d, true);
    DDX_Radio(&dx, kRadio1, value);
    EXPECT_EQ(value, 1);
  });
}

// Tab enters a radio group at its checked button and leaves it from there, as the dialog
// manager does; an unchecked group is entered at its first button.
TEST(Controls, TabEntersARadioGroupAtItsCheckedButton) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    auto tabFrom = [&](int id) {
      d.GetDlgItem(id)->SetFocus();
      EXPECT_EQ(tk::user::Key(d, VK_TAB, false, false), "");
      return CWnd::GetFocus()->GetDlgCtrlID();
    };
    EXPECT_EQ(tabFrom(kIconPush), kRadio1);
    EXPECT_EQ(tabFrom(kRadio1), kRadio2);
    tk::user::Click(d, kRadio2);
    EXPECT_EQ(tabFrom(kIconPush), kRadio2);
    tk::user::Click(d, kRadio1);
    EXPECT_EQ(tabFrom(kRadio1), IDOK);
  });
}

TEST(Controls, HiddenOrDisabledControlTakesNoInput) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    d.notes.clear();
    // A refused action comes back as text that names the control and the reason, so a failing
    // script tells what stood in its way.
    EXPECT_EQ(tk::user::Click(d, kHiddenPush), "control 1011 is hidden");
    EXPECT_EQ(tk::user::Click(d, kDisabledPush), "control 1012 is disabled");
    d.GetDlgItem(kEdit)->EnableWindow(false);
    EXPECT_EQ(tk::user::Type(d, kEdit, u"5"), "control 1001 is disabled");
    EXPECT_EQ(tk::user::Type(d, kReadOnlyEdit, u"5"), "edit 1003 is read-only");
    EXPECT_EQ(tk::user::Click(d, 4242), "no control 4242");
    // Neither the refused actions nor disabling the edit from code may reach the dialog as a
    // notification.
    EXPECT_TRUE(d.notes.empty());
    // A hidden parent hides its controls from the user too.
    d.ShowWindow(SW_HIDE);
    EXPECT_EQ(tk::user::Click(d, kPush), "control 1010 is hidden");
  });
}

TEST(Controls, UserPicksNotifyListsAndDropLists) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    d.m_list.AddString(u"a");
    d.m_list.AddString(u"b");
    d.m_drop.AddString(u"x");
    d.m_drop.AddString(u"y");
    d.notes.clear();
    EXPECT_EQ(tk::user::Select(d, kList, 1), "");
    EXPECT_EQ(tk::user::DoubleClick(d, kList), "");
    EXPECT_EQ(tk::user::Select(d, kDrop, 1), "");
    EXPECT_EQ(tk::user::Select(d, kDrop, 2), "list 1008 has no line 2 (it has 2)");
    EXPECT_EQ(d.notes, (std::vector<std::pair<int, int>>{{kList, LBN_SELCHANGE},
                                                          {kList, LBN_DBLCLK},
                                                          {kDrop, CBN_DROPDOWN},
                                                          {kDrop, CBN_SELCHANGE},
                                                          {kDrop, CBN_CLOSEUP}}));
    EXPECT_EQ(d.m_drop.GetCurSel(), 1);
    EXPECT_FALSE(d.m_drop.GetDroppedState());
    // Picking the line that is already selected: the list box tells, the drop list does not.
    d.notes.clear();
    tk::user::Select(d, kList, 1);
    tk::user::Select(d, kDrop, 1);
    EXPECT_EQ(d.notes, (std::vector<std::pair<int, int>>{
                           {kList, LBN_SELCHANGE}, {kDrop, CBN_DROPDOWN}, {kDrop, CBN_CLOSEUP}}));
  });
}

TEST(Controls, ListEntriesKeepTheSelectionOnItsLine) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    CListBox& l = d.m_list;
    EXPECT_EQ(l.AddString(u"b"), 0);
    // The lines go from b to a, b. Index -1 then appends "c" at 2, while 9 lies beyond the three
    // lines and is refused.
    EXPECT_EQ(l.InsertString(0, u"a"), 0);
    EXPECT_EQ(l.InsertString(-1, u"c"), 2);
    EXPECT_EQ(l.InsertString(9, u"z"), LB_ERR);
    l.SetCurSel(1);
    EXPECT_EQ(l.InsertString(0, u"0"), 0);  // the selection moves with its line
    EXPECT_EQ(l.GetCurSel(), 2);
    // DeleteString returns how many lines are left, here 3 of 4. The selection steps back to 1 and
    // so stays on "b".
    EXPECT_EQ(l.DeleteString(0), 3);
    EXPECT_EQ(l.GetText(l.GetCurSel()), u"b");
    EXPECT_EQ(l.DeleteString(1), 2);  // deleting the selected line clears the selection
    EXPECT_EQ(l.GetCurSel(), LB_ERR);
    EXPECT_EQ(l.DeleteString(7), LB_ERR);
    EXPECT_EQ(l.GetTextLen(7), LB_ERR);
    EXPECT_EQ(l.SetCurSel(5), LB_ERR);
    // Only "a" and "c" are left, so 1 is the last valid index. The setters here return 0 when they
    // succeed, not the value they replaced.
    EXPECT_EQ(l.SetItemData(1, 77), 0);
    EXPECT_EQ(l.GetItemData(1), 77u);
    EXPECT_EQ(l.SetItemHeight(0, 20), 0);
    EXPECT_EQ(l.GetItemHeight(0), 20);
    EXPECT_EQ(l.SetTopIndex(1), 0);
    EXPECT_EQ(l.GetTopIndex(), 1);
    l.ResetContent();
    EXPECT_EQ(l.GetCount(), 0);
    EXPECT_EQ(l.GetCurSel(), LB_ERR);

    CComboBox& c = d.m_drop;
    c.AddString(u"Arial");
    c.AddString(u"Courier");
    // The search begins on the line after the given index, so -1 starts at the first line.
    EXPECT_EQ(c.FindStringExact(-1, u"courier"), 1);  // case does not matter
    EXPECT_EQ(c.FindStringExact(1, u"arial"), 0);     // the search wraps
    // The whole text must match; the beginning of "Courier" is not enough.
    EXPECT_EQ(c.FindStringExact(-1, u"Cour"), CB_ERR);
    EXPECT_EQ(c.GetLBText(1), u"Courier");
  });
}

TEST(Controls, KeepsAnIconOnAButton) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    auto& b = dynamic_cast<CButton&>(*d.GetDlgItem(kIconPush));
    const IconResource* icon = tk::LoadIcon(kIconId);
    // A failed ASSERT leaves only this lambda. OnInitDialog goes on and still ends the dialog, so
    // the test cannot hang in the modal loop.
    ASSERT_NE(icon, nullptr);
    // SetIcon returns the icon it replaces, and the button had none before.
    EXPECT_EQ(b.SetIcon(icon), nullptr);
    EXPECT_EQ(b.GetIcon(), icon);
    EXPECT_NE(tk::user::Dump(d).find("icon=500"), std::string::npos);
  });
}

TEST(Controls, ScreenAndDialogCoordinates) {
  Session s;
  Probe dlg;
  dlg.Run([](Probe& d) {
    d.MoveWindow(100, 50, 345, 244);
    CRect du(4, 8, 8, 16);
    d.MapDialogRect(&du);
    // Across, 4 units make 6 pixels; down, 8 units make 13. So (4, 8) becomes (6, 13) and (8, 16)
    // becomes (12, 26).
    EXPECT_EQ(du, CRect(6, 13, 12, 26));
    CRect edit;
    d.GetDlgItem(kEdit)->GetWindowRect(&edit);  // at (10, 10) dialog units
    // 10 units are 15 pixels across and 16.25 down, rounded to 16. Added to the dialog's corner at
    // (100, 50) this gives (115, 66), and the edit's 120 x 20 pixels give the other corner.
    EXPECT_EQ(edit, CRect(115, 66, 235, 86));
    CPoint p(0, 0);
    d.GetDlgItem(kEdit)->ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(115, 66));
    d.ScreenToClient(&p);
    // Taking the dialog's origin off again leaves the edit's offset within it, which shows that
    // the two conversions undo each other.
    EXPECT_EQ(p, CPoint(15, 16));
    // The open list hangs below the face of a drop list, as tall as its lines.
    d.m_drop.AddString(u"x");
    d.m_drop.AddString(u"y");
    CRect face, open;
    d.m_drop.GetWindowRect(&face);
    d.m_drop.GetDroppedControlRect(&open);
    EXPECT_EQ(open.top, face.top);
    // The rectangle includes the face: below it come two lines, one for each string added, and 2
    // more pixels.
    EXPECT_EQ(open.bottom, face.bottom + 2 * d.m_drop.GetItemHeight(0) + 2);
  });
}

TEST(Icons, ValidMapsOnly) {
  EXPECT_TRUE(tk::IsValidIcon(kIcon));
  // The damage is done to a copy, because kIcon is shared and is used whole again further down.
  IconResource bad = kIcon;
  bad.rows[3] = "r.............................";  // one short
  EXPECT_FALSE(tk::IsValidIcon(bad));
  bad = kIcon;
  bad.rows[5] = "r.............................Zr";  // unknown colour
  EXPECT_FALSE(tk::IsValidIcon(bad));
  COLORREF c = 0;
  EXPECT_TRUE(tk::IconPixel(kIcon, 0, 0, &c));
  EXPECT_EQ(c, RGB(255, 0, 0));
  EXPECT_FALSE(tk::IconPixel(kIcon, 1, 1, &c));   // transparent
  EXPECT_FALSE(tk::IconPixel(kIcon, 32, 0, &c));  // outside
}
}  // namespace
