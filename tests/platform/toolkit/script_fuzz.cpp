// Any script text runs to an end: a result with a transcript, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/clock.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_template.h"
#include "toolkit/file_dialog.h"
#include "toolkit/input_box.h"
#include "toolkit/list_box.h"
#include "toolkit/message_box.h"
#include "toolkit/resources.h"
#include "toolkit/script.h"

namespace {
// The ids tie the script to the handlers in Dlg: 10 takes the timer's text, 13 is filled as the
// dialog opens, 15 and 16 open further windows, and OK and Cancel are left to CDialog. 17 starts
// hidden, so a script can also name a control the user cannot see.
const ControlTemplate kControls[] = {
    {10, CtlKind::Edit, 0, u"", CRect(10, 10, 80, 12)},
    {11, CtlKind::Edit, ctl::MultiLine | ctl::WantReturn, u"", CRect(10, 26, 80, 30)},
    {12, CtlKind::CheckBox, ctl::Auto | ctl::ThreeState, u"&Check", CRect(100, 10, 60, 10)},
    {13, CtlKind::ListBox, ctl::Notify, nullptr, CRect(10, 60, 80, 40)},
    {14, CtlKind::DropList, ctl::OwnerDrawFixed, nullptr, CRect(100, 60, 60, 80)},
    {15, CtlKind::PushButton, 0, u"&Box", CRect(170, 10, 50, 14)},
    {16, CtlKind::PushButton, 0, u"&Nested", CRect(170, 28, 50, 14)},
    {17, CtlKind::PushButton, ctl::Hidden, u"Hidden", CRect(170, 46, 50, 14)},
    {IDOK, CtlKind::PushButton, ctl::Default, u"OK", CRect(170, 110, 50, 14)},
    {IDCANCEL, CtlKind::PushButton, 0, u"Cancel", CRect(170, 128, 50, 14)},
};
// The first value, 1, is the id Dlg hands to CDialog; the two must agree for the dialog to find
// its template.
const DialogTemplate kTemplate{1, 230, 150, dlg::Caption, u"Fuzz", u"MS Shell Dlg", 8, kControls};
const DialogTemplate* const kDialogs[] = {&kTemplate};
const ResourceTable kTable{kDialogs, {}, nullptr};

class Dlg : public CDialog {
public:
  explicit Dlg(int depth) : CDialog(1), m_nDepth(depth) {}

protected:
  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    CListBox* list = static_cast<CListBox*>(GetDlgItem(13));
    for (int i = 0; i < 3; ++i) list->AddString(u"line");
    SetTimer(1, 100);
    return true;
  }
  bool OnCommand(int id, int code) override {
    if (code == BN_CLICKED && id == 15) {
      // The file dialog opens only after Yes, while the input box follows whatever the answer was.
      if (MessageBox(u"Save?", u"Fuzz", MB_YESNOCANCEL) == IDYES) {
        CFileDialog f(false, u"txt", u"a", OFN_OVERWRITEPROMPT, u"Text|*.txt||", this);
        f.DoModal();
      }
      tk::InputBox(this, u"Password", u"?", true);
      return true;
    }
    // Bounds the nesting whatever the script holds: the outermost dialog has depth 0 and one at
    // depth 4 opens no more, so at most five are open at once.
    if (code == BN_CLICKED && id == 16 && m_nDepth < 4) {
      Dlg nested(m_nDepth + 1);
      nested.DoModal();
      return true;
    }
    return CDialog::OnCommand(id, code);
  }
  void OnTimer(uintptr_t) override { SetDlgItemText(10, u"tick"); }

private:
  int m_nDepth;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initializer runs once, on the first input; the verb and the clock setting then serve
  // every later one.
  static const bool s_ready = [] {
    // A screenshot goes nowhere: no input may write files.
    tk::RegisterScriptVerb("screenshot", [](const std::vector<std::string>&) { return std::string(); });
    tk::UseVirtualClock(true);
    return true;
  }();
  (void)s_ready;
  CResourceScope scope(&kTable);
  // The bytes carry no terminating zero, so the size has to travel with the pointer.
  std::string_view script(reinterpret_cast<const char*>(data), size);
  Dlg dlg(0);
  // The result is dropped because a script that fails is an ordinary outcome here.
  tk::RunScript(script, [&] { dlg.DoModal(); });
  return 0;
}
