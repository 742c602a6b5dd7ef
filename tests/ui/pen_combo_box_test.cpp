// Pen entries painted into the headless raster: the swatch of the pen's colour, the number
// beside it, the focus colours, and nothing for entries that have no pen.

#include <gtest/gtest.h>

#include "seam/host_doc.h"
#include "toolkit/defs.h"
#include "toolkit/headless/raster.h"
#include "toolkit/owner_draw.h"
#include "toolkit/sys_color.h"
#include "ui/pen_combo_box.h"

namespace {
// Background for every raster here; a pixel that still holds this value after a paint was not
// written by DrawItem.
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kPenColor = RGB(200, 30, 40);

// Each test goes through Paint, which hands DrawItem a hand-filled item and returns the raster
// with its pixels and recorded texts.
class PenComboTest : public testing::Test {
protected:
  void SetUp() override {
    // The pen belongs to the shared data manager, not to the fixture, so its colour is saved
    // before being overwritten and TearDown puts it back for whatever runs next.
    m_pPen = gf_GetDataMgr()->GetPenBox()->GetPen(3);
    m_crSaved = m_pPen->m_color;
    m_pPen->m_color = kPenColor;
  }
  void TearDown() override { m_pPen->m_color = m_crSaved; }

  // Paints entry itemID into a fresh 100 x 30 raster at rect (5, 4, 85, 4 + height).
  const Raster& Paint(int itemID, unsigned action = ODA_DRAWENTIRE, unsigned state = 0, int height = 16,
                      unsigned type = ODT_COMBOBOX) {
    // The one raster is reused and returned by reference, so a second Paint changes what an
    // earlier result shows; check each result before painting again.
    m_raster.Reset(100, 30, kUntouched);
    tk::headless::CRasterDC dc(m_raster);
    DrawItemStruct item;
    item.CtlType = type;
    item.CtlID = 17068;
    item.itemID = itemID;
    item.itemAction = action;
    item.itemState = state;
    item.pDC = &dc;
    // Right and bottom are exclusive: at height 16 the last pixel inside is (84, 19).
    item.rcItem = CRect(5, 4, 85, 4 + height);
    m_combo.DrawItem(&item);
    return m_raster;
  }

  CPenComboBox m_combo;
  CMarkPen* m_pPen = nullptr;
  COLORREF m_crSaved = 0;
  Raster m_raster;
};

TEST_F(PenComboTest, EntryIsASwatchOfThePenThenItsNumber) {
  const COLORREF window = tk::GetSysColor(COLOR_WINDOW);
  const Raster& r = Paint(3);
  // Height 16: swatch width 14, from (7, 6) to (21, 18), outlined with the black pen.
  EXPECT_EQ(window, r.At(5, 4));
  EXPECT_EQ(window, r.At(6, 5));
  EXPECT_EQ(0x000000u, r.At(7, 6));
  EXPECT_EQ(0x000000u, r.At(20, 17));
  // The outline is one pixel wide, so the fill runs from (8, 7) to (19, 16), one pixel inside the
  // corners checked above.
  EXPECT_EQ(kPenColor, r.At(8, 7));
  EXPECT_EQ(kPenColor, r.At(19, 16));
  EXPECT_EQ(window, r.At(21, 10));
  EXPECT_EQ(window, r.At(84, 19));
  EXPECT_EQ(kUntouched, r.At(85, 10));
  // Fatal on failure, so that texts[0] is not read from an empty list.
  ASSERT_EQ(1u, r.texts.size());
  EXPECT_EQ(u"3", r.texts[0].text);
  EXPECT_EQ(CRect(25, 4, 85, 20), r.texts[0].rect);  // left + w + 6
  EXPECT_EQ(DT_SINGLELINE | DT_VCENTER, r.texts[0].format & (DT_SINGLELINE | DT_VCENTER));
  EXPECT_EQ(tk::GetSysColor(COLOR_WINDOWTEXT), r.texts[0].color);
}

TEST_F(PenComboTest, FocusChangeHighlightsTheTextAreaWithTheComplementaryText) {
  const COLORREF highlight = tk::GetSysColor(COLOR_HIGHLIGHT);
  const Raster& r = Paint(3, ODA_FOCUS, ODS_FOCUS | ODS_SELECTED);
  EXPECT_EQ(tk::GetSysColor(COLOR_WINDOW), r.At(22, 10));  // between swatch and text area
  // The highlight starts at left + w + 4 = 5 + 14 + 4 = 23, two pixels before the text's left edge
  // at 25.
  EXPECT_EQ(highlight, r.At(23, 4));
  EXPECT_EQ(highlight, r.At(84, 19));
  EXPECT_EQ(kPenColor, r.At(10, 10));
  ASSERT_EQ(1u, r.texts.size());
  // The XOR flips all 24 colour bits, so a highlight of 0x800000 would give 0x7FFFFF.
  EXPECT_EQ(highlight ^ 0xFFFFFF, r.texts[0].color);

  // The current entry of the open list is highlighted too; the face and an entry that is
  // not the current one are plain.
  const Raster& current = Paint(3, ODA_DRAWENTIRE, ODS_SELECTED);
  EXPECT_EQ(highlight, current.At(23, 4));
  EXPECT_EQ(highlight ^ 0xFFFFFF, current.texts[0].color);
  for (unsigned state : {ODS_FOCUS | ODS_SELECTED | ODS_COMBOBOXEDIT, ODS_FOCUS}) {
    const Raster& plain = Paint(3, ODA_DRAWENTIRE, state);
    EXPECT_EQ(tk::GetSysColor(COLOR_WINDOW), plain.At(23, 4)) << state;
    EXPECT_EQ(tk::GetSysColor(COLOR_WINDOWTEXT), plain.texts[0].color) << state;
  }
}

TEST_F(PenComboTest, DisabledEntryGreysItsNumberAndKeepsThePensColour) {
  const COLORREF inactive = tk::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
  const Raster& r = Paint(3, ODA_DRAWENTIRE, ODS_DISABLED);
  EXPECT_EQ(kPenColor, r.At(10, 10));
  ASSERT_EQ(1u, r.texts.size());
  EXPECT_EQ(inactive, r.texts[0].color);
}

TEST_F(PenComboTest, SwatchWidthFollowsTheEntryHeight) {
  struct Case {
    int height;
    int textLeft;  // left + w + 6
  };
  // Subtracting left 5 and the gap 6 gives widths 14, 0 and 1: height - 2 for the first two, but 1
  // rather than -1 at height 1.
  for (Case c : {Case{16, 25}, Case{2, 11}, Case{1, 12}}) {
    // Entry 255 is the highest one painted; 256 is refused in the next test.
    const Raster& r = Paint(255, ODA_DRAWENTIRE, 0, c.height);
    ASSERT_EQ(1u, r.texts.size()) << c.height;
    EXPECT_EQ(c.textLeft, r.texts[0].rect.left) << c.height;
    EXPECT_EQ(u"255", r.texts[0].text);
  }
}

TEST_F(PenComboTest, EntriesWithoutAPenAreNotPainted) {
  struct Case {
    const char* what;
    int itemID;
    unsigned type;
  };
  // The list box case uses entry 3, which does have a pen, so only the control type can stop the
  // painting.
  for (Case c : {Case{"empty face", -1, ODT_COMBOBOX}, Case{"pen 256", 256, ODT_COMBOBOX},
                 Case{"pen 300", 300, ODT_COMBOBOX}, Case{"not a combo box", 3, ODT_LISTBOX}}) {
    const Raster& r = Paint(c.itemID, ODA_DRAWENTIRE, 0, 16, c.type);
    // This corner would take the window colour and (10, 10) the swatch's, so together they catch
    // either part being painted.
    EXPECT_EQ(kUntouched, r.At(5, 4)) << c.what;
    EXPECT_EQ(kUntouched, r.At(10, 10)) << c.what;
    EXPECT_TRUE(r.texts.empty()) << c.what;
  }
}

}  // namespace
