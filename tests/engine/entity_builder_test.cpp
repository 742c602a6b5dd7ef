// BuildCondEntities: lines, texts and vector files into the dialog's entity group.

#include <cmath>
#include <fstream>

#include "host/geometry/zrd_format.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Each test builds a condition with BuildCondEntities and reads the result from the builder's
// group through Top and TopCount. Run is not used here, so the fixture's dlg stays null and its
// helpers that read dlg, such as Text and Enabled, cannot be called.
class BuilderTest : public EngineTest {
protected:
  // The builder needs no open window: only the group, the host and the user's boxes.
  CMarkDlg builder{nullptr};

  // Null when the last build made nothing. A later build replaces the group's content, so call
  // this again after each build instead of keeping the pointer.
  CEntity* Top() const { return builder.m_entGroup->GetFirstChild(); }
  int TopCount() const { return builder.m_entGroup->GetChildCount(); }

  // The host's stroke fonts in this test's work folder.
  void UseHostFonts() {
    // Call this once per test: copy_file throws when the target already exists.
    const std::filesystem::path from = std::filesystem::path(TAVREL_SOURCE_DIR) / "platform/host/fonts";
    std::filesystem::create_directories(m_dir / "fonts");
    for (const char* name : {"rowmans.vxt", "truetype.ini"})
      std::filesystem::copy_file(from / name, m_dir / "fonts" / name);
    host::SetWorkPath(m_dir.u16string());
  }
  std::u16string WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = m_dir / name;
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.u16string();
  }
};

GradCond Line(Pt2d a, Pt2d b, double width, bool hatch = false) {
  GradCond c;
  c.m_nType = kCondLine;
  c.m_nPen = 7;
  c.m_ptBase = a;
  c.m_ptEnd = b;
  c.m_dLineWidth = width;
  c.m_hatch.m_bHatchEnable = hatch;
  return c;
}

// Pen 4 and base point (100, 50) are what the import test looks for afterwards: a drawing whose
// lower left corner is at the origin must end up with its box starting there.
GradCond Vector(const std::u16string& path) {
  GradCond c;
  c.m_nType = kCondVectorFile;
  c.m_nPen = 4;
  c.m_ptBase = Pt2d(100, 50);
  SetCondText(c.m_strVectorFile, path);
  return c;
}

// Order counts, and a closed outline must repeat its first point at the end. A failed ASSERT
// leaves only this helper; the calling test goes on.
void ExpectPoints(const std::vector<Pt2d>& want, const CEntity* ent) {
  const auto* curve = dynamic_cast<const CEntCurve2d*>(ent);
  ASSERT_NE(nullptr, curve);
  ASSERT_EQ(want.size(), curve->GetPoints().size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(want[i].x, curve->GetPoints()[i].x, 1e-9) << "point " << i;
    EXPECT_NEAR(want[i].y, curve->GetPoints()[i].y, 1e-9) << "point " << i;
  }
}

}  // namespace

TEST_F(BuilderTest, LinesBelowTheMinimumWidthAreOneStrokeEvenWithHatching) {
  // 0.009 is still a stroke, while the next test gets a rectangle at 0.01. NaN fails every ordered
  // comparison, yet it has to land on the stroke side too.
  for (double width : {0.0, 0.009, -3.0, std::nan("")}) {
    builder.BuildCondEntities(Line({1, 2}, {3, 4}, width, true));
    ASSERT_EQ(1, TopCount()) << width;
    EXPECT_EQ(ENT_CURVE, Top()->GetKind());
    EXPECT_EQ(7, Top()->GetPen());
    ExpectPoints({{1, 2}, {3, 4}}, Top());
  }
}

// Half the width goes to each side. For (0,0) to (10,0) at width 2 the outline starts 1 to the
// left of the start, at (0,1), crosses to (0,-1), runs along to (10,-1), crosses to (10,1) and
// closes at (0,1). Going up instead, left is negative x, so width 0.01 starts at (-0.005,0).
TEST_F(BuilderTest, WideLinesAreClosedRectanglesAroundTheSegment) {
  struct Case {
    GradCond cond;
    std::vector<Pt2d> points;
  } cases[] = {
      // The direction turns counter-clockwise: the first point lies to the left.
      {Line({0, 0}, {10, 0}, 2), {{0, 1}, {0, -1}, {10, -1}, {10, 1}, {0, 1}}},
      {Line({0, 0}, {0, 4}, 0.01), {{-0.005, 0}, {0.005, 0}, {0.005, 4}, {-0.005, 4}, {-0.005, 0}}},
      // Coinciding points cannot be turned: a rectangle of no size at the point.
      {Line({2, 2}, {2, 2}, 1), {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}},
  };
  for (const Case& c : cases) {
    builder.BuildCondEntities(c.cond);
    ASSERT_EQ(1, TopCount());
    EXPECT_EQ(7, Top()->GetPen());
    ExpectPoints(c.points, Top());
  }
}

TEST_F(BuilderTest, AHatchedWideLineIsAHatchGroupWithTheWholeHatchRecord) {
  GradCond cond = Line({0, 0}, {10, 0}, 2, true);
  cond.m_bContour = 1;
  cond.m_hatch.m_nHatchPen = 3;
  cond.m_hatch.m_dHatchLineDist = 0.25;
  cond.m_hatch.m_dReservedK = 7.5;  // reserved fields travel too
  builder.BuildCondEntities(cond);

  ASSERT_EQ(1, TopCount());
  auto* hatch = dynamic_cast<CEntHatchGroup*>(Top());
  ASSERT_NE(nullptr, hatch);
  // The group carries pen 0 and not the line's 7; the pen for the hatch lines travels inside the
  // hatch record.
  EXPECT_EQ(0, hatch->GetPen());
  EXPECT_EQ(1, hatch->m_bContour);
  EXPECT_EQ(3, hatch->m_hatch.m_nHatchPen);
  EXPECT_EQ(0.25, hatch->m_hatch.m_dHatchLineDist);
  EXPECT_EQ(7.5, hatch->m_hatch.m_dReservedK);
  // This field was not set above, so its default has to survive the copy as well.
  EXPECT_EQ(cond.m_hatch.m_dReservedF, hatch->m_hatch.m_dReservedF);
  // The outline first, then the hatch lines the fill made over it.
  ExpectPoints({{0, 1}, {0, -1}, {10, -1}, {10, 1}, {0, 1}}, hatch->GetFirstChild());
  // The outline is 2 wide and the hatch distance 0.25, so there is room for hatch lines, and at
  // least one must follow the outline.
  ASSERT_NE(nullptr, hatch->GetFirstChild()->GetNextSibling());
  EXPECT_TRUE(hatch->GetFirstChild()->GetNextSibling()->GetFlags() & ENT_FLAG_HATCHLINE);
}

TEST_F(BuilderTest, TextTakesTheConditionsPropertiesAndAnUnknownFontIsFontZero) {
  UseHostFonts();
  GradCond cond;
  cond.m_nType = kCondText;
  cond.m_nPen = 9;
  SetCondText(cond.m_strText, u"AB\nC");
  SetCondText(cond.m_strFontName, u"No Such Font");
  cond.m_dTextHeight = 5;
  cond.m_dTextWidth = 3;
  cond.m_dTextSpace = 0.5;
  cond.m_nAlignType = 2;
  cond.m_ptBase = Pt2d(4, 6);
  builder.BuildCondEntities(cond);

  ASSERT_EQ(1, TopCount());
  auto* text = dynamic_cast<CEntText*>(Top());
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(0, text->m_nFont);
  EXPECT_EQ(9, text->GetPen());
  EXPECT_EQ(5, text->m_dHeight);
  EXPECT_EQ(3, text->m_dWidth);
  EXPECT_EQ(0.5, text->m_dCharSpace);
  EXPECT_EQ(0.0, text->m_dLineSpace);
  EXPECT_EQ(2, text->m_nAlignType);
  EXPECT_EQ(u"AB\nC", text->m_strText);
  EXPECT_EQ(Pt2d(4, 6), text->m_ptBase);
  EXPECT_EQ(0, text->m_bVarContent);
  EXPECT_EQ(0, text->m_nVarIndex);
  EXPECT_NE(nullptr, text->GetFirstChild());  // its character curves

  SetCondText(cond.m_strFontName, u"roman simplex");
  builder.BuildCondEntities(cond);
  // The condition names the font in small letters and the manager is asked with capitals, so both
  // spellings must lead to the same ID. Top is read again because the second build replaced the
  // first text.
  EXPECT_EQ(gf_GetFontMgr()->GetFontID(u"Roman Simplex"), dynamic_cast<CEntText*>(Top())->m_nFont);
}

TEST_F(BuilderTest, TextTurnsAboutItsBasePointOnlyBeyondAHundredthOfADegree) {
  UseHostFonts();
  GradCond cond;
  cond.m_nType = kCondText;
  SetCondText(cond.m_strText, u"T");
  cond.m_ptBase = Pt2d(4, 6);
  // The limit itself does not turn the text, in either direction, and NaN counts as no turn.
  for (double angle : {0.0, 0.005, 0.01, -0.01, std::nan("")}) {
    cond.m_dTextRotAngle = angle;
    builder.BuildCondEntities(cond);
    EXPECT_TRUE(dynamic_cast<CEntText*>(Top())->m_matPlace.IsIdentity()) << angle;
  }
  cond.m_dTextRotAngle = 90;
  builder.BuildCondEntities(cond);
  const CMatrix2d& m = dynamic_cast<CEntText*>(Top())->m_matPlace;
  // (5,6) lies 1 to the right of the base point, so a quarter turn about (4,6) takes it to (4,7)
  // while the base point stays put. A turn about the origin would move both.
  const Pt2d base = m.Apply({4, 6}), right = m.Apply({5, 6});
  EXPECT_NEAR(4, base.x, 1e-9);
  EXPECT_NEAR(6, base.y, 1e-9);
  EXPECT_NEAR(4, right.x, 1e-9);  // a quarter turn counter-clockwise
  EXPECT_NEAR(7, right.y, 1e-9);
}

TEST_F(BuilderTest, AHatchedTextHoldsItsTurnedCurvesInAHatchGroupFirst) {
  UseHostFonts();
  GradCond cond;
  cond.m_nType = kCondText;
  SetCondText(cond.m_strText, u"O");
  SetCondText(cond.m_strFontName, u"Roman Simplex");
  cond.m_dTextRotAngle = 90;
  cond.m_hatch.m_bHatchEnable = 1;
  cond.m_hatch.m_nHatchPen = 5;
  builder.BuildCondEntities(cond);

  CEntity* text = Top();
  // The hatch group is the text's only child, so the character curves must sit inside it and not
  // beside it.
  ASSERT_EQ(1, text->GetChildCount());
  auto* hatch = dynamic_cast<CEntHatchGroup*>(text->GetFirstChild());
  ASSERT_NE(nullptr, hatch);
  EXPECT_EQ(0, hatch->GetPen());
  EXPECT_EQ(5, hatch->m_hatch.m_nHatchPen);
  // The turned outline: an "O" turned a quarter lies left of the base point.
  text->UpdateBox(0);
  // A quarter turn takes a point at height h above the base to h left of it, so a negative x0
  // shows that the turn reached the curves in the hatch group.
  EXPECT_LT(hatch->GetBox().x0, 0.0);
  // The fill adds its lines as siblings of the outlines; only the flag tells them apart.
  int outlines = 0;
  for (CEntity* c = hatch->GetFirstChild(); c; c = c->GetNextSibling())
    if (!(c->GetFlags() & ENT_FLAG_HATCHLINE)) ++outlines;
  EXPECT_GT(outlines, 0);
}

TEST_F(BuilderTest, VectorPathsGoToTheImportTheirExtensionNames) {
  // A host document and a drawing of another format, both real files.
  CEntGroup doc;
  auto* curve = new CEntCurve2d(Pt2d(0, 0), Pt2d(1, 1));
  curve->InsertToChildTail(&doc);
  // The mixed case in the extension checks that the choice of import ignores case.
  const std::u16string zrdUpper = (m_dir / "drawing.ZrD").u16string();
  ASSERT_TRUE(host::SaveZrdFile(zrdUpper, doc.GetFirstChild()));
  // Like the curve above, this drawing has its lower left corner at (0,0), so one pair of box
  // checks serves both imports.
  const std::u16string plt = WriteFile("drawing.plt", "IN;PU0,0;PD400,0,400,400;");

  struct Case {
    std::u16string path;
    uint16_t kind;  // 0: nothing built
  } cases[] = {
      {zrdUpper, ENT_GROUP},
      {plt, ENT_VECTORFILE},
      {(m_dir / "missing.zrd").u16string(), 0},  // silent
      {WriteFile("garbage.zrd", "not a document"), 0},  // silent
      {u"", 0},
      {u"x", 0},
      {(m_dir / "drawing.").u16string(), 0},
  };
  for (const Case& c : cases) {
    user.boxes.clear();
    builder.BuildCondEntities(Vector(c.path));
    EXPECT_TRUE(user.boxes.empty());
    if (!c.kind) {
      EXPECT_EQ(0, TopCount());
      continue;
    }
    ASSERT_EQ(1, TopCount());
    EXPECT_EQ(c.kind, Top()->GetKind());
    EXPECT_EQ(4, Top()->GetPen());
    EXPECT_EQ(c.path, Top()->GetName());
    // Moved by the base point as a whole.
    EXPECT_NEAR(100, Top()->GetBox().x0, 1e-9);
    EXPECT_NEAR(50, Top()->GetBox().y0, 1e-9);
  }
}

TEST_F(BuilderTest, ARejectedVectorFileSaysSoAndBuildsNothing) {
  // Something is built first, so a count of 0 below shows that a failed import also clears the
  // previous entities.
  builder.BuildCondEntities(Line({0, 0}, {1, 1}, 0));
  // Having no extension is not enough to be passed over silently: "x" builds nothing without a
  // message in the test above, while this longer path is reported.
  for (const std::u16string path : {u"/nowhere/a.dxf", u"/nowhere/noextension"}) {
    user.boxes.clear();
    builder.BuildCondEntities(Vector(path));
    EXPECT_EQ(0, TopCount());
    ASSERT_EQ(1u, user.boxes.size());
    EXPECT_EQ(u"Can not open the vector file " + path + u"!", user.boxes[0].text);
    EXPECT_EQ(MB_OK, user.boxes[0].type);
  }
}

TEST_F(BuilderTest, EachBuildReplacesThePreviousOneAndOtherKindsBuildNothing) {
  builder.BuildCondEntities(Line({0, 0}, {1, 1}, 0));
  builder.BuildCondEntities(Line({5, 5}, {6, 6}, 0));
  ASSERT_EQ(1, TopCount());
  ExpectPoints({{5, 5}, {6, 6}}, Top());

  GradCond other;
  // The second line is still in the group at this point, so the count of 0 shows that an unhandled
  // type empties the group instead of leaving the former entities in it.
  other.m_nType = 3;
  builder.BuildCondEntities(other);
  EXPECT_EQ(0, TopCount());
}
