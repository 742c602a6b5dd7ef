// The device library's own dialogs, built with the toolkit so that scripts answer them.
#include <optional>

#include "plugin/device.h"
#include "plugin/host.h"
#include "toolkit/defs.h"
#include "toolkit/input_box.h"
#include "toolkit/message_box.h"

namespace {
CWnd* Owner() {
  const CQtcDev* dev = gf_GetQtcDev();
  return dev ? dev->pOwnerWnd : nullptr;
}
}  // namespace

int gf_DlgInputPassword(std::u16string& text) {
  const std::optional<std::u16string> typed =
      tk::InputBox(Owner(), gf_Str(u"PASSWORD", u"Password"),
                   gf_Str(u"INPUTPASSWORD", u"Please enter the password:"), true);
  if (!typed) return 0;
  text = *typed;
  return 1;
}

int gf_StartMarkDlg(const std::u16string& caption, const std::u16string& question) {
  const int answer = tk::MessageBox(Owner(), question, caption.empty() ? nullptr : caption.c_str(),
                                    MB_OKCANCEL | MB_ICONQUESTION);
  return answer == IDOK ? kStartMarkOk : kStartMarkCancel;
}
