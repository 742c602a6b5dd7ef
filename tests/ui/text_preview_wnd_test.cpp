// The font preview drawn into the headless raster: nothing for an unknown font, the framed
// box, TrueType described from the client size, stroke and dot fonts from their Vxt files,
// and font files that lie about themselves.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "host/sim_host.h"
#include "seam/host_font.h"
#include "tests/fixtures/work_folder.h"
#include "tests/ui/vxt_test_file.h"
#include "toolkit/defs.h"
#include "toolkit/headless/raster.h"
#include "toolkit/sys_color.h"
#include "toolkit/wnd_class.h"
#include "ui/text_preview_wnd.h"

namespace {
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

class TextPreviewTest : public WorkFolderTest {
protected:
  void SetUp() override {
    WorkFolderTest::SetUp();
    UseAsWorkPath();
    gf_GetFontMgr()->Clear();
    ASSERT_TRUE(m_wnd.Create());
    // A client area of 198 x 38, whatever frame the backend gives the window.
    m_wnd.MoveWindow(0, 0, 200, 40, false);
    CRect client;
    m_wnd.GetClientRect(&client);
    m_wnd.MoveWindow(0, 0, 200 + 198 - client.Width(), 40 + 38 - client.Height(), false);
  }
  void TearDown() override {
    m_wnd.DestroyWindow();
    gf_GetFontMgr()->Clear();
    WorkFolderTest::TearDown();
  }

  int AddFont(const std::u16string& name, uint32_t attrib, const std::u16string& file = u"", uint8_t charSet = 0) {
    FontRecord record;
    record.m_strName = name;
    record.m_nAttrib = attrib;
    record.m_strFile = file;
    record.m_nCharSet = charSet;
    return gf_GetFontMgr()->AddFont(record);
  }
  int AddVxt(const VxtTestFont& font, uint32_t attrib = FONT_ATTRIB_STROKE) {
    const std::filesystem::path path = m_dir / ("font" + std::to_string(m_nFiles++) + ".vxt");
    WriteBytes(path, font.Bytes());
    return AddFont(u"Vxt", attrib, path.u16string());
  }
  // Draws fontId's sample into a fresh 198 x 38 raster.
  const Raster& Draw(int fontId, const std::u16string& sample = u"\u5B57\u4F53AaBbCc") {
    m_raster.Reset(198, 38, kUntouched);
    tk::headless::CRasterDC dc(m_raster);
    m_wnd.DrawSample(fontId, sample, &dc);
    return m_raster;
  }
  // The five pixels of a dot centred on (x, y) are all ink.
  bool DotAt(int x, int y) const {
    return m_raster.At(x, y) == kBlack && m_raster.At(x - 1, y) == kBlack && m_raster.At(x + 1, y) == kBlack &&
           m_raster.At(x, y - 1) == kBlack && m_raster.At(x, y + 1) == kBlack;
  }
  // No ink anywhere inside the box.
  bool Blank() const {
    for (int y = 2; y < 36; ++y)
      for (int x = 2; x < 196; ++x)
        if (m_raster.At(x, y) != kWhite) return false;
    return true;
  }

  static VxtTestStroke Dot(float x, float y) { return VxtTestStroke{1, {{x, y}}, {}}; }

  CTextPreviewWnd m_wnd;
  Raster m_raster;
  int m_nFiles = 0;
};

TEST_F(TextPreviewTest, WindowClassIsRegisteredWithTooltipBackground) {
  EXPECT_TRUE(tk::IsWndClassRegistered(u"TextPreviewWnd"));
  EXPECT_TRUE(CTextPreviewWnd::IsClassAvailable());
  CTextPreviewWnd second;  // a second construction registers nothing again
  EXPECT_TRUE(CTextPreviewWnd::IsClassAvailable());
  EXPECT_FALSE(m_wnd.IsWindowVisible());

  // A negative id paints nothing over the class background: no frame.
  m_wnd.m_nFontId = -1;
  m_wnd.ShowWindow(SW_SHOWNOACTIVATE);
  const Raster shot = tk::headless::Snapshot(m_wnd);
  EXPECT_EQ(tk::GetSysColor(COLOR_INFOBK), shot.At(0, 0));
  EXPECT_EQ(tk::GetSysColor(COLOR_INFOBK), shot.At(100, 20));
}

TEST_F(TextPreviewTest, UnknownOrNegativeFontDrawsNothing) {
  AddFont(u"Arial", FONT_ATTRIB_TRUETYPE);
  for (int id : {-1, -7, 1, 99}) {
    const Raster& r = Draw(id);
    EXPECT_EQ(kUntouched, r.At(0, 0)) << id;
    EXPECT_EQ(kUntouched, r.At(100, 20)) << id;
    EXPECT_TRUE(r.texts.empty()) << id;
  }
}

TEST_F(TextPreviewTest, BarcodeAndUnreadableFontsGiveTheFramedBoxOnly) {
  VxtTestFont badMagic;
  badMagic.glyphs[u'A'] = {Dot(0, 0)};
  std::string bytes = badMagic.Bytes();
  bytes[0] = 'X';
  WriteBytes(m_dir / "bad.vxt", bytes);
  VxtTestFont nothing;  // highest code 0
  nothing.glyphs[0] = {Dot(0, 0)};

  const int ids[] = {
      AddFont(u"Code39", FONT_ATTRIB_BARCODE),
      AddFont(u"Missing", FONT_ATTRIB_STROKE, (m_dir / "none.vxt").u16string()),
      AddFont(u"Bad", FONT_ATTRIB_DOT, (m_dir / "bad.vxt").u16string()),
      AddVxt(nothing),
  };
  for (int id : ids) {
    const Raster& r = Draw(id, u"A");
    EXPECT_EQ(kBlack, r.At(0, 0)) << id;
    EXPECT_EQ(kBlack, r.At(197, 37)) << id;
    EXPECT_EQ(kBlack, r.At(100, 0)) << id;
    EXPECT_EQ(kWhite, r.At(1, 1)) << id;
    EXPECT_TRUE(Blank()) << id;
    EXPECT_TRUE(r.texts.empty()) << id;
  }
}

TEST_F(TextPreviewTest, TrueTypeIsDescribedFromTheClientHeight) {
  const std::u16string longName(40, u'F');
  const int plain = AddFont(u"Courier New", FONT_ATTRIB_TRUETYPE, u"", 0x80);
  const int mixed = AddFont(longName, FONT_ATTRIB_TRUETYPE | FONT_ATTRIB_STROKE, u"", 1);

  const Raster& r = Draw(plain, u"Ab\ncd");
  ASSERT_EQ(1u, r.texts.size());
  const TextRecord& t = r.texts[0];
  EXPECT_EQ(u"Ab\ncd", t.text);
  EXPECT_EQ(34, t.font.nHeight);
  EXPECT_EQ(17, t.font.nWidth);
  EXPECT_EQ(0, t.font.nEscapement);
  EXPECT_EQ(0, t.font.nWeight);
  EXPECT_FALSE(t.font.bItalic || t.font.bUnderline || t.font.bStrikeOut);
  EXPECT_EQ(0x80, t.font.nCharSet);
  EXPECT_EQ(PROOF_QUALITY, t.font.nQuality);
  EXPECT_EQ(0x30, t.font.nPitchAndFamily);
  EXPECT_EQ(u"Courier New", t.font.strFaceName);
  EXPECT_EQ(CRect(2, 2, 196, 36), t.rect);
  EXPECT_EQ(0u, t.format & (DT_SINGLELINE | DT_WORDBREAK));
  EXPECT_EQ(kBlack, t.color);
  EXPECT_EQ(kBlack, r.At(0, 0));

  // 0x02 wins over the stroke bit; a long face name keeps 31 characters.
  const Raster& r2 = Draw(mixed);
  ASSERT_EQ(1u, r2.texts.size());
  EXPECT_EQ(longName.substr(0, 31), r2.texts[0].font.strFaceName);
  EXPECT_EQ(1, r2.texts[0].font.nCharSet);
}

TEST_F(TextPreviewTest, DefaultSampleAdvancesByCharacterWidthAndStopsAtTheRightEdge) {
  // Design height 30 over H = 30: one design unit is one pixel; double-byte 40, single 20.
  VxtTestFont font;
  for (char16_t c : std::u16string(u"\u5B57\u4F53AaBbCc")) font.glyphs[c] = {Dot(0, 0)};
  const int id = AddVxt(font);
  Draw(id);
  // x0 runs 10, 50, 90, then 110 .. 170; at 190 the width 190 is reached and 'c' is not drawn.
  for (int x : {10, 50, 90, 110, 130, 150, 170}) EXPECT_TRUE(DotAt(x, 30)) << x;
  EXPECT_EQ(kWhite, m_raster.At(190, 30));
  EXPECT_EQ(kWhite, m_raster.At(30, 30));
  EXPECT_EQ(kWhite, m_raster.At(10, 28));  // exactly five pixels
  EXPECT_EQ(kWhite, m_raster.At(11, 31));
}

TEST_F(TextPreviewTest, StrokeKindsAndScale) {
  VxtTestFont font;
  font.fDesignHeight = 60.0f;  // s = 0.5
  font.glyphs[u'A'] = {VxtTestStroke{2, {{0, 40}, {20, 40}}, {}}};                // a line at row 14
  font.glyphs[u'B'] = {VxtTestStroke{3, {{0, 20}, {0, 0}}, {}}};                  // a line down column x0
  font.glyphs[u'C'] = {VxtTestStroke{7, {{0, 0}, {20, 40}}, {}}, Dot(20, 20)};    // not drawn, then a dot
  const int dot = AddVxt(font, FONT_ATTRIB_DOT);
  Draw(dot, u"ABC");
  // 'A' at x0 10: pixels 10..19 of row 34 - 20 - 4 = 10; the end point is not drawn.
  for (int x = 10; x < 20; ++x) EXPECT_EQ(kBlack, m_raster.At(x, 10)) << x;
  EXPECT_EQ(kWhite, m_raster.At(20, 10));
  // 'B' at x0 20 (advance 20 x 0.5): column 20 from row 20 down to row 29.
  for (int y = 20; y < 30; ++y) EXPECT_EQ(kBlack, m_raster.At(20, y)) << y;
  // 'C' at x0 30: the kind-7 stroke draws nothing, the dot lands at (30 + 10, 30 - 10).
  EXPECT_TRUE(DotAt(40, 20));
  EXPECT_EQ(kWhite, m_raster.At(35, 25));
}

TEST_F(TextPreviewTest, HighestCodeIsDrawnAndTheOneAboveOnlyAdvances) {
  VxtTestFont font;
  font.glyphs[u'B'] = {Dot(0, 0)};  // 'B' is the highest code
  const int id = AddVxt(font);
  Draw(id, u"BCB");
  EXPECT_TRUE(DotAt(10, 30));
  EXPECT_EQ(kWhite, m_raster.At(30, 30));
  EXPECT_TRUE(DotAt(50, 30));
}

TEST_F(TextPreviewTest, OneDotAtTheOriginSitsAtColumnX0AndTheBottomRow) {
  VxtTestFont font;
  font.glyphs[u'A'] = {Dot(0, 0)};
  const int id = AddVxt(font);
  COLORREF after;
  {
    m_raster.Reset(198, 38, kUntouched);
    tk::headless::CRasterDC dc(m_raster);
    dc.SetTextColor(RGB(9, 8, 7));
    m_wnd.DrawSample(id, u"A", &dc);
    after = dc.GetTextColor();
    // What was selected is back, and the clip no longer holds the shrunk box.
    dc.SetPixel(0, 0, RGB(5, 5, 5));
  }
  EXPECT_EQ(RGB(9, 8, 7), after);
  EXPECT_EQ(RGB(5, 5, 5), m_raster.At(0, 0));
  EXPECT_TRUE(DotAt(10, 30));  // column trunc(x0), row r.bottom - r.top = 34 - 4
}

// Font files whose counts and offsets do not hold: what is there is drawn, nothing outside
// the file or the point buffer is read, and drawing always ends.
TEST_F(TextPreviewTest, FilesThatLieAboutThemselves) {
  struct Case {
    const char* what;
    VxtTestFont font;
    std::u16string sample;
    std::vector<CPoint> dots;   // drawn
    std::vector<CPoint> blank;  // not drawn
  };
  std::vector<Case> cases;
  {
    Case c{"points promised beyond the end", {}, u"A", {{10, 30}, {11, 20}}, {{12, 10}}};
    c.font.glyphs[u'A'] = {VxtTestStroke{1, {{0, 0}, {1, 10}}, uint16_t(50)}};
    cases.push_back(c);
  }
  {
    Case c{"half a point at the end", {}, u"A", {{10, 30}}, {{11, 20}}};
    c.font.glyphs[u'A'] = {VxtTestStroke{1, {{0, 0}, {1, 10}}, {}}};
    c.font.nCutTail = 4;
    cases.push_back(c);
  }
  {
    Case c{"table entries at and past the end", {}, u"ABC", {{50, 30}}, {{10, 30}, {30, 30}}};
    c.font.glyphs[u'A'] = {Dot(0, 0)};
    c.font.glyphs[u'B'] = {Dot(0, 0)};
    c.font.glyphs[u'C'] = {Dot(0, 0)};
    c.font.tableOverride[u'A'] = 0xFFFFFFF0u;
    c.font.tableOverride[u'B'] = uint32_t(c.font.Bytes().size());
    cases.push_back(c);
  }
  {
    // 1001 points: the first 1000 are drawn, the 1001st is passed over, the next stroke
    // starts where the file says.
    Case c{"a stroke beyond 1000 points is cut", {}, u"A", {{10, 10}, {15, 30}}, {{10, 30}}};
    VxtTestStroke big{1, std::vector<std::pair<float, float>>(1000, {0.0f, 20.0f}), {}};
    big.points.push_back({0.0f, 0.0f});
    c.font.glyphs[u'A'] = {big, Dot(5, 0)};
    cases.push_back(c);
  }
  {
    // 'B' is the last record: its second stroke head is cut short, which ends the drawing;
    // 'A', whose record is whole, is not drawn after it.
    Case c{"a short stroke head ends the drawing", {}, u"BA", {{10, 30}}, {{30, 30}, {15, 30}}};
    c.font.glyphs[u'A'] = {Dot(0, 0)};
    c.font.glyphs[u'B'] = {Dot(0, 0), Dot(5, 0)};
    c.font.nCutTail = 10;
    cases.push_back(c);
  }
  {
    Case c{"a stroke count with no strokes behind it", {}, u"AB", {}, {{10, 30}, {30, 30}}};
    c.font.glyphs[u'A'] = {};
    c.font.glyphs[u'B'] = {Dot(0, 0)};
    c.font.nStrokeCountOverride = uint16_t(65535);
    cases.push_back(c);
  }
  {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Case c{"wild coordinates", {}, u"AB", {{30, 30}}, {}};
    c.font.glyphs[u'A'] = {VxtTestStroke{2, {{-1e30f, 1e30f}, {1e30f, -1e30f}, {nan, inf}, {-inf, 0}, {0, 0}}, {}}};
    c.font.glyphs[u'B'] = {Dot(0, 0)};
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    const int id = AddVxt(c.font, FONT_ATTRIB_DOT);
    Draw(id, c.sample);
    for (CPoint p : c.dots) EXPECT_TRUE(DotAt(p.x, p.y)) << c.what << " at " << p.x << "," << p.y;
    for (CPoint p : c.blank) EXPECT_EQ(kWhite, m_raster.At(p.x, p.y)) << c.what << " at " << p.x << "," << p.y;
    EXPECT_EQ(kBlack, m_raster.At(0, 0)) << c.what;
  }
}

}  // namespace
