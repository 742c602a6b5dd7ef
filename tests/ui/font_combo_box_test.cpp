// The font list and its preview: where the preview goes when the list opens, which font it
// shows as the pointer moves over the list, and that the list's parent still hears of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seam/host_font.h"
#include "toolkit/ddx.h"
#include "toolkit/dialog_template.h"
#include "toolkit/headless/window.h"
#include "toolkit/text_fit.h"
#include "toolkit/user_input.h"
#include "toolkit/wnd_class.h"
#include "ui/font_combo_box.h"
#include "ui/text_preview_wnd.h"

namespace {
constexpr int kComboId = 100;

// A pop-up that holds the combo and records the notifications it is told.
class ParentWnd : public CWnd {
public:
  std::vector<int> codes;

protected:
  bool OnCommand(int id, int code) override {
    if (id == kComboId) codes.push_back(code);
    return true;
  }
};

class FontComboTest : public testing::Test {
protected:
  void SetUp() override {
    tk::RegisterWndClass(u"FontComboTestParent", 0, COLOR_WINDOW);
    ASSERT_TRUE(m_parent.CreateEx(0, u"FontComboTestParent", u"", WS_POPUP, CRect(0, 0, 800, 400), nullptr));
    const ControlTemplate ct{kComboId, CtlKind::DropList, 0, nullptr, {0, 0, 72, 151}};
    tk::headless::AddControl(*m_parent.m_hWnd, ct);
    CDataExchange dx(&m_parent, false);
    DDX_Control(&dx, kComboId, m_combo);
    ASSERT_NE(nullptr, m_combo.m_hWnd);
    ASSERT_TRUE(m_preview.Create());

    // Fonts registered in reverse, so that an entry's font id is not its index.
    gf_GetFontMgr()->Clear();
    for (int i = 9; i >= 0; --i) {
      FontRecord record;
      record.m_strName = u"F" + std::u16string(1, char16_t(u'0' + i));
      record.m_nAttrib = FONT_ATTRIB_TRUETYPE;
      gf_GetFontMgr()->AddFont(record);
    }
    for (int i = 0; i < 10; ++i) m_combo.AddString(u"F" + std::u16string(1, char16_t(u'0' + i)));
    m_combo.SetItemHeight(0, 16);
  }
  void TearDown() override {
    if (m_combo.GetDroppedState()) m_combo.ShowDropDown(false);
    m_preview.DestroyWindow();
    m_parent.DestroyWindow();
    gf_GetFontMgr()->Clear();
  }
  static int FontOf(int entry) { return 9 - entry; }

  CRect PreviewRect() const {
    CRect r;
    m_preview.GetWindowRect(&r);
    return r;
  }

  ParentWnd m_parent;
  CFontComboBox m_combo;
  CTextPreviewWnd m_preview;
};

TEST_F(FontComboTest, PreviewGoesRightOfAFaceAtOrBeforeX200ElseLeftOfIt) {
  struct Case {
    int left;
    CRect expected;
  };
  m_combo.SetPreviewWnd(&m_preview);
  EXPECT_EQ(&m_preview, m_combo.GetPreviewWnd());
  for (Case c : {Case{200, CRect(300, 50, 500, 90)}, Case{201, CRect(1, 50, 201, 90)},
                 Case{0, CRect(100, 50, 300, 90)}}) {
    m_combo.MoveWindow(c.left, 30, 100, 20);
    m_combo.ShowDropDown(true);
    EXPECT_TRUE(m_preview.IsWindowVisible()) << c.left;
    EXPECT_EQ(c.expected, PreviewRect()) << c.left;
    EXPECT_EQ(&m_combo, CFontComboBox::OpenCombo());
    m_combo.ShowDropDown(false);
    EXPECT_FALSE(m_preview.IsWindowVisible()) << c.left;
    EXPECT_EQ(nullptr, CFontComboBox::OpenCombo());
  }
  // The parent heard both the opening and the closing each time.
  EXPECT_EQ((std::vector<int>{CBN_DROPDOWN, CBN_CLOSEUP, CBN_DROPDOWN, CBN_CLOSEUP, CBN_DROPDOWN, CBN_CLOSEUP}),
            m_parent.codes);
}

TEST_F(FontComboTest, AVisiblePreviewIsNeitherMovedNorShownAgain) {
  m_combo.SetPreviewWnd(&m_preview);
  m_preview.MoveWindow(5, 6, 50, 20);
  m_preview.ShowWindow(SW_SHOWNOACTIVATE);
  m_combo.MoveWindow(300, 30, 100, 20);
  m_combo.ShowDropDown(true);
  EXPECT_EQ(CRect(5, 6, 55, 26), PreviewRect());
  m_combo.ShowDropDown(false);
  EXPECT_FALSE(m_preview.IsWindowVisible());  // the list hid what it found shown
}

TEST_F(FontComboTest, PointerOverTheListPicksTheFontOfTheEntryUnderIt) {
  m_combo.SetPreviewWnd(&m_preview);
  m_combo.ShowDropDown(true);
  ASSERT_NE(CB_ERR, m_combo.SetTopIndex(5));
  ASSERT_EQ(5, m_combo.GetTopIndex());
  struct Case {
    CPoint pt;
    int fontId;  // what the preview shows afterwards
  };
  m_preview.m_nFontId = 77;
  for (Case c : {Case{{3, 40}, FontOf(7)},    // 5 + 40 / 16
                 Case{{3, 0}, FontOf(5)},
                 Case{{3, 79}, FontOf(9)},    // the last entry
                 Case{{3, 80}, FontOf(9)},    // entry 10 does not exist: nothing changes
                 Case{{3, -1}, FontOf(9)},    // y as unsigned 16 bits lies below the list
                 Case{{-1, 16}, FontOf(9)}})  // and so does x
  {
    m_combo.OnListMouseMove(c.pt);
    EXPECT_EQ(c.fontId, m_preview.m_nFontId) << c.pt.x << "," << c.pt.y;
  }
  // A script's hover line puts the pointer over an entry in sight, and over no other.
  m_parent.ShowWindow(SW_SHOWNOACTIVATE);
  EXPECT_EQ("", tk::user::HoverEntry(m_parent, kComboId, 6));
  EXPECT_EQ(FontOf(6), m_preview.m_nFontId);
  EXPECT_EQ("line 4 of 100 is scrolled out of sight", tk::user::HoverEntry(m_parent, kComboId, 4));
  EXPECT_EQ("list 100 has no line 10 (it has 10)", tk::user::HoverEntry(m_parent, kComboId, 10));
  EXPECT_EQ(FontOf(6), m_preview.m_nFontId);
  m_combo.ShowDropDown(false);
  EXPECT_EQ("the list of 100 is not open", tk::user::HoverEntry(m_parent, kComboId, 6));
  // The watch ended with the list.
  m_combo.OnListMouseMove(CPoint(3, 16));
  EXPECT_EQ(FontOf(6), m_preview.m_nFontId);
}

// A name longer than the combo is wide is cut in its open list until the list is made as
// wide as the name needs.
TEST_F(FontComboTest, AListWideEnoughForItsLongestNameCutsNone) {
  m_parent.ShowWindow(SW_SHOWNOACTIVATE);
  m_combo.AddString(u"DejaVu Sans Mono Condensed Bold Oblique");
  m_combo.ShowDropDown(true);
  EXPECT_NE(tk::TextsThatDoNotFit(m_parent).find("DejaVu Sans Mono Condensed Bold Oblique"), std::string::npos);
  const int width = tk::DroppedWidthToFit(m_combo);
  EXPECT_GT(width, m_combo.GetDroppedWidth());
  m_combo.SetDroppedWidth(unsigned(width));
  EXPECT_EQ(m_combo.GetDroppedWidth(), width);
  EXPECT_EQ(tk::TextsThatDoNotFit(m_parent), "");
  // A list is never narrower than its combo.
  CRect face;
  m_combo.GetWindowRect(&face);
  m_combo.SetDroppedWidth(1);
  EXPECT_EQ(m_combo.GetDroppedWidth(), face.Width());
}

TEST_F(FontComboTest, WithoutAPreviewNothingIsShownOrChanged) {
  m_combo.MoveWindow(300, 30, 100, 20);
  m_combo.ShowDropDown(true);
  m_preview.m_nFontId = 3;
  m_combo.OnListMouseMove(CPoint(3, 40));
  EXPECT_EQ(3, m_preview.m_nFontId);
  EXPECT_FALSE(m_preview.IsWindowVisible());
  m_combo.ShowDropDown(false);
  EXPECT_EQ((std::vector<int>{CBN_DROPDOWN, CBN_CLOSEUP}), m_parent.codes);
}

}  // namespace
