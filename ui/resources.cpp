/*
 * Gathers the plug-in's dialog templates and icons into two pointer tables and hands them out as
 * one resource table. A new template or icon must be added here to be part of it.
 */
#include "ui/resources.h"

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
}  // namespace

const ResourceTable* TavrelResources() {
  // Static, so the returned pointer stays valid after the call.
  static const ResourceTable s_table{s_dialogs, s_icons};
  return &s_table;
}
