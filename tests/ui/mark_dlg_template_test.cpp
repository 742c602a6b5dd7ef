// Template 17001 and the move icons, held against the dialog's control table.

#include "tests/ui/template_check.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

namespace {
using namespace ctl;

// In tab order: the order of the control table.
const TemplateRow kRows[] = {
    {1, CtlKind::PushButton, Default, u"&Quit", 337, 253, 38, 29},
    {17004, CtlKind::Static, 0, u"Part", 12, 243, 40, 8},
    {17005, CtlKind::Edit, ReadOnly, nullptr, 12, 253, 40, 12},
    {17013, CtlKind::PushButton, 0, u"R", 54, 253, 13, 14},
    {17006, CtlKind::Static, 0, u"Total Part Num", 12, 269, 57, 8},
    {17007, CtlKind::Edit, 0, nullptr, 13, 277, 40, 12},
    {17015, CtlKind::Static, 0, u"Time part", 78, 243, 49, 8},
    {17019, CtlKind::Static, Sunken, u"00:00:00", 76, 253, 50, 12},
    {17016, CtlKind::Static, 0, u"Time Total", 78, 269, 49, 8},
    {17020, CtlKind::Static, Sunken, u"00:00:00", 76, 277, 50, 12},
    {17008, CtlKind::CheckBox, Auto | Hidden, u"Continuous", 136, 257, 59, 10},
    {17012, CtlKind::CheckBox, Auto | Hidden, u"Selected", 136, 273, 64, 10},
    {17023, CtlKind::PushButton, Hidden, u"Light", 201, 253, 38, 29},
    {17009, CtlKind::PushButton, 0, u"&Mark", 245, 253, 38, 29},
    {17010, CtlKind::PushButton, 0, u"Param", 293, 253, 38, 29},
    {17021, CtlKind::Static, Sunken, nullptr, 4, 298, 388, 12},
    {17125, CtlKind::PushButton, 0, u"Load from file", 8, 7, 66, 19},
    {17034, CtlKind::PushButton, 0, u"Save to file", 90, 7, 66, 19},
    {17127, CtlKind::PushButton, 0, u"Save as to file", 169, 7, 66, 19},
    {17087, CtlKind::ListBox, Notify, nullptr, 8, 36, 150, 187},
    {17085, CtlKind::PushButton, 0, u"Add", 163, 36, 66, 19},
    {17089, CtlKind::PushButton, 0, u"Delete", 163, 60, 66, 19},
    {17128, CtlKind::PushButton, Icon, nullptr, 162, 146, 18, 18},
    {17036, CtlKind::PushButton, Icon, nullptr, 162, 165, 18, 18},
    {17037, CtlKind::PushButton, Icon, nullptr, 162, 185, 18, 18},
    {17038, CtlKind::PushButton, Icon, nullptr, 162, 204, 18, 18},
    {17061, CtlKind::CheckBox, Auto, u"Invert", 251, 29, 74, 10},
    {17024, CtlKind::Static, 0, u"Longitude,latitude", 254, 47, 102, 8},
    {17029, CtlKind::Static, Sunken, u"0", 252, 59, 106, 12},
    {17027, CtlKind::PushButton, 0, u"Origin", 251, 74, 107, 14},
    {17028, CtlKind::Static, Sunken | Hidden, u"0", 251, 92, 106, 12},
    {17035, CtlKind::PushButton, Hidden, u"Special", 251, 107, 50, 14},
    {17031, CtlKind::Static, 0, u"Axis step", 253, 124, 48, 8},
    {17030, CtlKind::DropList, 0, nullptr, 251, 136, 50, 137},
    {IDC_STATIC, CtlKind::EtchedLine, 0, nullptr, 4, 236, 388, 4},
    {IDC_STATIC, CtlKind::EtchedLine, 0, nullptr, 238, 36, 2, 96},
};

// The styles the table fixes (check boxes toggle themselves); the scrolling of edits is
// the template's own.
constexpr uint32_t kFixed =
    Hidden | ReadOnly | Sunken | Notify | Default | Icon | Auto | ThreeState | OwnerDrawFixed | Disabled;
}  // namespace

// ExpectControls stops at a differing control count, then compares row i with control i, so a
// control inserted in the middle of the template makes the later rows fail as well. Style bits
// outside kFixed are masked off before comparing; a style that must be held to the table has to be
// added to kFixed first.
TEST(MarkDlgTemplate, MatchesTheControlTable) {
  const DialogTemplate& t = CMarkDlg::kTemplate;
  EXPECT_EQ(17001u, t.id);
  EXPECT_EQ(396, t.cx);
  EXPECT_EQ(323, t.cy);
  EXPECT_EQ(dlg::Caption | dlg::ModalFrame, t.styles);  // no close box
  // TemplateText turns a null face into an empty string, so a template without a font fails the
  // comparison instead of building a string from null.
  EXPECT_EQ(u"MS Sans Serif", TemplateText(t.fontFace));
  EXPECT_EQ(8, t.fontPointSize);

  ExpectControls(t, kRows, kFixed);
}

TEST(MarkDlgTemplate, ResourcesHoldTheTemplateAndFourDistinctMoveIcons) {
  // The lookups below name no resource set, so the scope has to be open before the first and live
  // past the last.
  CResourceScope scope(TavrelResources());
  // Compares addresses: an equal copy of the template registered under 17001 would fail.
  EXPECT_EQ(&CMarkDlg::kTemplate, FindDialogTemplate(17001));

  // These are icon ids; the same numbers also occur as control ids in kRows, where they mean other
  // things. Each icon's rows are joined into one string and put into a set, so two equal pictures
  // would leave 3 entries against 4 ids.
  ExpectDistinctIcons({17006u, 17007u, 17008u, 17009u});
}
