// The wrapper of each control kind, the same on every backend.
#include "toolkit/control_wrapper.h"

#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"

namespace tk {
std::unique_ptr<CWnd> MakeControlWrapper(CtlKind kind) {
  switch (kind) {
    // Win32 makes check boxes, radio buttons and group boxes from its button class too, hence one
    // wrapper for all four kinds.
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::RadioButton:
    case CtlKind::GroupBox: return std::make_unique<CButton>();
    case CtlKind::Edit: return std::make_unique<CEdit>();
    case CtlKind::ListBox: return std::make_unique<CListBox>();
    case CtlKind::DropList: return std::make_unique<CComboBox>();
    case CtlKind::Static:
    case CtlKind::EtchedLine: return std::make_unique<CStatic>();
  }
  // The switch handles every enumerator, so only a value outside CtlKind gets here.
  return std::make_unique<CWnd>();
}
}  // namespace tk
