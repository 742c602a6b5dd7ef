/*
 * Lays out the external axis page as a constant control table and the child-dialog template that
 * refers to it. Each row's id ties it to the code in CPageExtAxis, which fills the fields and
 * replaces most of the captions when the page opens, so many texts here are only placeholders.
 */
#include "toolkit/dialog_template.h"
#include "ui/page_ext_axis.h"

namespace {
using namespace ctl;

// Number fields start at x 84 or 207, with the unit two units past the field's end: 84 + 30 = 114,
// unit at 116; the wider steps field ends at 119, unit at 121. The hidden home offset and
// direction rows are still filled and read back by the page, so they cannot be dropped from the
// table alone.
constexpr ControlTemplate kControls[] = {
    {IDC_AXIS_INVERT, CtlKind::CheckBox, Auto, u"Invert", {84, 39, 40, 10}},
    {IDC_AXIS_STEPS_LABEL, CtlKind::Static, 0, u"Step per rotation", {11, 54, 71, 8}},
    {IDC_AXIS_STEPS, CtlKind::Edit, AutoHScroll, nullptr, {84, 52, 35, 12}},  // wide enough for the default "3600.000"
    {IDC_AXIS_STEPS_UNIT, CtlKind::Static, 0, u"Static", {121, 54, 24, 8}},
    {IDC_AXIS_MIN_SPEED_LABEL, CtlKind::Static, 0, u"Min Speed", {11, 69, 71, 8}},
    {IDC_AXIS_MIN_SPEED, CtlKind::Edit, AutoHScroll, nullptr, {84, 67, 30, 12}},
    {IDC_AXIS_MIN_SPEED_UNIT, CtlKind::Static, 0, u"mm/s", {116, 69, 29, 8}},
    {IDC_AXIS_MAX_SPEED_LABEL, CtlKind::Static, 0, u"Max Speed", {11, 83, 71, 8}},
    {IDC_AXIS_MAX_SPEED, CtlKind::Edit, AutoHScroll, nullptr, {84, 81, 30, 12}},
    {IDC_AXIS_MAX_SPEED_UNIT, CtlKind::Static, 0, u"mm/s", {116, 83, 29, 8}},
    {IDC_AXIS_ACC_LABEL, CtlKind::Static, 0, u"Acc time", {11, 97, 71, 8}},
    {IDC_AXIS_ACC, CtlKind::Edit, AutoHScroll, nullptr, {84, 95, 30, 12}},
    {IDC_AXIS_ACC_UNIT, CtlKind::Static, 0, u"ms", {116, 97, 26, 8}},
    {IDC_AXIS_RETURN_START, CtlKind::CheckBox, Auto, u"Finish goto start postion", {13, 112, 119, 10}},
    {IDC_AXIS_ZERO, CtlKind::CheckBox, Auto | ThreeState, u"Zero", {156, 38, 32, 10}},
    {IDC_AXIS_DIR_MINUS, CtlKind::RadioButton, Auto | Hidden | Group, u"-", {197, 38, 20, 10}},
    {IDC_AXIS_DIR_PLUS, CtlKind::RadioButton, Auto | Hidden, u"+", {219, 38, 20, 10}},
    {IDC_AXIS_HOME_SPEED_LABEL, CtlKind::Static, 0, u"Zero Speed", {153, 53, 53, 8}},
    {IDC_AXIS_HOME_SPEED, CtlKind::Edit, AutoHScroll, nullptr, {207, 50, 30, 12}},
    {IDC_AXIS_HOME_SPEED_UNIT, CtlKind::Static, 0, u"mm/s", {239, 51, 29, 8}},
    {IDC_AXIS_HOME_OFFSET_LABEL, CtlKind::Static, Hidden, u"Zero Offset", {153, 66, 53, 8}},
    {IDC_AXIS_HOME_OFFSET, CtlKind::Edit, Hidden | AutoHScroll, nullptr, {207, 64, 30, 12}},
    {IDC_AXIS_HOME_OFFSET_UNIT, CtlKind::Static, Hidden, u"mm", {239, 67, 22, 8}},
    {IDC_AXIS_HOME_TIMEOUT_LABEL, CtlKind::Static, 0, u"Zero time out ", {153, 80, 53, 8}},
    {IDC_AXIS_HOME_TIMEOUT, CtlKind::Edit, AutoHScroll, nullptr, {207, 78, 30, 12}},
    {IDC_AXIS_HOME_TIMEOUT_UNIT, CtlKind::Static, 0, u"s", {239, 81, 22, 8}},
    {IDC_STATIC, CtlKind::GroupBox, 0, nullptr, {148, 24, 122, 104}},
    {IDC_STATIC, CtlKind::GroupBox, 0, nullptr, {5, 24, 142, 104}},
};
}  // namespace

// The id must equal the one CPageExtAxis passes to its base constructor.
const DialogTemplate CPageExtAxis::kTemplate{
    IDD_PAGE_EXT_AXIS, 275, 140, dlg::Child, u"External Axis", u"MS Sans Serif", 8, kControls};
