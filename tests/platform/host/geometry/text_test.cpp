#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <map>

#include "host/vxt_writer.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"
#include "tests/platform/host/geometry/geometry_helpers.h"

namespace {
// A stroke font of design height 20, single advance 10, descent 4: "A" is two open
// strokes, "O" and the digits a closed square, "." a dot.
host::VxtFont TestFont() {
  host::VxtFont f;
  f.strName = u"Test Stroke";
  f.fSingleAdvance = 10;
  f.fDoubleAdvance = 20;
  f.fDesignHeight = 20;
  f.fDescent = 4;
  f.glyphs['A'] = {{2, {{1, 4}, {5, 20}, {9, 4}}}, {2, {{3, 10}, {7, 10}}}};
  f.glyphs['O'] = {{3, {{1, 4}, {9, 4}, {9, 16}, {1, 16}}}};
  for (char c = '0'; c <= '9'; ++c) f.glyphs[c] = f.glyphs['O'];
  f.glyphs['.'] = {{1, {{5, 4}}}};
  return f;
}

#ifdef _WIN32
const char16_t* const kDejaVu = u"Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf";
#else
const char16_t* const kDejaVu = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
#endif

class TextCurves : public WorkFolderTest {
protected:
  void SetUp() override {
    WorkFolderTest::SetUp();
    std::string bytes;
    ASSERT_TRUE(host::EncodeVxt(TestFont(), bytes));
    WriteBytes(Path("test.vxt"), bytes);
    CFontMgr* fonts = gf_GetFontMgr();
    fonts->Clear();
    m_nStroke = fonts->AddFont({u"Test Stroke", FONT_ATTRIB_STROKE, Path("test.vxt"), 0});
    m_nTrueType = fonts->AddFont({u"DejaVu Sans", FONT_ATTRIB_TRUETYPE, kDejaVu, 1});
  }
  void TearDown() override {
    gf_GetFontMgr()->Reload();
    WorkFolderTest::TearDown();
  }

  CEntText& Text(const std::u16string& s, double h = 20, double w = 10, int align = 0) {
    m_text.m_nFont = m_nStroke;
    m_text.m_strText = s;
    m_text.m_dHeight = h;
    m_text.m_dWidth = w;
    m_text.m_nAlignType = align;
    return m_text;
  }

  static bool HaveDejaVu() {
    CQFile f;
    return f.Open(kDejaVu) != 0;
  }

  CEntText m_text;
  int m_nStroke = 0, m_nTrueType = 0;
};

TEST_F(TextCurves, OneStrokeCharacterMatchesItsGlyph) {
  struct Case {
    double h, w;
    int align;
    Pt2d base;
    double dx;  // where the character's cell starts, from the base point
  } cases[] = {
      {20, 10, 0, {0, 0}, 0},     // design units one to one
      {40, 10, 0, {5, -3}, 0},    // twice as high
      {20, 20, 1, {0, 0}, -10},   // twice as wide, centred
      {20, 10, 2, {100, 0}, -10}, // right-aligned: the line ends at the base point
      {20, 0, 0, {0, 0}, 0},      // no width: the font's own proportions
  };
  const std::vector<std::vector<Pt2d>> glyph = {{{1, 0}, {5, 16}, {9, 0}}, {{3, 6}, {7, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.w << " " << c.align);
    CEntText& t = Text(u"A", c.h, c.w, c.align);
    t.m_ptBase = c.base;
    t.SetPen(3);
    t.RebuildAllCurve(0, 1);
    const auto curves = geotest::Curves(&t, false);
    ASSERT_EQ(curves.size(), glyph.size());
    const double sx = (c.w > 0 ? c.w : c.h / 2) / 10, sy = c.h / 20;
    for (size_t s = 0; s < glyph.size(); ++s) {
      EXPECT_EQ(curves[s]->GetPen(), 3);
      const auto& pts = curves[s]->GetPoints();
      ASSERT_EQ(pts.size(), glyph[s].size());
      for (size_t i = 0; i < pts.size(); ++i) {
        EXPECT_NEAR(pts[i].x, c.base.x + c.dx + glyph[s][i].x * sx, 1e-9);
        EXPECT_NEAR(pts[i].y, c.base.y + glyph[s][i].y * sy, 1e-9);
      }
    }
  }
}

TEST_F(TextCurves, SpacingLinesAndStrokeKinds) {
  CEntText& t = Text(u"O.\r\nO");
  t.m_dCharSpace = 3;
  t.m_dLineSpace = 2;
  t.RebuildAllCurve(0, 1);
  const auto curves = geotest::Curves(&t, false);
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_TRUE(curves[0]->IsClosed());  // the square, closed
  EXPECT_EQ(curves[0]->GetPoints().size(), 5u);
  const auto& dot = curves[1]->GetPoints();  // the dot, one cell and a space along
  ASSERT_EQ(dot.size(), 2u);
  EXPECT_EQ(dot[0], dot[1]);
  EXPECT_EQ(dot[0], Pt2d(10 + 3 + 5, 0));
  EXPECT_EQ(curves[2]->GetPoints()[0], Pt2d(1, -(20 + 2)));  // the next line
}

TEST_F(TextCurves, RebuildKeepsTheTurnAndRefillsItsHatch) {
  CEntText& t = Text(u"O");
  t.m_ptBase = Pt2d(10, 0);
  t.RebuildAllCurve(0, 1);
  CMatrix2d m;
  m.Identity();
  m.Rotate(10, 0, std::numbers::pi / 2);
  t.Transform(m, 8);
  t.UpdateBox(0);

  // As the entity builder hatches a text: its curves into a hatch group at its head.
  auto* hatch = new CEntHatchGroup();
  hatch->m_hatch.m_nHatchAttrib = 0x01;
  while (CEntity* c = t.GetFirstChild()) c->InsertToChildTail(hatch);
  hatch->InsertToChildHead(&t);
  t.RebuildAllCurve(0, 1);

  ASSERT_EQ(t.GetChildCount(), 1);
  const auto outline = geotest::Curves(hatch, false);
  ASSERT_EQ(outline.size(), 1u);
  // The square 1..9 x 0..12, a quarter turn about (10, 0): x from -2 to 10, y from 1 to 9.
  const Box2d& box = t.GetBox();
  EXPECT_NEAR(box.x0, -2, 1e-9);
  EXPECT_NEAR(box.x1, 10, 1e-9);
  EXPECT_NEAR(box.y0, 1, 1e-9);
  EXPECT_NEAR(box.y1, 9, 1e-9);
  // The hatch fills the turned outline: 8 high, so 7 lines of its width, 12.
  const auto lines = geotest::Curves(hatch, true);
  ASSERT_EQ(lines.size(), 7u);
  for (const CEntCurve2d* l : lines) EXPECT_NEAR(l->GetLength(), 12, 1e-9);

  t.RebuildAllCurve(0, 1);  // again: the same, nothing left over
  EXPECT_EQ(geotest::Curves(hatch, true).size(), 7u);
  EXPECT_EQ(geotest::Curves(hatch, false).size(), 1u);
}

TEST_F(TextCurves, TrueTypeOutlines) {
  if (!HaveDejaVu()) GTEST_SKIP() << "no DejaVu Sans";
  CEntText& t = Text(u"IO", 10, 5);
  t.m_nFont = m_nTrueType;
  t.RebuildAllCurve(0, 1);
  const auto curves = geotest::Curves(&t, false);
  ASSERT_EQ(curves.size(), 3u);  // I: one contour; O: outside and inside
  for (const CEntCurve2d* c : curves) EXPECT_TRUE(c->IsClosed());
  // The I is a bar from the base line up to the cap height, 1493 of the em's 2048.
  Box2d i;
  for (const Pt2d& p : curves[0]->GetPoints()) i.Add(p);
  EXPECT_NEAR(i.y0, 0.0, 1e-9);
  EXPECT_NEAR(i.y1, 10.0 * 1493 / 2048, 1e-9);

  // Filled as a whole, the O's hole stays empty: a line through its middle has two spans.
  CEntHatchGroup hatch;
  hatch.m_hatch.m_nHatchAttrib = 0x01;
  hatch.m_hatch.m_dHatchLineDist = 0.05;
  while (CEntity* c = t.GetFirstChild()) c->InsertToChildTail(&hatch);
  hatch.ReHatchFill();
  std::map<double, int> spans;
  for (const CEntCurve2d* l : geotest::Curves(&hatch, true))
    if (l->GetPoints()[0].x > i.x1) ++spans[l->GetPoints()[0].y];
  ASSERT_FALSE(spans.empty());
  int most = 0;
  for (const auto& [y, n] : spans) most = std::max(most, n);
  EXPECT_EQ(most, 2);
}

TEST_F(TextCurves, NothingDrawableLeavesNoCurves) {
  CEntText& t = Text(u"A");
  t.RebuildAllCurve(0, 1);
  ASSERT_GT(t.GetChildCount(), 0);
  for (auto change : std::vector<void (*)(CEntText&)>{
           [](CEntText& x) { x.m_nFont = 999; },       // no such font
           [](CEntText& x) { x.m_dHeight = 0; },       // no height
           [](CEntText& x) { x.m_dHeight = NAN; },
           [](CEntText& x) { x.m_strText = u"zz"; }}) {  // no glyphs in the font
    CEntText& u = Text(u"A");
    u.RebuildAllCurve(0, 1);
    change(u);
    u.RebuildAllCurve(0, 1);
    EXPECT_EQ(u.GetChildCount(), 0);
  }
}

TEST_F(TextCurves, SerialTextShowsItsNextNumber) {
  CEntSerialText serial;
  serial.m_nFont = m_nStroke;
  serial.m_dHeight = 20;
  serial.m_dWidth = 10;
  serial.m_nAlignType = 0;
  serial.m_nCurrent = 9;
  serial.m_nStep = 1;
  serial.m_nDigits = 3;
  serial.RebuildContent(0, 0);
  EXPECT_EQ(serial.m_strText, u"010");
  const auto curves = geotest::Curves(&serial, false);
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_EQ(curves[2]->GetPoints()[0], Pt2d(2 * 10 + 1, 0));
}
}  // namespace

namespace {
// Outlines read once are kept for the texts after, but never past a new registration of
// the fonts: the same font number may then name another font.
TEST_F(TextCurves, KeptOutlinesGoWhenTheFontsAreRegisteredAgain) {
  CEntText& t = Text(u"O");
  t.RebuildAllCurve(0, 1);
  ASSERT_EQ(geotest::Curves(&t, false).size(), 1u);
  EXPECT_EQ(geotest::Curves(&t, false)[0]->GetPoints()[1], Pt2d(9, 0));

  host::VxtFont wider = TestFont();
  wider.glyphs['O'] = {{3, {{1, 4}, {19, 4}, {19, 16}, {1, 16}}}};
  std::string bytes;
  ASSERT_TRUE(host::EncodeVxt(wider, bytes));
  WriteBytes(Path("wider.vxt"), bytes);
  CFontMgr* fonts = gf_GetFontMgr();
  fonts->Clear();
  ASSERT_EQ(fonts->AddFont({u"Test Stroke", FONT_ATTRIB_STROKE, Path("wider.vxt"), 0}), m_nStroke);
  t.RebuildAllCurve(0, 1);
  ASSERT_EQ(geotest::Curves(&t, false).size(), 1u);
  EXPECT_EQ(geotest::Curves(&t, false)[0]->GetPoints()[1], Pt2d(19, 0));
}
}  // namespace
