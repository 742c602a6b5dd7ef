/*
 * Lays out the condition editor as constant data: a table of controls and the dialog template that
 * takes it in. CCondEditDlg reaches the controls by the ids given here, binding four of them in
 * DoDataExchange and filling the rest from OnInitDialog on. Most captions are only starting texts,
 * since SetLabels writes the looked-up ones over them before the fields are shown. Styles matter
 * to the handlers as well, which count on buttons that check themselves and on lists that keep
 * their insertion order.
 */
#include "toolkit/dialog_template.h"
#include "ui/cond_edit_dlg.h"

namespace {
using namespace ctl;

// A click checks the button and clears the others of its group before OnTypeChanged runs, so
// CheckedType already sees the new kind.
constexpr uint32_t kAutoRadio = Auto;
// These are check boxes, so nothing in the style makes them exclusive: a click toggles one alone,
// and OnAlign then sets all three again. Clicking the pressed one releases it for a moment, and
// ShowAlignment presses it back.
constexpr uint32_t kAlignButton = Auto | PushLike | Icon;
// No sort style may be added: OnOK stores the selected index itself as the pen number, so entry n
// has to stay pen n.
constexpr uint32_t kPenList = OwnerDrawFixed | NoStrings;
// Lets a number run past the narrow box. Nothing here limits typing to digits; the text is taken
// as it is and goes through ATOF.
constexpr uint32_t kNumber = AutoHScroll;

// Rectangles are x, y, width, height: the vector file edit spans 91 to 91 + 216 = 307, and the
// browse button starts at 312. A drop list's height includes its opened part, hence 151 for the
// font list. The order of entries is the tab order, and Group on the Line button and on the text
// group box bounds the three radio buttons. WantReturn makes Enter break a line in the text edit
// instead of pressing OK. Entries with IDC_STATIC share one id, so they keep their captions.
constexpr ControlTemplate kControls[] = {
    {IDC_CE_TYPE_GROUP, CtlKind::GroupBox, 0, u"Type", {7, 7, 80, 91}},
    {IDC_CE_TYPE_LINE, CtlKind::RadioButton, kAutoRadio | Group, u"Line", {20, 24, 60, 10}},
    {IDC_CE_TYPE_TEXT, CtlKind::RadioButton, kAutoRadio, u"Text", {20, 40, 60, 10}},
    {IDC_CE_TYPE_VECTOR, CtlKind::RadioButton, kAutoRadio, u"Vector file", {20, 56, 60, 10}},
    {IDC_CE_TEXT_GROUP, CtlKind::GroupBox, Group, u"Text", {98, 8, 142, 119}},
    {IDC_CE_FONT_LABEL, CtlKind::Static, 0, u"Font Name", {108, 21, 48, 12}},
    {IDC_CE_FONT, CtlKind::DropList, 0, nullptr, {158, 18, 72, 151}},
    {IDC_CE_HEIGHT_LABEL, CtlKind::Static, 0, u"Text Height", {108, 38, 48, 8}},
    {IDC_CE_HEIGHT, CtlKind::Edit, kNumber, nullptr, {158, 35, 40, 14}},
    {IDC_CE_WIDTH_LABEL, CtlKind::Static, 0, u"Text Width", {108, 55, 48, 8}},
    {IDC_CE_WIDTH, CtlKind::Edit, kNumber, nullptr, {158, 52, 40, 14}},
    {IDC_CE_SPACE_LABEL, CtlKind::Static, 0, u"Text Space", {108, 72, 48, 8}},
    {IDC_CE_SPACE, CtlKind::Edit, kNumber, nullptr, {158, 69, 40, 14}},
    {IDC_CE_ROTATE_LABEL, CtlKind::Static, 0, u"Char Angle", {108, 87, 45, 8}},
    {IDC_CE_ROTATE, CtlKind::Edit, kNumber, nullptr, {159, 86, 32, 12}},
    {IDC_CE_DEGREE_LABEL, CtlKind::Static, 0, u"deg", {194, 87, 33, 9}},
    {IDC_CE_LOCK_RATIO, CtlKind::PushButton, Icon, nullptr, {201, 42, 16, 16}},
    {IDC_CE_ALIGN_LEFT, CtlKind::CheckBox, kAlignButton, nullptr, {107, 105, 17, 17}},
    {IDC_CE_ALIGN_CENTER, CtlKind::CheckBox, kAlignButton, nullptr, {125, 105, 17, 17}},
    {IDC_CE_ALIGN_RIGHT, CtlKind::CheckBox, kAlignButton, u"12", {143, 105, 17, 17}},
    {IDC_CE_HATCH_GROUP, CtlKind::GroupBox, 0, u"Hatch", {243, 8, 131, 137}},
    {IDC_CE_HATCH_ENABLE, CtlKind::CheckBox, Auto, u"Enable Hatch", {255, 23, 89, 10}},
    {IDC_CE_CONTOUR, CtlKind::CheckBox, Auto, u"Enable Contour", {255, 36, 78, 10}},
    {IDC_CE_CALC_ALL, CtlKind::CheckBox, Auto, u"All calc", {255, 48, 78, 10}},
    {IDC_CE_EDGE_ONCE, CtlKind::CheckBox, Auto, u"Follow edge once", {255, 61, 78, 10}},
    {IDC_CE_HATCH_KIND, CtlKind::PushButton, Icon, nullptr, {339, 39, 25, 25}},
    {IDC_CE_HATCH_PEN_LABEL, CtlKind::Static, 0, u"Pen No.", {253, 82, 57, 8}},
    {IDC_CE_HATCH_PEN, CtlKind::DropList, kPenList, nullptr, {314, 78, 51, 136}},
    {IDC_CE_LINE_DIST_LABEL, CtlKind::Static, 0, u"Line Distance", {253, 98, 57, 8}},
    {IDC_CE_LINE_DIST, CtlKind::Edit, kNumber, nullptr, {314, 95, 40, 14}},
    {IDC_CE_EDGE_DIST_LABEL, CtlKind::Static, 0, u"Edge Offset", {253, 115, 57, 8}},
    {IDC_CE_EDGE_DIST, CtlKind::Edit, kNumber, nullptr, {314, 111, 40, 14}},
    {IDC_CE_HATCH_ANGLE_LABEL, CtlKind::Static, 0, u"Angle", {254, 130, 57, 8}},
    {IDC_CE_HATCH_ANGLE, CtlKind::Edit, kNumber, nullptr, {314, 127, 40, 14}},
    {IDC_CE_PEN_LABEL, CtlKind::Static, 0, u"Pen No.", {15, 140, 73, 8}},
    {IDC_CE_PEN, CtlKind::DropList, kPenList, nullptr, {91, 136, 53, 153}},
    {IDC_CE_LONGITUDE_LABEL, CtlKind::Static, 0, u"Longitude", {15, 157, 73, 8}},
    {IDC_CE_LONGITUDE, CtlKind::Edit, kNumber, nullptr, {91, 153, 40, 14}},
    {IDC_CE_LATITUDE_LABEL, CtlKind::Static, 0, u"latitude", {15, 174, 73, 8}},
    {IDC_CE_LATITUDE, CtlKind::Edit, kNumber, nullptr, {91, 170, 40, 14}},
    {IDC_CE_START_LABEL, CtlKind::Static, 0, u"Start Point", {162, 161, 45, 8}},
    {IDC_STATIC, CtlKind::Static, 0, u"X", {152, 176, 8, 8}},
    {IDC_CE_START_X, CtlKind::Edit, kNumber, nullptr, {164, 173, 40, 14}},
    {IDC_STATIC, CtlKind::Static, 0, u"Y", {152, 193, 8, 8}},
    {IDC_CE_START_Y, CtlKind::Edit, kNumber, nullptr, {164, 190, 40, 14}},
    {IDC_CE_END_LABEL, CtlKind::Static, 0, u"End Point", {221, 160, 37, 8}},
    {IDC_STATIC, CtlKind::Static, 0, u"X", {213, 176, 8, 8}},
    {IDC_CE_END_X, CtlKind::Edit, kNumber, nullptr, {221, 173, 40, 14}},
    {IDC_STATIC, CtlKind::Static, 0, u"Y", {213, 192, 8, 8}},
    {IDC_CE_END_Y, CtlKind::Edit, kNumber, nullptr, {221, 189, 40, 14}},
    {IDC_CE_LINE_WIDTH_LABEL, CtlKind::Static, 0, u"line width", {15, 192, 73, 8}},
    {IDC_CE_LINE_WIDTH, CtlKind::Edit, kNumber, nullptr, {91, 188, 40, 14}},
    {IDC_CE_TEXT_LABEL, CtlKind::Static, 0, u"Text", {15, 211, 73, 8}},
    {IDC_CE_TEXT, CtlKind::Edit, MultiLine | WantReturn | AutoHScroll, nullptr, {91, 207, 216, 42}},
    {IDC_CE_VECTOR_LABEL, CtlKind::Static, 0, u"Vector file", {15, 260, 73, 8}},
    {IDC_CE_VECTOR_FILE, CtlKind::Edit, AutoHScroll, nullptr, {91, 257, 216, 14}},
    {IDC_CE_BROWSE, CtlKind::PushButton, 0, u">>", {312, 257, 21, 14}},
    {IDOK, CtlKind::PushButton, Default, u"OK", {110, 293, 50, 14}},
    {IDCANCEL, CtlKind::PushButton, 0, u"Cancel", {197, 292, 50, 14}},
};
}  // namespace

// The id must be the one the constructor passes to CDialog. Sizes are in dialog units, which scale
// with the font, so another font or point size resizes the whole layout.
const DialogTemplate CCondEditDlg::kTemplate{IDD_COND_EDIT, 391, 315, dlg::Caption | dlg::ModalFrame | dlg::SysMenu,
                                             u"Dialog", u"MS Sans Serif", 8, kControls};
