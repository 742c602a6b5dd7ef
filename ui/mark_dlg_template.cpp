/*
 * Describes the marking dialog as data: a constant table with one row per control, and a template
 * that joins that table to the dialog's id, size, frame style, title and font. The table is
 * private to this source, so the rest of the program reaches the layout through
 * CMarkDlg::kTemplate, which ui/resources.cpp lists among the plug-in's dialogs. A control's id
 * here has to match the one the dialog's code uses to find it.
 */
#include "toolkit/dialog_template.h"
#include "ui/mark_dlg.h"

namespace {
using namespace ctl;

// Rectangles are x, y, width, height: the status line {4, 298, 388, 12} ends at x 392 and y 310,
// inside the 396 by 323 dialog. The four move buttons stack with gaps of one or two units (146 +
// 18 = 164, next at 165), so resizing one means shifting those below it. Rows marked Hidden stay
// unseen until code shows them. The two etched lines share IDC_STATIC and cannot be told apart by
// id.
constexpr ControlTemplate kControls[] = {
    {IDC_QUIT, CtlKind::PushButton, Default | MultiLine, u"&Quit", {337, 253, 38, 29}},
    {IDC_PART_LABEL, CtlKind::Static, 0, u"Part", {12, 243, 40, 8}},
    {IDC_PART_COUNT, CtlKind::Edit, ReadOnly | AutoHScroll, nullptr, {12, 253, 40, 12}},
    {IDC_RESET_COUNT, CtlKind::PushButton, 0, u"R", {54, 253, 13, 14}},
    {IDC_TOTAL_LABEL, CtlKind::Static, 0, u"Total Part Num", {12, 269, 57, 8}},
    {IDC_TOTAL_PARTS, CtlKind::Edit, AutoHScroll, nullptr, {13, 277, 40, 12}},
    {IDC_PART_TIME_LABEL, CtlKind::Static, 0, u"Time part", {78, 243, 49, 8}},
    {IDC_PART_TIME, CtlKind::Static, Sunken, u"00:00:00", {76, 253, 50, 12}},
    {IDC_TOTAL_TIME_LABEL, CtlKind::Static, 0, u"Time Total", {78, 269, 49, 8}},
    {IDC_TOTAL_TIME, CtlKind::Static, Sunken, u"00:00:00", {76, 277, 50, 12}},
    {IDC_CONTINUOUS, CtlKind::CheckBox, Auto | Hidden, u"Continuous", {136, 257, 59, 10}},
    {IDC_MARK_SELECTED, CtlKind::CheckBox, Auto | Hidden, u"Selected", {136, 273, 64, 10}},
    {IDC_LIGHT, CtlKind::PushButton, Hidden | MultiLine, u"Light", {201, 253, 38, 29}},
    {IDC_MARK, CtlKind::PushButton, MultiLine, u"&Mark", {245, 253, 38, 29}},
    {IDC_PARAM, CtlKind::PushButton, MultiLine, u"Param", {293, 253, 38, 29}},
    {IDC_STATUS, CtlKind::Static, Sunken, nullptr, {4, 298, 388, 12}},
    {IDC_LOAD, CtlKind::PushButton, MultiLine, u"Load from file", {8, 7, 66, 19}},
    {IDC_SAVE, CtlKind::PushButton, MultiLine, u"Save to file", {90, 7, 66, 19}},
    {IDC_SAVE_AS, CtlKind::PushButton, MultiLine, u"Save as to file", {169, 7, 66, 19}},
    {IDC_COND_LIST, CtlKind::ListBox, Notify, nullptr, {8, 36, 150, 187}},
    {IDC_ADD, CtlKind::PushButton, MultiLine, u"Add", {163, 36, 66, 19}},
    {IDC_DELETE, CtlKind::PushButton, MultiLine, u"Delete", {163, 60, 66, 19}},
    {IDC_MOVE_TOP, CtlKind::PushButton, Icon, nullptr, {162, 146, 18, 18}},
    {IDC_MOVE_UP, CtlKind::PushButton, Icon, nullptr, {162, 165, 18, 18}},
    {IDC_MOVE_DOWN, CtlKind::PushButton, Icon, nullptr, {162, 185, 18, 18}},
    {IDC_MOVE_BOTTOM, CtlKind::PushButton, Icon, nullptr, {162, 204, 18, 18}},
    {IDC_INVERT, CtlKind::CheckBox, Auto, u"Invert", {251, 29, 74, 10}},
    {IDC_POS_LABEL, CtlKind::Static, 0, u"Longitude,latitude", {254, 47, 102, 8}},
    {IDC_POSITION, CtlKind::Static, Sunken, u"0", {252, 59, 106, 12}},
    {IDC_ORIGIN, CtlKind::PushButton, 0, u"Origin", {251, 74, 107, 14}},
    {IDC_ORIGIN_POS, CtlKind::Static, Sunken | Hidden, u"0", {251, 92, 106, 12}},
    {IDC_SPECIAL, CtlKind::PushButton, Hidden, u"Special", {251, 107, 50, 14}},
    {IDC_STEP_LABEL, CtlKind::Static, 0, u"Axis step", {253, 124, 48, 8}},
    {IDC_STEP, CtlKind::DropList, 0, nullptr, {251, 136, 50, 137}},
    {IDC_STATIC, CtlKind::EtchedLine, 0, nullptr, {4, 236, 388, 4}},
    {IDC_STATIC, CtlKind::EtchedLine, 0, nullptr, {238, 36, 2, 96}},
};
}  // namespace

// A caption bar and a modal frame, no close box.
const DialogTemplate CMarkDlg::kTemplate{
    IDD_MARK, 396, 323, dlg::Caption | dlg::ModalFrame, u"Pendrix", u"MS Sans Serif", 8, kControls};
