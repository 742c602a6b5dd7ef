// Controls built from a template: what code sets is what a user and a test see, and which
// changes notify the dialog.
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
  std::function<void(Probe&)> body;
  std::vector<std::pair<int, int>> notes;
  CListBox m_list;
  CComboBox m_drop;
  CEdit m_edit;

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kDrop, m_drop);
    DDX_Control(pDX, kEdit, m_edit);
  }
  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    if (body) body(*this);
    EndDialog(IDOK);
    return true;
  }
  bool OnCommand(int id, int code) override {
    notes.emplace_back(id, code);
    return CDialog::OnCommand(id, code);
  }
};

TEST(Controls, TemplateTextsStatesAndKinds) {
  Session s;
  Probe dlg;
  dlg.body = [](Probe& d) {
    EXPECT_EQ(d.GetWindowText(), u"Fixture");
    EXPECT_EQ(d.GetDlgItemText(kReadOnlyEdit), u"fixed");
    EXPECT_FALSE(d.GetDlgItem(kHiddenPush)->IsWindowVisible());
    EXPECT_FALSE(d.GetDlgItem(kDisabledPush)->IsWindowEnabled());
    EXPECT_TRUE(dynamic_cast<CEdit*>(d.GetDlgItem(kReadOnlyEdit))->IsReadOnly());
    EXPECT_NE(dynamic_cast<CButton*>(d.GetDlgItem(kCheck)), nullptr);
    EXPECT_EQ(d.GetDlgItem(kList), &d.m_list);
    EXPECT_EQ(d.GetDlgItem(4242), nullptr);
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
}
}  // namespace
