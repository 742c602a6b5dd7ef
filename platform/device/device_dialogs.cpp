// The device library's own dialogs, built with the toolkit so that scripts answer them.
#include <algorithm>
#include <optional>

#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/defs.h"
#include "toolkit/input_box.h"
#include "toolkit/message_box.h"

namespace {
CWnd* Owner() {
  const CQtcDev* dev = gf_GetQtcDev();
  // Without a device the dialogs open with a null owner.
  return dev ? dev->pOwnerWnd : nullptr;
}
}  // namespace

int gf_DlgInputPassword(HostChar* text, int size) {
  const std::optional<std::u16string> typed =
      tk::InputBox(Owner(), gf_Str(u"PASSWORD", u"Password"),
                   gf_Str(u"INPUTPASSWORD", u"Please enter the password:"), true);
  // size counts the terminating zero, so 8 admits at most 7 units; longer input is refused rather
  // than cut, and text stays untouched. Clamping before the cast keeps a negative size from
  // turning into a huge unsigned limit.
  if (!text || !typed || typed->size() >= size_t(std::max(size, 0))) return 0;
  std::copy(typed->begin(), typed->end(), text);
  text[typed->size()] = 0;
  return 1;
}

int gf_StartMarkDlg(const HostChar* caption, const HostChar* question) {
  const int answer = tk::MessageBox(Owner(), question ? question : u"", caption && *caption ? caption : nullptr,
                                    MB_OKCANCEL | MB_ICONQUESTION);
  // Any answer other than IDOK counts as cancel.
  return answer == IDOK ? kStartMarkOk : kStartMarkCancel;
}
