// Template 17006 and the editor's icons, held against the editor's control table and
// against what each picture must show.

#include <vector>

#include "tests/ui/template_check.h"
#include "ui/cond_edit_dlg.h"
#include "ui/resources.h"

namespace {
using namespace ctl;

// The alignment buttons are check boxes by kind, drawn as push buttons with a picture. Being check
// boxes, they do not release each other as radio buttons would; the rows of 1172, 1187 and 1189
// share this set.
constexpr uint32_t kAlign = Auto | PushLike | Icon;
// Both pen lists, 17068 and 1145, are drawn by their owner and hold no strings, so a pen is known
// by its entry and not by a text.
constexpr uint32_t kPens = OwnerDrawFixed | NoStrings;

// The labels "X" and "Y" (IDC_STATIC) are checked for their column only.
const TemplateRow kRows[] = {
    {17095, CtlKind::GroupBox, 0, u"Type", 7, 7, 80, 91},
    {17049, CtlKind::RadioButton, Auto, u"Line", 20, 24, 60, 10},
    {17096, CtlKind::RadioButton, Auto, u"Text", 20, 40, 60, 10},
    {17097, CtlKind::RadioButton, Auto, u"Vector file", 20, 56, 60, 10},
    {17111, CtlKind::GroupBox, 0, u"Text", 98, 8, 142, 119},
    {17071, CtlKind::Static, 0, u"Font Name", 108, 21, 48, 12},
    {17069, CtlKind::DropList, 0, nullptr, 158, 18, 72, 151},
    {17043, CtlKind::Static, 0, u"Text Height", 108, 38, 48, 8},
    {17039, CtlKind::Edit, 0, nullptr, 158, 35, 40, 14},
    {17044, CtlKind::Static, 0, u"Text Width", 108, 55, 48, 8},
    {17040, CtlKind::Edit, 0, nullptr, 158, 52, 40, 14},
    {17065, CtlKind::Static, 0, u"Text Space", 108, 72, 48, 8},
    {17041, CtlKind::Edit, 0, nullptr, 158, 69, 40, 14},
    {1341, CtlKind::Static, 0, u"Char Angle", 108, 87, 45, 8},
    {1076, CtlKind::Edit, 0, nullptr, 159, 86, 32, 12},
    {1258, CtlKind::Static, 0, u"deg", 194, 87, 33, 9},
    {1437, CtlKind::PushButton, Icon, nullptr, 201, 42, 16, 16},
    {1172, CtlKind::CheckBox, kAlign, nullptr, 107, 105, 17, 17},
    {1187, CtlKind::CheckBox, kAlign, nullptr, 125, 105, 17, 17},
    {1189, CtlKind::CheckBox, kAlign, u"12", 143, 105, 17, 17},
    {17116, CtlKind::GroupBox, 0, u"Hatch", 243, 8, 131, 137},
    {17106, CtlKind::CheckBox, Auto, u"Enable Hatch", 255, 23, 89, 10},
    {1160, CtlKind::CheckBox, Auto, u"Enable Contour", 255, 36, 78, 10},
    {1162, CtlKind::CheckBox, Auto, u"All calc", 255, 48, 78, 10},
    {1163, CtlKind::CheckBox, Auto, u"Follow edge once", 255, 61, 78, 10},
    {1159, CtlKind::PushButton, Icon, nullptr, 339, 39, 25, 25},
    {1248, CtlKind::Static, 0, u"Pen No.", 253, 82, 57, 8},
    {1145, CtlKind::DropList, kPens, nullptr, 314, 78, 51, 136},
    {1249, CtlKind::Static, 0, u"Line Distance", 253, 98, 57, 8},
    {1102, CtlKind::Edit, 0, nullptr, 314, 95, 40, 14},
    {1250, CtlKind::Static, 0, u"Edge Offset", 253, 115, 57, 8},
    {1093, CtlKind::Edit, 0, nullptr, 314, 111, 40, 14},
    {17117, CtlKind::Static, 0, u"Angle", 254, 130, 57, 8},
    {17107, CtlKind::Edit, 0, nullptr, 314, 127, 40, 14},
    {17099, CtlKind::Static, 0, u"Pen No.", 15, 140, 73, 8},
    {17068, CtlKind::DropList, kPens, nullptr, 91, 136, 53, 153},
    {17118, CtlKind::Static, 0, u"Longitude", 15, 157, 73, 8},
    {17032, CtlKind::Edit, 0, nullptr, 91, 153, 40, 14},
    {17119, CtlKind::Static, 0, u"latitude", 15, 174, 73, 8},
    {17033, CtlKind::Edit, 0, nullptr, 91, 170, 40, 14},
    {17114, CtlKind::Static, 0, u"Start Point", 162, 161, 45, 8},
    {IDC_STATIC, CtlKind::Static, 0, u"X", 152, -1, -1, -1},
    {17035, CtlKind::Edit, 0, nullptr, 164, 173, 40, 14},
    {IDC_STATIC, CtlKind::Static, 0, u"Y", 152, -1, -1, -1},
    {17036, CtlKind::Edit, 0, nullptr, 164, 190, 40, 14},
    {17115, CtlKind::Static, 0, u"End Point", 221, 160, 37, 8},
    {IDC_STATIC, CtlKind::Static, 0, u"X", 213, -1, -1, -1},
    {17037, CtlKind::Edit, 0, nullptr, 221, 173, 40, 14},
    {IDC_STATIC, CtlKind::Static, 0, u"Y", 213, -1, -1, -1},
    {17038, CtlKind::Edit, 0, nullptr, 221, 189, 40, 14},
    {17124, CtlKind::Static, 0, u"line width", 15, 192, 73, 8},
    {17070, CtlKind::Edit, 0, nullptr, 91, 188, 40, 14},
    {17112, CtlKind::Static, 0, u"Text", 15, 211, 73, 8},
    {17103, CtlKind::Edit, MultiLine | WantReturn, nullptr, 91, 207, 216, 42},
    {17113, CtlKind::Static, 0, u"Vector file", 15, 260, 73, 8},
    {17104, CtlKind::Edit, 0, nullptr, 91, 257, 216, 14},
    {17105, CtlKind::PushButton, 0, u">>", 312, 257, 21, 14},
    {1, CtlKind::PushButton, Default, u"OK", 110, 293, 50, 14},
    {2, CtlKind::PushButton, 0, u"Cancel", 197, 292, 50, 14},
};

// The styles the table fixes; the sideways scrolling of the one-line edits is the
// template's own.
constexpr uint32_t kFixed = Hidden | Disabled | ReadOnly | Notify | Default | Icon | Auto | ThreeState | PushLike |
                            OwnerDrawFixed | NoStrings | MultiLine | WantReturn;

// Each line of ink (a run of inked rows) as the first and last inked column of its top row.
std::vector<std::pair<int, int>> InkedLines(const IconResource& icon) {
  std::vector<std::pair<int, int>> lines;
  // Starts as false so that ink on row 0 already opens a line.
  bool bPrevInked = false;
  for (int y = 0; y < tk::kIconSize; ++y) {
    // -1 stands for no ink in this row, because column 0 is a valid first column.
    int first = -1, last = -1;
    for (int x = 0; x < tk::kIconSize; ++x) {
      COLORREF c;
      // Only the answer counts, as it tells ink from background; the colour in c is not looked at.
      if (tk::IconPixel(icon, x, y, &c)) {
        if (first < 0) first = x;
        last = x;
      }
    }
    // A line is recorded on the step from a blank row to an inked one, so a thick line counts
    // once. With ink on rows 3, 4 and 7, the result has two entries, taken from rows 3 and 7. Two
    // lines without a blank row between them would count as one.
    if (first >= 0 && !bPrevInked) lines.emplace_back(first, last);
    bPrevInked = first >= 0;
  }
  return lines;
}
}  // namespace

// These are the texts as the template stores them. The running dialog shows others: its title is
// not "Dialog", and 1160 reads "Mark Contour" where the row here has "Enable Contour". A change of
// the shown wording therefore belongs to the dialog's set-up and leaves this table alone.
TEST(CondEditTemplate, MatchesTheControlTable) {
  const DialogTemplate& t = CCondEditDlg::kTemplate;
  EXPECT_EQ(17006u, t.id);
  EXPECT_EQ(391, t.cx);
  EXPECT_EQ(315, t.cy);
  EXPECT_EQ(u"Dialog", TemplateText(t.caption));
  EXPECT_EQ(u"MS Sans Serif", TemplateText(t.fontFace));
  EXPECT_EQ(8, t.fontPointSize);

  ExpectControls(t, kRows, kFixed);
  // AutoHScroll is not among the bits of kFixed, so the table says nothing about it. The
  // multi-line text box is the one edit for which it matters here, hence the check of its own.
  for (const ControlTemplate& c : t.controls) {
    if (c.id == 17103) {
      EXPECT_TRUE(c.styles & AutoHScroll);  // scrolls sideways
    }
  }
}

TEST(CondEditTemplate, ResourcesHoldTheTemplateAndNineDistinctIcons) {
  CResourceScope scope(TavrelResources());
  // Compares addresses: the lookup by number has to give the very template that the dialog class
  // holds, not an equal copy.
  EXPECT_EQ(&CCondEditDlg::kTemplate, FindDialogTemplate(17006));
  // Four of these are the pictures of the hatch kinds 0 to 3 (183, 184, 182, 346) and two are the
  // padlock closed and open (185, 186). The dialog tests tell states apart by these numbers, which
  // means little unless the pictures differ too.
  ExpectDistinctIcons({254u, 253u, 255u, 185u, 186u, 183u, 184u, 182u, 346u});
}

// Seven lines, alternately long and short, sharing their left edge, their right edge or
// their middle.
TEST(CondEditTemplate, AlignmentIconsShowSevenLinesFlushAsTheyAlign) {
  // The order matters: the index is also the index into the anchors below and follows the stored
  // alignment values, 0 for left, 1 for centre and 2 for right.
  const IconResource* icons[] = {&CCondEditDlg::kIconAlignLeft, &CCondEditDlg::kIconAlignCenter,
                                 &CCondEditDlg::kIconAlignRight};
  for (int align = 0; align < 3; ++align) {
    const std::vector<std::pair<int, int>> lines = InkedLines(*icons[align]);
    // Must stop the test on failure, because lines[0] is read below and an icon without ink would
    // have no such entry.
    ASSERT_EQ(7u, lines.size()) << align;
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto [first, last] = lines[i];
      const auto [first0, last0] = lines[0];
      // The line's anchor: its left edge, twice its middle, or its right edge.
      const int anchors[3] = {first, first + last, last};
      const int anchors0[3] = {first0, first0 + last0, last0};
      EXPECT_EQ(anchors0[align], anchors[align]) << align << " line " << i;
      const int len = last - first, len0 = last0 - first0;
      EXPECT_EQ(i % 2 == 1, len < len0) << align << " line " << i;
      EXPECT_EQ(i % 2 == 0, len == len0) << align << " line " << i;
    }
  }
}
