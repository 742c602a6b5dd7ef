// Modal runs, data exchange, the key pre-filter and the order of destruction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.h"
#include "toolkit/ddx.h"
#include "toolkit/edit.h"
#include "toolkit/message_box.h"
#include "toolkit/user_input.h"
#include "toolkit/utf8.h"
#include "toolkit/wnd_class.h"

namespace {
using namespace fixture;

// The user's actions, one per turn of the modal loop, on whatever is top-most.
using Action = std::function<void(CWnd&)>;
// The queue and the position are shared pointers because std::function copies its lambda: every
// copy of the step then goes on from the same place. The position moves on before the action runs,
// since an action may open a nested dialog whose own loop asks for the next step while this one is
// still on the stack.
void Script(Driver& d, std::vector<Action> actions) {
  auto queue = std::make_shared<std::vector<Action>>(std::move(actions));
  auto next = std::make_shared<size_t>(0);
  d.step = [queue, next](CWnd& top) {
    // Out of actions: the loop is told to stop, which cancels each dialog still open, so a script
    // that is too short ends in IDCANCEL instead of hanging.
    if (*next >= queue->size()) return false;
    (*queue)[(*next)++](top);
    return true;
  };
}

// A dialog with an integer, a text, a number and a check box as fields, and hooks that let a test
// act inside its handlers without a class of its own.
class Fields : public CDialog {
public:
  explicit Fields(unsigned id = kDlgId) : CDialog(id) {}
  // The starting values differ from what the tests enter, so a field that was not read back shows:
  // a count still at 7 was never taken.
  int m_nCount = 7;
  double m_dRatio = 0.25;
  std::u16string m_strName = u"name";
  int m_nCheck = BST_CHECKED;
  std::function<void(Fields&, int)> onClick;
  std::function<bool(TkMsg*)> prefilter;
  // Filled by OnDestroy and by the tests' own click handlers, in the order things happen.
  std::vector<std::string> log;

protected:
  // The order of the calls matters: a field that fails stops the ones after it, and
  // BadNumberStopsTheLaterFields relies on the check box coming after the number. With any
  // template but kDlgId only the count is exchanged.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kEdit, m_nCount);
    if (m_nTemplateId == kDlgId) {
      DDX_Text(pDX, kMultiEdit, m_strName);
      DDX_Text(pDX, kReadOnlyEdit, m_dRatio);
      DDX_Check(pDX, kTriCheck, m_nCheck);
    }
  }
  bool OnCommand(int id, int code) override {
    // OK and Cancel always go on to CDialog, which closes the dialog; a hook that took them would
    // leave it open.
    if (code == BN_CLICKED && onClick && id != IDOK && id != IDCANCEL) {
      onClick(*this, id);
      return true;
    }
    return CDialog::OnCommand(id, code);
  }
  // With no filter set nothing is consumed and every key goes on to the dialog.
  bool PreTranslateMessage(TkMsg* msg) override { return prefilter && prefilter(msg); }
  // Records whether the controls can still be reached at this point, which code that reads them
  // while closing depends on.
  void OnDestroy() override {
    log.push_back(GetDlgItem(kEdit) ? "destroy with controls" : "destroy without controls");
  }
};

TEST(DataExchange, FieldsIntoControlsAndBack) {
  Session s;
  Fields dlg;
  Script(s.driver, {[](CWnd& top) {
                      EXPECT_EQ(top.GetDlgItemText(kEdit), u"7");
                      EXPECT_EQ(top.GetDlgItemText(kReadOnlyEdit), u"0.25");
                      EXPECT_EQ(top.GetDlgItemText(kMultiEdit), u"name");
                      EXPECT_EQ(top.IsDlgButtonChecked(kTriCheck), BST_CHECKED);
                      // Type replaces the whole text, so the 7 is gone; the blanks around the
                      // number are accepted when it is read.
                      tk::user::Type(top, kEdit, u" -42 ");
                      tk::user::Type(top, kMultiEdit, u"two\r\nlines");
                      // One click takes the three-state box from checked to its third state.
                      tk::user::Click(top, kTriCheck);
                    },
                    [](CWnd& top) { tk::user::Click(top, IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nCount, -42);
  EXPECT_EQ(dlg.m_strName, u"two\r\nlines");
  EXPECT_EQ(dlg.m_nCheck, BST_INDETERMINATE);
}

TEST(DataExchange, BadIntegerIsToldAndKeepsTheDialogOpen) {
  // Empty, trailing letters, a fraction, a value beyond 32 bits, a doubled sign and a digit
  // outside ASCII: none may be read in part, as "12a" would be if reading stopped at 12.
  struct Case {
    const char16_t* text;
  } cases[] = {{u""}, {u"12a"}, {u"1.5"}, {u"99999999999"}, {u"--1"}, {u"\x0661"}};
  for (const Case& c : cases) {
    Session s;
    Fields dlg(kOtherDlgId);
    std::vector<std::u16string> boxes;
    // Stands in for the user at the message box: the value returned is the button pressed.
    s.driver.box = [&](const tk::MessageBoxInfo& b) -> std::optional<int> {
      boxes.push_back(b.text);
      EXPECT_EQ(b.type, MB_OK | MB_ICONEXCLAMATION);
      return IDOK;
    };
    bool stillOpen = false;
    Script(s.driver, {[&](CWnd& top) {
                        tk::user::Type(top, kEdit, c.text);
                        tk::user::Click(top, IDOK);
                      },
                      [&](CWnd& top) {
                        // This step runs only if the refused OK left the dialog open; otherwise
                        // the flag stays false.
                        stillOpen = true;
                        EXPECT_EQ(CWnd::GetFocus(), top.GetDlgItem(kEdit));
                        // Cancel closes without reading the fields, so the bad text is not met
                        // again and one box is all that is told.
                        tk::user::Click(top, IDCANCEL);
                      }});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes, std::vector<std::u16string>{u"Please enter an integer."});
    EXPECT_EQ(dlg.m_nCount, 7);
  }
}

TEST(DataExchange, BadNumberStopsTheLaterFields) {
  Session s;
  Fields dlg;
  dlg.m_nCheck = BST_UNCHECKED;
  std::u16string told;
  s.driver.box = [&](const tk::MessageBoxInfo& b) -> std::optional<int> {
    told = b.text;
    return IDOK;
  };
  Script(s.driver, {[&](CWnd& top) {
    // Set from code, since Type refuses a read-only edit. The value is too large for a double.
    top.SetDlgItemText(kReadOnlyEdit, u"1e999");
    top.CheckDlgButton(kTriCheck, BST_CHECKED);
    // The count and the name are read first and are good; the number then fails, and the check box
    // behind it keeps its unchecked value although the box is now checked.
    EXPECT_FALSE(dlg.UpdateData(true));
    tk::user::Click(top, IDCANCEL);
  }});
  dlg.DoModal();
  EXPECT_EQ(told, u"Please enter a number.");
  EXPECT_EQ(dlg.m_nCheck, BST_UNCHECKED);  // after the failed field nothing is taken
}

// Fields shown in a form of the dialog's own: numbers with one decimal, a switch that shows
// any non-zero value checked.
class FormFields : public CDialog {
public:
  // Both numbers start at 0.125 and both switches at 5, so a different result at the end comes
  // from what the user did or from which exchange call was used.
  FormFields() : CDialog(kDlgId) {}
  double m_dKept = 0.125, m_dTyped = 0.125;
  int m_nSwitch = 5, m_nState = 5;

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // For 0.125: times 10 is 1.25, rounded 1, divided 0.1, printed "0.100000" and cut to "0.1".
    // Three characters are enough for the one-digit values used here.
    static constexpr TextForm<double> kOneDecimal{
        [](double v) { return tk::FromUtf8(std::to_string(std::round(v * 10) / 10).substr(0, 3)); },
        [](const std::u16string& text) { return std::stod(tk::ToUtf8(text)); }};
    // Lossy on purpose: 5 shows as checked, but checked reads back as 1.
    static constexpr CheckForm kSwitch{[](int v) { return v ? BST_CHECKED : BST_UNCHECKED; },
                                       [](int state) { return state == BST_CHECKED ? 1 : 0; }};
    DDX_Text(pDX, kEdit, m_dKept, kOneDecimal);
    DDX_Text(pDX, kMultiEdit, m_dTyped, kOneDecimal);
    // Same form and same start for both boxes: DDX_CheckShown keeps the 5 while the box looks as
    // it was shown, DDX_Check reads it regardless and gets 1.
    DDX_CheckShown(pDX, kTriCheck, m_nSwitch, kSwitch);
    DDX_Check(pDX, kCheck, m_nState, kSwitch);
  }
};

TEST(DataExchange, AFieldLeftAsShownKeepsItsValueAndAChangedOneIsRead) {
  Session s;
  FormFields dlg;
  Script(s.driver, {[](CWnd& top) {
                      EXPECT_EQ(top.GetDlgItemText(kEdit), u"0.1");
                      EXPECT_EQ(top.IsDlgButtonChecked(kTriCheck), BST_CHECKED);
                      // "0.25" differs from the "0.1" shown, so it is parsed, and is not rounded
                      // to one decimal on the way in.
                      tk::user::Type(top, kMultiEdit, u"0.25");
                    },
                    [](CWnd& top) { tk::user::Click(top, IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_dKept, 0.125);   // shown rounded, untouched
  EXPECT_EQ(dlg.m_dTyped, 0.25);   // typed, read back
  EXPECT_EQ(dlg.m_nSwitch, 5);     // shown checked, untouched
  EXPECT_EQ(dlg.m_nState, 1);      // read from the box whatever it shows
}

TEST(Modal, NestedDialogsEndInnermostFirst) {
  Session s;
  Fields outer;
  Fields inner(kOtherDlgId);
  outer.onClick = [&](Fields& self, int id) {
    if (id != kPush) return;
    // DoModal blocks inside the outer dialog's click handler; the second step of the script runs
    // in the inner loop. Only when that ends does the handler go on, with the depth back at 1.
    self.log.push_back("inner " + std::to_string(inner.DoModal()));
    self.log.push_back("depth " + std::to_string(tk::ModalDepth()));
  };
  Script(s.driver, {[](CWnd& top) { tk::user::Click(top, kPush); },
                    [&](CWnd& top) {
                      EXPECT_EQ(&top, &inner);
                      EXPECT_EQ(tk::ModalDepth(), 2);
                      tk::user::Type(top, kEdit, u"3");
                      tk::user::Key(top, VK_RETURN, false, false);  // the default button
                    },
                    [&](CWnd& top) {
                      EXPECT_EQ(&top, &outer);
                      tk::user::Key(top, VK_ESCAPE, false, false);
                    }});
  EXPECT_EQ(outer.DoModal(), IDCANCEL);
  EXPECT_EQ(inner.m_nCount, 3);
  // The number after each close is the dialog's result: 1 is IDOK, 2 is IDCANCEL.
  EXPECT_EQ(s.driver.events, (std::vector<std::string>{"open Fixture", "open Other", "close Other 1",
                                                       "close Fixture 2"}));
  EXPECT_EQ(outer.log[0], "inner 1");
  EXPECT_EQ(outer.log[1], "depth 1");
}

TEST(Modal, EndDialogTakesEffectWhenTheHandlerReturns) {
  Session s;
  Fields dlg;
  bool afterEnd = false;
  dlg.onClick = [&](Fields& self, int) {
    // Only asks for the end: a handler may go on using its controls after this call. Any value is
    // passed through as the result of DoModal, not just button ids.
    self.EndDialog(17);
    afterEnd = self.GetDlgItem(kEdit) != nullptr;  // still there until the handler is done
  };
  Script(s.driver, {[](CWnd& top) { tk::user::Click(top, kPush); }});
  EXPECT_EQ(dlg.DoModal(), 17);
  EXPECT_TRUE(afterEnd);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Modal, DriverThatStopsCancelsEveryOpenDialog) {
  Session s;
  Fields outer;
  Fields inner(kOtherDlgId);
  intptr_t innerResult = 0;
  outer.onClick = [&](Fields&, int) { innerResult = inner.DoModal(); };
  // The single action opens the inner dialog, whose loop then finds the script empty. Once it is
  // cancelled the outer loop asks again, gets the same answer and is cancelled too.
  Script(s.driver, {[](CWnd& top) { tk::user::Click(top, kPush); }});
  EXPECT_EQ(outer.DoModal(), IDCANCEL);
  EXPECT_EQ(innerResult, IDCANCEL);
  EXPECT_EQ(tk::ModalDepth(), 0);
}

TEST(Modal, CannotRunWithoutTemplateOrDriver) {
  {
    Session s;
    // No template has this id.
    CDialog missing(9999);
    EXPECT_EQ(missing.DoModal(), -1);
  }
  // Supplies the templates without a Session, so the missing driver is the only reason for the -1
  // below.
  CResourceScope scope(&kTable);
  tk::SessionDriver* prev = tk::SetSessionDriver(nullptr);
  Fields dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
  // 0 is no button's id, so a caller cannot take it for an answer.
  EXPECT_EQ(tk::MessageBox(nullptr, u"lost", u"Caption", MB_OK), 0);  // told on stderr, never a default
  tk::SetSessionDriver(prev);
}

TEST(Modal, DestroyRunsOnDestroyWhileControlsExistThenUnbindsThem) {
  Session s;
  struct Bound : Fields {
    CEdit m_edit;
    // Replaces the exchange of Fields altogether, so the edit is bound to m_edit and no values are
    // moved.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kEdit, m_edit); }
  } dlg;
  Script(s.driver, {[](CWnd& top) { tk::user::Click(top, IDCANCEL); }});
  dlg.DoModal();
  EXPECT_EQ(dlg.log, std::vector<std::string>{"destroy with controls"});
  // The member outlives the window it was bound to; a handle left in it would name a window that
  // is gone.
  EXPECT_EQ(dlg.m_edit.m_hWnd, nullptr);
}

TEST(Modal, OwnedPopUpGoesBeforeItsOwner) {
  Session s;
  std::vector<std::string> order;
  // Declared before the dialog, so the object is still alive when the dialog destroys its window.
  // Both write to one list, which gives the order between them.
  struct Tip : CWnd {
    std::vector<std::string>* order = nullptr;
    void OnDestroy() override { order->push_back("pop-up"); }
  } tip;
  tip.order = &order;
  struct Owner : Fields {
    Tip* tip = nullptr;
    std::vector<std::string>* order = nullptr;
    bool OnInitDialog() override {
      tk::RegisterWndClass(u"TavrelTestOwned", 0, -1);
      // Passing the dialog as parent makes it the owner of this pop-up, which is why closing the
      // dialog takes the pop-up with it.
      tip->CreateEx(WS_EX_TOPMOST, u"TavrelTestOwned", u"", WS_POPUP, CRect(0, 0, 5, 5), this);
      EXPECT_EQ(tip->GetParent(), this);
      return Fields::OnInitDialog();
    }
    void OnDestroy() override { order->push_back("dialog"); }
  } dlg;
  dlg.tip = &tip;
  dlg.order = &order;
  Script(s.driver, {[](CWnd& top) { tk::user::Click(top, IDCANCEL); }});
  dlg.DoModal();
  EXPECT_EQ(order, (std::vector<std::string>{"pop-up", "dialog"}));
  EXPECT_EQ(tip.m_hWnd, nullptr);
}

TEST(KeyFilter, SeesEveryKeyFirstAndMayConsumeIt) {
  Session s;
  Fields dlg;
  std::vector<std::pair<unsigned, uintptr_t>> seen;
  dlg.prefilter = [&](TkMsg* m) {
    seen.emplace_back(m->message, m->wParam);
    // Consuming a key ends its way here: were Esc passed on, it would cancel the dialog before the
    // keys that follow.
    return m->wParam == VK_F2 || m->wParam == VK_ESCAPE;  // Esc is eaten: the dialog stays
  };
  int clicks = 0;
  dlg.onClick = [&](Fields&, int id) { clicks += id == kPush; };
  Script(s.driver, {[](CWnd& top) {
                      tk::user::Click(top, kEdit);  // the focus is on a control
                      tk::user::Key(top, VK_F2, false, false);
                      tk::user::Key(top, VK_ESCAPE, false, false);
                      tk::user::Key(top, 'P', false, true);  // Alt+P: the &Push mnemonic
                      tk::user::Key(top, '5', false, false);
                    },
                    [](CWnd& top) { tk::user::Click(top, IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Consumed keys are listed as well as passed ones; the clicks are not keys and leave no entry.
  // With Alt held the message is WM_SYSKEYDOWN.
  EXPECT_EQ(seen, (std::vector<std::pair<unsigned, uintptr_t>>{
                      {WM_KEYDOWN, VK_F2}, {WM_KEYDOWN, VK_ESCAPE}, {WM_SYSKEYDOWN, 'P'}, {WM_KEYDOWN, '5'}}));
  // The mnemonic works only because the filter let Alt+P through.
  EXPECT_EQ(clicks, 1);
}

TEST(KeyFilter, PassedKeysGetNormalProcessing) {
  Session s;
  Fields dlg;
  dlg.prefilter = [](TkMsg*) { return false; };
  Script(s.driver, {[](CWnd& top) {
                      tk::user::Click(top, kEdit);
                      tk::user::Key(top, '4', false, false);
                      tk::user::Key(top, '2', false, false);
                      // Keys add to the text, unlike Type: the 7 shown at the start, then 4 and 2.
                      EXPECT_EQ(top.GetDlgItemText(kEdit), u"742");
                      tk::user::Click(top, kMultiEdit);
                      tk::user::Key(top, VK_RETURN, false, false);  // a new line, not OK
                      EXPECT_EQ(top.GetDlgItemText(kMultiEdit), u"name\r\n");
                    },
                    [](CWnd& top) { tk::user::Key(top, VK_ESCAPE, false, false); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
}  // namespace
