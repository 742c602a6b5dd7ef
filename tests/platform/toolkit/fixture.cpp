/*
 * Builds the constant resources the toolkit tests run on. Each control array fills a dialog
 * template, the templates' addresses go into one list, and kTable joins that list with the icon's.
 * Session puts kTable in a resource scope for as long as a test runs. Tests find controls by id
 * and compare captions, sizes and pixels, so a change here can break expectations in other test
 * files.
 */
#include "fixture.h"

#include "toolkit/utf8.h"

namespace fixture {
namespace {
// Rectangles are x, y, width and height in dialog units, not corners: the push button at 170, 10,
// 50, 14 ends at x 220, inside the 230 wide dialog. The Hidden caption must stay unique, as the
// screenshot test checks that this text is not drawn.
const ControlTemplate kControls[] = {
    {kEdit, CtlKind::Edit, ctl::AutoHScroll, u"", CRect(10, 10, 80, 12)},
    {kMultiEdit, CtlKind::Edit, ctl::MultiLine | ctl::WantReturn, u"", CRect(10, 26, 80, 30)},
    {kReadOnlyEdit, CtlKind::Edit, ctl::ReadOnly, u"fixed", CRect(10, 60, 80, 12)},
    {kCheck, CtlKind::CheckBox, ctl::Auto, u"&Check", CRect(100, 10, 60, 10)},
    {kTriCheck, CtlKind::CheckBox, ctl::Auto | ctl::ThreeState | ctl::PushLike, u"Tri", CRect(100, 24, 60, 14)},
    {kPlainCheck, CtlKind::CheckBox, 0, u"Plain", CRect(100, 42, 60, 10)},
    {kList, CtlKind::ListBox, ctl::Notify, nullptr, CRect(10, 80, 80, 40)},
    {kDrop, CtlKind::DropList, 0, nullptr, CRect(100, 60, 60, 80)},
    {kOwnerDrop, CtlKind::DropList, ctl::OwnerDrawFixed | ctl::NoStrings, nullptr, CRect(100, 80, 60, 80)},
    {kPush, CtlKind::PushButton, 0, u"&Push", CRect(170, 10, 50, 14)},
    {kHiddenPush, CtlKind::PushButton, ctl::Hidden, u"Hidden", CRect(170, 28, 50, 14)},
    {kDisabledPush, CtlKind::PushButton, ctl::Disabled, u"Disabled", CRect(170, 46, 50, 14)},
    {kIconPush, CtlKind::PushButton, ctl::Icon, nullptr, CRect(170, 64, 24, 24)},
    {kRadio1, CtlKind::RadioButton, ctl::Auto | ctl::Group, u"One", CRect(100, 100, 40, 10)},
    {kRadio2, CtlKind::RadioButton, ctl::Auto, u"Two", CRect(100, 112, 40, 10)},
    {kStatic, CtlKind::Static, 0, u"Label", CRect(10, 126, 80, 10)},
    {IDOK, CtlKind::PushButton, ctl::Default, u"OK", CRect(170, 110, 50, 14)},
    {IDCANCEL, CtlKind::PushButton, 0, u"Cancel", CRect(170, 128, 50, 14)},
};

// Ids repeat those of the main dialog, which works because a control is looked up within its own
// window.
const ControlTemplate kOtherControls[] = {
    {kEdit, CtlKind::Edit, 0, u"", CRect(10, 10, 80, 12)},
    {IDOK, CtlKind::PushButton, ctl::Default, u"OK", CRect(10, 30, 50, 14)},
    {IDCANCEL, CtlKind::PushButton, 0, u"Cancel", CRect(70, 30, 50, 14)},
};

const ControlTemplate kPageAControls[] = {
    {kEdit, CtlKind::Edit, 0, u"", CRect(10, 10, 80, 12)},
};
const ControlTemplate kPageBControls[] = {
    {kCheck, CtlKind::CheckBox, ctl::Auto, u"Check", CRect(10, 10, 80, 10)},
};

// Taking addresses ahead of the definitions is fine, since the header declares these objects. A
// new dialog has to be listed here to be part of kTable.
const DialogTemplate* const kDialogs[] = {&kDialog, &kOther, &kPageA, &kPageB};
const IconResource* const kIcons[] = {&kIcon};
}  // namespace

// The header's extern declarations give these constants external linkage; without them a const
// would be local to this file. The screenshot test expects 345 by 244 pixels: 230 * 6 / 4 = 345,
// and 150 * 13 / 8 = 243.75, rounded up.
const DialogTemplate kDialog{kDlgId, 230, 150, dlg::Caption | dlg::ModalFrame, u"Fixture", u"MS Shell Dlg", 8, kControls};
const DialogTemplate kOther{kOtherDlgId, 130, 50, dlg::Caption, u"Other", u"MS Shell Dlg", 8, kOtherControls};
const DialogTemplate kPageA{kPageAId, 120, 60, dlg::Child, u"First", u"MS Shell Dlg", 8, kPageAControls};
const DialogTemplate kPageB{kPageBId, 150, 80, dlg::Child, u"Second", u"MS Shell Dlg", 8, kPageBControls};

// 32 rows of 32 characters. The frame touches all four edges, so a cut or shifted drawing loses
// part of it; the block sits centred on rows 15 and 16, columns 14 to 17.
const IconResource kIcon{kIconId,
                         {"rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r.............####.............r",
                          "r.............####.............r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "r..............................r",
                          "r..............................r", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr"}};

const ResourceTable kTable{kDialogs, kIcons, nullptr};

// Event strings are narrow while window titles are UTF-16, hence the conversion; opening the main
// dialog records "open Fixture".
std::string Driver::Name(CWnd& w) { return tk::ToUtf8(w.GetWindowText()); }
}  // namespace fixture
