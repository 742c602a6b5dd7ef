#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "host/geometry/drawing_cache.h"
#include "host/geometry/dxf_read.h"
#include "host/geometry/vector_readers.h"
#include "host/sim_host.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"
#include "tests/platform/host/geometry/geometry_helpers.h"

namespace {
// DXF text from "code value" pairs separated by '|'.
std::string Dxf(const std::string& entities) {
  std::string body = "0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|0|ENDSEC|0|SECTION|2|ENTITIES|" +
                     entities + "0|ENDSEC|0|EOF|";
  for (char& c : body)
    if (c == '|') c = '\n';
  return body;
}

const std::string kOneOfEach =
    "0|LINE|8|0|10|1.5|20|2|30|0|11|4|21|-6|"
    "0|LWPOLYLINE|90|3|70|1|10|0|20|0|10|5|20|0|10|5|20|5|"
    "0|POLYLINE|70|0|0|VERTEX|10|1|20|1|0|VERTEX|10|2|20|3|0|SEQEND|"
    "0|ARC|10|10|20|10|40|2|50|0|51|90|"
    "0|CIRCLE|10|-5|20|0|40|1|"
    "0|IMAGE|10|0|20|0|";

void ExpectOnCircle(const std::vector<Pt2d>& pts, Pt2d c, double r) {
  for (const Pt2d& p : pts) EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), r, 1e-9);
}

TEST(DxfReader, OneOfEachEntityKind) {
  std::vector<host::geo::Polyline> out;
  host::geo::ImportReport report;
  ASSERT_TRUE(host::geo::ReadDxf(Dxf(kOneOfEach), out, report));
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(report.Text(), "1 LINE read, 1 LWPOLYLINE read, 1 POLYLINE read, 1 ARC read, 1 CIRCLE read, 1 IMAGE skipped");
  EXPECT_EQ(out[0].pts, (std::vector<Pt2d>{{1.5, 2}, {4, -6}}));
  EXPECT_EQ(out[1].pts, (std::vector<Pt2d>{{0, 0}, {5, 0}, {5, 5}, {0, 0}}));  // closed
  EXPECT_EQ(out[2].pts, (std::vector<Pt2d>{{1, 1}, {2, 3}}));

  const auto& arc = out[3].pts;  // counter-clockwise from 0 to 90 degrees
  EXPECT_NEAR(arc.front().x, 12, 1e-9);
  EXPECT_NEAR(arc.front().y, 10, 1e-9);
  EXPECT_NEAR(arc.back().x, 10, 1e-9);
  EXPECT_NEAR(arc.back().y, 12, 1e-9);
  ExpectOnCircle(arc, {10, 10}, 2);
  EXPECT_GT(arc.size(), 10u);  // chords within 0.001 of the arc

  const auto& circle = out[4].pts;
  EXPECT_EQ(circle.front(), circle.back());
  EXPECT_NEAR(circle.front().x, -4, 1e-9);
  ExpectOnCircle(circle, {-5, 0}, 1);
}

TEST(DxfReader, BulgeMakesAHalfCircle) {
  std::vector<host::geo::Polyline> out;
  host::geo::ImportReport report;
  ASSERT_TRUE(host::geo::ReadDxf(Dxf("0|LWPOLYLINE|90|2|70|0|10|0|20|0|42|1|10|4|20|0|"), out, report));
  ASSERT_EQ(out.size(), 1u);
  ExpectOnCircle(out[0].pts, {2, 0}, 2);
  EXPECT_EQ(out[0].pts.back(), Pt2d(4, 0));
  for (const Pt2d& p : out[0].pts) EXPECT_LE(p.y, 1e-9);  // counter-clockwise: below the chord
}

TEST(DxfReader, ArcsOfAnySizeStayBounded) {
  std::vector<host::geo::Polyline> out;
  host::geo::ImportReport report;
  ASSERT_TRUE(
      host::geo::ReadDxf(Dxf("0|CIRCLE|10|0|20|0|40|1e300|0|CIRCLE|10|0|20|0|40|1e-300|"), out, report));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_LE(out[0].pts.size(), 1025u);
  EXPECT_LE(out[1].pts.size(), 1025u);


  // Chords within 0.001 mm, or a 100,000th of the drawing's size where that is more: the
  // same circle alone, and beside a line of a kilometre.
  const std::string circle = "0|CIRCLE|10|0|20|0|40|10|";
  ASSERT_TRUE(host::geo::ReadDxf(Dxf(circle), out, report));
  EXPECT_GT(out[0].pts.size(), 200u);
  ASSERT_TRUE(host::geo::ReadDxf(Dxf(circle + "0|LINE|10|0|20|0|11|1000000|21|0|"), out, report));
  EXPECT_LT(out[0].pts.size(), 40u);
  ExpectOnCircle(out[0].pts, {0, 0}, 10);

  // Half circles of radius 10^6 take hundreds of chords each; 1,000 of them pass a limit of
  // 100,000 points.
  std::string many = "0|LWPOLYLINE|90|1000|70|0|";
  for (int i = 0; i < 1000; ++i) many += "10|" + std::to_string((i % 2) * 2000000) + "|20|0|42|1|";
  host::geo::dxf::Options limited;
  limited.nMaxPoints = 100'000;
  EXPECT_FALSE(host::geo::dxf::Read(Dxf(many), limited, out, report));
  EXPECT_EQ(report.Refusal(), "more than 100000 points");
}

TEST(DxfReader, RefusesBrokenFiles) {
  const std::string good = Dxf(kOneOfEach);
  const std::string cases[] = {
      good.substr(0, good.find("ENDSEC", good.find("ENTITIES"))),  // cut inside ENTITIES
      good.substr(0, good.size() / 2),
      "AutoCAD Binary DXF\r\n\x1a",
      "hello world\n",
      Dxf("0|LINE|10|abc|20|0|11|1|21|1|"),  // a coordinate that is no number
      Dxf("0|LINE|10|nan|20|0|11|1|21|1|"),
      Dxf("0|LINE|10|1e999|20|0|11|1|21|1|"),
      Dxf("0|LINE|x10|1|"),                  // a group code that is no number
      "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n",  // no ENTITIES
      "",
  };
  for (const std::string& bytes : cases) {
    std::vector<host::geo::Polyline> out = {{{Pt2d(7, 7)}, false}};
    host::geo::ImportReport report;
    EXPECT_FALSE(host::geo::ReadDxf(bytes, out, report)) << bytes;
    EXPECT_EQ(out.size(), 1u);  // untouched
  }
}

TEST(ImportReport, OneLineByKindInTheOrderMet) {
  host::geo::ImportReport r;
  EXPECT_EQ(r.Text(), "nothing read");
  EXPECT_FALSE(r.LeftOut());
  r.Read("SPLINE", 400);
  r.Skip("IMAGE");
  r.Read("LINE");
  r.Read("SPLINE");
  r.Skip("IMAGE");
  r.Skip("WIPEOUT", 0);  // nothing counted, nothing said
  EXPECT_EQ(r.Text(), "401 SPLINE read, 1 LINE read, 2 IMAGE skipped");
  EXPECT_TRUE(r.LeftOut());

  host::geo::ImportReport glyphs;
  glyphs.Read("LINE", 2);
  glyphs.Note("Roman Simplex has no glyph for \u00b0");
  glyphs.Note("Roman Simplex has no glyph for \u00b0");
  r.Merge(glyphs);
  EXPECT_EQ(r.ReadCount("LINE"), 3u);
  EXPECT_EQ(r.SkippedTotal(), 2u);
  EXPECT_EQ(r.Text(), "401 SPLINE read, 3 LINE read, 2 IMAGE skipped, Roman Simplex has no glyph for \u00b0");

  r.Refuse("too deep");
  r.Refuse("second reason");
  EXPECT_EQ(r.Text().rfind("refused: too deep, 401 SPLINE read", 0), 0u);
}

class VectorFile : public WorkFolderTest {};

TEST_F(VectorFile, ImportsByExtensionWithItsPen) {
  WriteBytes(Path("square.PLT"), "IN;PU0,0;PD400,0,400,400,0,400,0,0;");
  WriteBytes(Path("drawing.dxf"), Dxf(kOneOfEach));
  struct Case {
    const char* name;
    size_t curves;
  } cases[] = {{"square.PLT", 1}, {"drawing.dxf", 5}};
  for (const Case& c : cases) {
    CEntVectorFile v;
    v.SetPen(4);
    ASSERT_NE(v.ImportFile(Path(c.name)), 0) << c.name;
    const auto curves = geotest::Curves(&v, false);
    ASSERT_EQ(curves.size(), c.curves);
    for (const CEntCurve2d* curve : curves) EXPECT_EQ(curve->GetPen(), 4);
    EXPECT_FALSE(v.GetBox().bEmpty);
  }
}

TEST_F(VectorFile, EachImportIsReportedWithItsPath) {
  WriteBytes(Path("drawing.dxf"), Dxf(kOneOfEach));
  WriteBytes(Path("empty.dxf"), Dxf("0|IMAGE|10|0|20|0|"));
  std::vector<std::pair<std::u16string, std::string>> seen;
  host::SetImportObserver([&](const std::u16string& path, const host::geo::ImportReport& report) {
    seen.emplace_back(path, report.Text());
  });
  CEntVectorFile v;
  EXPECT_NE(v.ImportFile(Path("drawing.dxf")), 0);
  EXPECT_EQ(v.ImportFile(Path("empty.dxf")), 0);  // read, but nothing to draw
  EXPECT_EQ(v.ImportFile(Path("missing.dxf")), 0);
  host::SetImportObserver(nullptr);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, Path("drawing.dxf"));
  EXPECT_NE(seen[0].second.find(", 1 IMAGE skipped"), std::string::npos);
  EXPECT_EQ(seen[1].second, "refused: nothing to draw, 1 IMAGE skipped");
  EXPECT_EQ(seen[2].second.rfind("refused: cannot be read", 0), 0u);
}

// The x of the end of the one line of an HPGL file "IN;PU0,0;PDX,0;", in millimetres; -1
// when the import fails.
double LineEnd(const std::u16string& path) {
  CEntVectorFile v;
  if (!v.ImportFile(path)) return -1;
  const auto curves = geotest::Curves(&v, false);
  return curves.size() == 1 ? curves[0]->GetPoints().back().x : -1;
}

// A drawing once read serves while its file is as it was; a file changed in any way is read
// anew, and every import is reported as the first one was.
TEST_F(VectorFile, AFileIsReadAgainOnceItChanged) {
  std::vector<std::string> seen;
  host::SetImportObserver([&](const std::u16string&, const host::geo::ImportReport& r) { seen.push_back(r.Text()); });
  const std::u16string path = Path("line.plt");
  host::geo::SetDrawingSettleNs(0);  // files written just now are kept as well
  WriteBytes(path, "IN;PU0,0;PD400,0;");
  EXPECT_EQ(LineEnd(path), 10);
  EXPECT_EQ(LineEnd(path), 10);
  EXPECT_EQ(seen, std::vector<std::string>(2, "1 PD read"));
  WriteBytes(path, "IN;PU0,0;PD4000,0;");  // rewritten in place, longer
  EXPECT_EQ(LineEnd(path), 100);
  WriteBytes(Path("other.plt"), "IN;PU0,0;PD8000,0;");  // another file of the same size put there
  std::filesystem::rename(std::filesystem::path(Path("other.plt")), std::filesystem::path(path));
  EXPECT_EQ(LineEnd(path), 200);
  std::filesystem::remove(std::filesystem::path(path));
  EXPECT_EQ(LineEnd(path), -1);

  // A file written just now is not kept by default: a second write of the same size within
  // one step of the file clock would leave it with the same stamp.
  host::geo::SetDrawingSettleNs(host::geo::kDefaultSettleNs);
  WriteBytes(path, "IN;PU0,0;PD400,0;");
  EXPECT_EQ(LineEnd(path), 10);
  WriteBytes(path, "IN;PU0,0;PD800,0;");
  EXPECT_EQ(LineEnd(path), 20);
  host::SetImportObserver(nullptr);
}

// A fill (here a square with a square hole, as a plotter fills a polygon of two
// subpolygons) becomes a hatch group over its rings: by default lines 0.1 mm apart, else
// as the condition hatches; the report says which.
TEST_F(VectorFile, FillsAreHatchedAsTheLaserMarksThem) {
  WriteBytes(Path("ring.plt"), "IN;PU0,0;PM0;PD400,0,400,400,0,400,0,0;PM1;PU100,100;PD300,100,300,300,100,300,"
                               "100,100;PM2;FP;EP;PU0,1000;PD400,1000;");
  std::string note;
  host::SetImportObserver([&](const std::u16string&, const host::geo::ImportReport& r) { note = r.Text(); });
  const struct {
    int enable;
    double dist, angle;
    size_t rows;  // hatch lines: rows of a 10 mm square, split in two across the hole's 5 mm
    const char* note;
  } cases[] = {{0, 1, 0, 99 + 50, "1 fill hatched by default, lines 0.1 mm apart"},
               {1, 1, 90, 9 + 5, "1 fill hatched as the condition hatches, lines 1 mm apart"}};
  for (const auto& c : cases) {
    CEntVectorFile v;
    v.SetPen(3);
    v.m_fillHatch.m_bHatchEnable = c.enable;
    v.m_fillHatch.m_dHatchLineDist = c.dist;
    v.m_fillHatch.m_dHatchAngle = c.angle;
    v.m_fillHatch.m_nHatchAttrib = 0;  // each contour on its own: a fill keeps its holes all the same
    ASSERT_NE(v.ImportFile(Path("ring.plt")), 0);
    EXPECT_EQ(note, std::string("1 FP read, 1 EP read, 1 PD read, ") + c.note);
    ASSERT_EQ(v.GetChildCount(), 2);
    const auto* group = dynamic_cast<const CEntHatchGroup*>(v.GetFirstChild());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_bContour, 1) << "the outline, drawn once, is the fill's";
    EXPECT_EQ(geotest::Curves(group, false).size(), 2u);
    EXPECT_EQ(geotest::Curves(group, true).size(), c.rows);
  }
  host::SetImportObserver(nullptr);
}

TEST_F(VectorFile, RefusesOtherExtensionsMissingAndEmptyFiles) {
  WriteBytes(Path("square.svg"), "IN;PU0,0;PD400,0;");
  WriteBytes(Path("empty.plt"), "IN;SP1;");
  WriteBytes(Path("garbage.dxf"), std::string("\0\xff\x10", 3));
  for (const char* name : {"square.svg", "empty.plt", "garbage.dxf", "missing.dxf", "noext"}) {
    CEntVectorFile v;
    (new CEntCurve2d(Pt2d(0, 0), Pt2d(1, 1)))->InsertToChildTail(&v);
    EXPECT_EQ(v.ImportFile(Path(name)), 0) << name;
    EXPECT_EQ(v.GetChildCount(), 1) << name;  // the old drawing stays
  }
}
}  // namespace
