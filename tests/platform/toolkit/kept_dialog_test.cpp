// A dialog whose window is kept between runs, or made ahead of the first: each run shows it
// as a new window is shown, whatever the program did to it in the run before; it goes with
// its owner, and a run that ends in an exception does not keep it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "fixture.h"
#include "tests/fixtures/dialog_state.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
#include "toolkit/utf8.h"

namespace {
using namespace fixture;

// Changes every state DialogState shows, and leaves a list open.
void Meddle(CDialog& d) {
  d.SetWindowText(u"Changed");
  d.SetDlgItemText(kEdit, u"typed");
  static_cast<CEdit*>(d.GetDlgItem(kEdit))->SetSel(1, 3);
  d.SetDlgItemText(kMultiEdit, u"two\r\nlines");
  static_cast<CEdit*>(d.GetDlgItem(kReadOnlyEdit))->SetReadOnly(false);
  d.SetDlgItemText(kReadOnlyEdit, u"changed");
  d.CheckDlgButton(kCheck, BST_CHECKED);
  d.CheckDlgButton(kTriCheck, BST_INDETERMINATE);
  d.CheckRadioButton(kRadio1, kRadio2, kRadio2);
  auto* list = static_cast<CListBox*>(d.GetDlgItem(kList));
  for (const char16_t* line : {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"}) list->AddString(line);
  list->SetCurSel(7);
  list->SetTopIndex(5);
  auto* drop = static_cast<CComboBox*>(d.GetDlgItem(kDrop));
  drop->AddString(u"x");
  drop->SetCurSel(0);
  static_cast<CComboBox*>(d.GetDlgItem(kOwnerDrop))->AddString(u"y");
  d.GetDlgItem(kPush)->EnableWindow(false);
  d.GetDlgItem(kHiddenPush)->ShowWindow(SW_SHOW);
  d.GetDlgItem(kDisabledPush)->EnableWindow(true);
  static_cast<CButton*>(d.GetDlgItem(kIconPush))->SetIcon(&kIcon);
  d.GetDlgItem(kStatic)->MoveWindow(5, 5, 40, 12);
  d.GetDlgItem(IDCANCEL)->SetFocus();
  drop->ShowDropDown(true);
}

// The state d shows in a run that only looks at it; empty when the run does not end in OK.
std::string LookOfARun(Session& s, CDialog& d) {
  std::string look;
  s.driver.step = [&](CWnd& top) {
    look = DialogState(static_cast<CDialog&>(top), kDialog);
    static_cast<CDialog&>(top).EndDialog(IDOK);
    return true;
  };
  return d.DoModal() == IDOK ? look : std::string();
}

TEST(KeptDialog, EachRunShowsTheWindowAsANewOneIsShown) {
  Session s;
  Owner owner, other;
  ASSERT_TRUE(owner.Create());
  ASSERT_TRUE(other.Create());
  CDialog fresh(kDlgId, &owner);
  const std::string made = LookOfARun(s, fresh);
  ASSERT_FALSE(made.empty());
  std::string look;

  CDialog kept(kDlgId, &owner);
  kept.KeepWindow();
  const void* window = nullptr;
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const intptr_t result = run == 1 ? IDCANCEL : IDOK;
    s.driver.step = [&](CWnd& top) {
      auto& d = static_cast<CDialog&>(top);
      look = DialogState(d, kDialog);
      Meddle(d);
      d.EndDialog(result);
      return true;
    };
    s.driver.events.clear();
    ASSERT_EQ(kept.DoModal(), result);
    EXPECT_EQ(look, made);
    EXPECT_EQ(s.driver.events, (std::vector<std::string>{"open Fixture", "close Changed " + std::to_string(result)}));
    ASSERT_NE(kept.m_hWnd, nullptr);
    EXPECT_FALSE(kept.IsWindowVisible());
    EXPECT_TRUE(owner.IsWindowEnabled());
    if (run == 0) window = kept.m_hWnd;
    EXPECT_EQ(kept.m_hWnd, window);
  }

  // A window made ahead of the first run, hidden, runs as a new one.
  CDialog ahead(kDlgId, &owner);
  EXPECT_FALSE(ahead.CreateKeptWindow()) << "only a dialog that keeps its window makes it ahead";
  ahead.KeepWindow();
  s.driver.events.clear();
  ASSERT_TRUE(ahead.CreateKeptWindow());
  EXPECT_FALSE(ahead.IsWindowVisible());
  EXPECT_TRUE(s.driver.events.empty());
  window = ahead.m_hWnd;
  EXPECT_EQ(LookOfARun(s, ahead), made);
  EXPECT_EQ(ahead.m_hWnd, window);

  // The windows go with their owner.
  owner.DestroyWindow();
  EXPECT_EQ(kept.m_hWnd, nullptr);
  EXPECT_EQ(ahead.m_hWnd, nullptr);
}

// Sets the focus itself, as a dialog may.
class ChoosesFocus : public CDialog {
public:
  using CDialog::CDialog;

protected:
  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    GetDlgItem(kPlainCheck)->SetFocus();
    return false;
  }
};

TEST(KeptDialog, TheFocusOnInitDialogChoseStandsOverTheOneOfTheLastRun) {
  Session s;
  Owner owner;
  ASSERT_TRUE(owner.Create());
  ChoosesFocus d(kDlgId, &owner);
  d.KeepWindow();
  std::vector<int> focus;
  s.driver.step = [&](CWnd& top) {
    CWnd* f = CWnd::GetFocus();
    focus.push_back(f ? f->GetDlgCtrlID() : 0);
    top.GetDlgItem(IDCANCEL)->SetFocus();
    static_cast<CDialog&>(top).EndDialog(IDOK);
    return true;
  };
  for (int run = 0; run < 3; ++run) ASSERT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(focus, (std::vector<int>{kPlainCheck, kPlainCheck, kPlainCheck}));
  owner.DestroyWindow();
}

// Reads a label, an edit and a button's state as set-up begins, sets the label to what it
// read, gives a button a text of its own and disables it, and gives the edits a value, as a
// dialog sets its texts from a language and its controls from what it edits; what it hears
// from its controls meanwhile is noted with what it read.
class SetsUp : public CDialog {
public:
  using CDialog::CDialog;
  std::vector<std::string> seen;

protected:
  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    m_settingUp = true;
    const std::u16string label = GetDlgItem(kStatic)->GetWindowText();
    SetDlgItemText(kStatic, label);
    SetDlgItemText(kPush, u"Set up");
    CWnd* disabled = GetDlgItem(kDisabledPush);
    const bool wasDisabled = GetDlgItem(kPush)->EnableWindow(false);
    m_seen += tk::ToUtf8(label + u" " + GetDlgItemText(kEdit)) + (disabled->IsWindowEnabled() ? " enabled" : " disabled") +
              ((disabled->GetStyle() & WS_DISABLED) ? " WS_DISABLED" : "") + (wasDisabled ? " was disabled" : "");
    SetDlgItemText(kEdit, u"value");
    SetDlgItemText(kMultiEdit, u"two\r\nlines");
    int start = -1, end = -1;
    static_cast<CEdit*>(GetDlgItem(kEdit))->GetSel(start, end);
    m_seen += " sel " + std::to_string(start) + "-" + std::to_string(end);
    seen.push_back(std::exchange(m_seen, {}));
    m_settingUp = false;
    return true;
  }
  bool OnCommand(int id, int code) override {
    if (m_settingUp) m_seen += " heard " + std::to_string(id) + ":" + std::to_string(code);
    return CDialog::OnCommand(id, code);
  }

private:
  bool m_settingUp = false;
  std::string m_seen;
};

TEST(KeptDialog, SetUpReadsAndSetsAsInANewWindow) {
  Session s;
  Owner owner;
  ASSERT_TRUE(owner.Create());
  SetsUp fresh(kDlgId, &owner);
  const std::string made = LookOfARun(s, fresh);
  ASSERT_FALSE(made.empty());
  std::string look;

  SetsUp kept(kDlgId, &owner);
  kept.KeepWindow();
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    s.driver.step = [&](CWnd& top) {
      auto& d = static_cast<CDialog&>(top);
      look = DialogState(d, kDialog);
      // The second run leaves the texts and states as set-up set them.
      if (run != 1) {
        d.SetDlgItemText(kStatic, u"Meddled");
        d.SetDlgItemText(kPush, u"Meddled");
        d.SetDlgItemText(kEdit, u"typed");
        d.GetDlgItem(kPush)->EnableWindow(true);
        d.GetDlgItem(kDisabledPush)->EnableWindow(true);
      }
      static_cast<CEdit*>(d.GetDlgItem(kEdit))->SetSel(1, 3);
      d.EndDialog(IDOK);
      return true;
    };
    ASSERT_EQ(kept.DoModal(), IDOK);
    EXPECT_EQ(look, made);
    EXPECT_EQ(kept.seen.back(), fresh.seen.front());
  }
  owner.DestroyWindow();
}

TEST(KeptDialog, AnotherOwnerGetsANewWindowAndAThrowKeepsNone) {
  Session s;
  CDialog loose(kDlgId);
  loose.KeepWindow();
  s.driver.step = [](CWnd& top) {
    static_cast<CDialog&>(top).EndDialog(IDOK);
    return true;
  };
  ASSERT_EQ(loose.DoModal(), IDOK);
  ASSERT_NE(loose.m_hWnd, nullptr);

  // Run from inside another dialog, it is owned by that one: the window kept without an
  // owner goes, and the new one goes with that dialog.
  CDialog outer(kOtherDlgId);
  s.driver.step = [&](CWnd& top) {
    if (&top == &outer) {
      EXPECT_EQ(loose.DoModal(), IDOK);
      EXPECT_NE(loose.m_hWnd, nullptr);
    }
    static_cast<CDialog&>(top).EndDialog(IDOK);
    return true;
  };
  s.driver.events.clear();
  ASSERT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(s.driver.events,
            (std::vector<std::string>{"open Other", "open Fixture", "close Fixture 1", "close Other 1"}));
  EXPECT_EQ(loose.m_hWnd, nullptr);

  ASSERT_EQ(loose.DoModal(), IDOK);
  s.driver.step = [](CWnd&) -> bool { throw std::runtime_error("no paper"); };
  EXPECT_THROW(loose.DoModal(), std::runtime_error);
  EXPECT_EQ(loose.m_hWnd, nullptr);
  EXPECT_EQ(tk::ModalDepth(), 0);
}
}  // namespace
