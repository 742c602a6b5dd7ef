/*
 * Collects the templates and icons that the dialog classes define, together with a text lookup,
 * into the one table handed out by TavrelResources().
 */
#include "ui/resources.h"

#include "seam/host.h"
#include "toolkit/dialog_template.h"
#include "toolkit/icon.h"
#include "toolkit/resources.h"
#include "ui/cond_edit_dlg.h"
#include "ui/mark_dlg.h"
#include "ui/page_ext_axis.h"

namespace {
const DialogTemplate* const s_dialogs[] = {
    &CMarkDlg::kTemplate,
    &CCondEditDlg::kTemplate,
    &CPageExtAxis::kTemplate,
};
const IconResource* const s_icons[] = {
    &CMarkDlg::kIconMoveTop,
    &CMarkDlg::kIconMoveUp,
    &CMarkDlg::kIconMoveDown,
    &CMarkDlg::kIconMoveBottom,
    &CCondEditDlg::kIconAlignLeft,
    &CCondEditDlg::kIconAlignCenter,
    &CCondEditDlg::kIconAlignRight,
    &CCondEditDlg::kIconLockClosed,
    &CCondEditDlg::kIconLockOpen,
    &CCondEditDlg::kIconHatchOneWay,
    &CCondEditDlg::kIconHatchTwoWay,
    &CCondEditDlg::kIconHatchRect,
    &CCondEditDlg::kIconHatchJoined,
};

// The toolkit's own messages in the host's language, from the plug-in's language texts.
std::u16string Text(std::u16string_view key, std::u16string_view fallback) {
  // The copies supply the terminating null that a string_view does not guarantee; they live until
  // the call has returned.
  return gf_Str(std::u16string(key).c_str(), std::u16string(fallback).c_str());
}
}  // namespace

const ResourceTable* TavrelResources() {
  // Built on the first call; later calls return the same pointer, which stays valid until static
  // objects are destroyed.
  static const ResourceTable s_table{s_dialogs, s_icons, &Text};
  return &s_table;
}
