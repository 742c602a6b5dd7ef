// toolkit_session SCRIPT: runs SCRIPT as the user of the fixture dialog and prints the
// transcript, then "ok" or the script's error. The same program is built on each backend;
// their outputs must be the same.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "../fixture.h"
#include "toolkit/clock.h"
#include "toolkit/combo_box.h"
#include "toolkit/dc.h"
#include "toolkit/ddx.h"
#include "toolkit/file_dialog.h"
#include "toolkit/input_box.h"
#include "toolkit/list_box.h"
#include "toolkit/owner_draw.h"
#include "toolkit/property_sheet.h"
#include "toolkit/script.h"
#include "toolkit/utf8.h"

namespace {
using namespace fixture;

class Page : public CPropertyPage {
public:
  explicit Page(unsigned id) : CPropertyPage(id) {}
};

// Writes the result of each action into a control of the dialog, where the script can expect or
// dump it and the two backends can be compared.
class Main : public CDialog {
public:
  Main() : CDialog(kDlgId) {}

protected:
  CListBox m_list;
  CComboBox m_drop;
  CComboBox m_owner;

  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kDrop, m_drop);
    DDX_Control(pDX, kOwnerDrop, m_owner);
  }
  bool OnInitDialog() override {
    // The three lists are bound in the data exchange that the base call runs, so they can be
    // filled only after it.
    CDialog::OnInitDialog();
    for (const char16_t* s : {u"first", u"second", u"third"}) m_list.AddString(s);
    for (const char16_t* s : {u"0.1", u"1", u"10"}) m_drop.AddString(s);
    for (const char16_t* s : {u"red", u"green"}) m_owner.AddString(s);
    m_drop.SetCurSel(1);
    SetTimer(1, 100);
    return true;
  }
  void MeasureItem(MeasureItemStruct* p) override { p->itemHeight = 18; }
  void DrawItem(DrawItemStruct* p) override {
    // The fixture may send other controls here too, so only the owner-drawn list is painted, and
    // only when there is a DC to paint on.
    if (p->CtlID != unsigned(kOwnerDrop) || !p->pDC) return;
    // Item 0, "red", is filled red; any other itemID is filled green.
    p->pDC->FillSolidRect(p->rcItem, p->itemID == 0 ? RGB(255, 0, 0) : RGB(0, 160, 0));
  }
  // The remainder is taken before u'0' is added, so the text always ends in one digit: the tenth
  // tick writes "tick 0".
  void OnTimer(uintptr_t) override { SetDlgItemText(kEdit, u"tick " + std::u16string(1, char16_t(u'0' + ++m_nTicks % 10))); }
  // F3 and Q are the dialog's own keys, whatever control has the focus.
  bool PreTranslateMessage(TkMsg* pMsg) override {
    // Returning false lets a message go on its usual way. True, as at the end, means it was used
    // up here, so the focused control never gets the key.
    if (pMsg->message != WM_KEYDOWN) return false;
    if (pMsg->wParam == uintptr_t(VK_F3)) SetDlgItemText(kEdit, u"F3 before the dialog keys");
    else if (pMsg->wParam == uintptr_t('Q')) SetDlgItemText(kMultiEdit, u"Q taken");
    else return false;
    return true;
  }
  bool OnCommand(int id, int code) override {
    if (id == kList && code == LBN_SELCHANGE) {
      SetDlgItemText(kReadOnlyEdit, u"line " + std::u16string(1, char16_t(u'0' + m_list.GetCurSel())));
      return true;
    }
    if (id == kDrop && code == CBN_SELCHANGE) {
      SetDlgItemText(kReadOnlyEdit, m_drop.GetLBText(m_drop.GetCurSel()));
      return true;
    }
    // The selection changes have to be handled above, since this sends every code but a click to
    // the base class. The branches below can then test the id alone.
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    if (id == kPush) {
      if (MessageBox(u"Save the job?", u"Tavrel", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CFileDialog dlg(false, u"tavrel", u"job", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, u"Jobs (*.tavrel)|*.tavrel||", this);
        // Shows the name without its folder, so the text doesn't depend on where the program runs.
        if (dlg.DoModal() == IDOK) SetDlgItemText(kMultiEdit, dlg.GetFileName());
      }
      return true;
    }
    if (id == kIconPush) {
      CDialog inner(kOtherDlgId, this);
      // DoModal returns before the text is set, so the edit changes only after the inner dialog
      // has closed.
      SetDlgItemText(kEdit, inner.DoModal() == IDOK ? u"inner ok" : u"inner cancelled");
      return true;
    }
    if (id == kCheck) {
      // The box has already changed its state when the click arrives. The password is asked for
      // when the click checks it; the click that unchecks it does nothing more.
      if (IsDlgButtonChecked(kCheck) == BST_CHECKED)
        if (auto pw = tk::InputBox(this, u"Password", u"Enter the password", true)) SetDlgItemText(kEdit, *pw);
      return true;
    }
    if (id == kPlainCheck) {
      // The sheet gets the addresses of these pages, so they are declared before it and live until
      // it is destroyed.
      Page a(kPageAId), b(kPageBId);
      CPropertySheet sheet(u"Settings", this);
      sheet.AddPage(&a);
      sheet.AddPage(&b);
      SetDlgItemText(kEdit, sheet.DoModal() == IDOK ? u"sheet ok" : u"sheet cancelled");
      return true;
    }
    return CDialog::OnCommand(id, code);
  }

private:
  int m_nTicks = 0;
};
}  // namespace

// Exit codes: 0 when the script passed, 1 when it failed, 2 when the arguments are wrong or the
// script can't be read.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: toolkit_session SCRIPT\n";
    return 2;
  }
  // Binary mode hands the script over with its line ends as they are in the file.
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream script;
  script << in.rdbuf();
  // This catches a file that could not be opened. An empty file passes: inserting no characters
  // sets the fail bit on script, not on in, and an empty script is run.
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  CResourceScope scope(&kTable);
  tk::UseVirtualClock(true);
  intptr_t code = 0;
  // The temporary dialog lives until DoModal has returned. Table and clock are set up first
  // because opening the dialog needs both.
  tk::ScriptResult r = tk::RunScript(script.str(), [&] { code = Main().DoModal(); });
  std::cout << r.transcript << "result " << code << "\n" << (r.ok ? "ok" : "error: " + r.error) << "\n";
  return r.ok ? 0 : 1;
}
