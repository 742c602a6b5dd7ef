// A handler's exception out of nested modal dialogs: every loop unwinds, and the toolkit is
// as it was before the dialogs opened.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixture.h"
#include "toolkit/user_input.h"
#include "toolkit/wnd_class.h"

namespace {
using namespace fixture;

class Owner : public CWnd {
public:
  void Create() {
    tk::RegisterWndClass(u"TavrelTestOwner", 0, -1);
    ASSERT_TRUE(CreateEx(0, u"TavrelTestOwner", u"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr));
  }
};

// OK throws; any other button opens the inner dialog.
class Thrower : public CDialog {
public:
  Thrower(unsigned id, CWnd* parent) : CDialog(id, parent) {}

protected:
  void OnOK() override { throw std::runtime_error("no paper"); }
  bool OnCommand(int id, int code) override {
    if (code != BN_CLICKED || id == IDOK || id == IDCANCEL) return CDialog::OnCommand(id, code);
    Thrower(kOtherDlgId, this).DoModal();
    return true;
  }
};

TEST(ModalUnwind, AHandlersExceptionLeavesEveryDialogAndTheToolkitWorksOn) {
  Session s;
  Owner owner;
  owner.Create();
  Thrower outer(kDlgId, &owner);
  bool innerOpened = false;
  s.driver.step = [&](CWnd& top) {
    if (&top == &outer) return tk::user::Click(top, kPush).empty();
    innerOpened = true;
    EXPECT_EQ(tk::ModalDepth(), 2);
    return tk::user::Click(top, IDOK).empty();
  };
  EXPECT_THROW(outer.DoModal(), std::runtime_error);
  EXPECT_TRUE(innerOpened);
  EXPECT_EQ(tk::ModalDepth(), 0);
  EXPECT_EQ(tk::TopModal(), nullptr);
  EXPECT_EQ(outer.m_hWnd, nullptr);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(s.driver.events, (std::vector<std::string>{"open Fixture", "open Other", "close Other 2", "close Fixture 2"}));

  // The next dialog opens and ends as any other.
  CDialog next(kOtherDlgId, &owner);
  s.driver.events.clear();
  s.driver.step = [&](CWnd& top) {
    EXPECT_EQ(&top, &next);
    EXPECT_EQ(tk::ModalDepth(), 1);
    return tk::user::Click(top, IDOK).empty();
  };
  EXPECT_EQ(next.DoModal(), IDOK);
  EXPECT_EQ(next.m_hWnd, nullptr);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(s.driver.events, (std::vector<std::string>{"open Other", "close Other 1"}));
  owner.DestroyWindow();
}
}  // namespace
