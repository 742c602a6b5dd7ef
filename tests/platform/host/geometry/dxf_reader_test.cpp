// The DXF reader on small drawings made here, one concern a test: what each kind of entity
// draws, where blocks land, which entities are left out, and what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "host/geometry/dxf_document.h"
#include "host/geometry/dxf_read.h"
#include "host/geometry/vector_readers.h"
#include <cstring>

namespace {
// A DXF file from "code|value|" pairs: a header, tables, blocks and entities.
std::string Dxf(const std::string& entities, const std::string& blocks = "", const std::string& header = "",
                const std::string& tables = "") {
  std::string body = "0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|" + header + "0|ENDSEC|0|SECTION|2|TABLES|" + tables +
                     "0|ENDSEC|0|SECTION|2|BLOCKS|" + blocks + "0|ENDSEC|0|SECTION|2|ENTITIES|" + entities +
                     "0|ENDSEC|0|EOF|";
  for (char& c : body)
    if (c == '|') c = '\n';
  return body;
}

struct Read {
  bool ok = false;
  std::vector<host::geo::Polyline> lines;
  host::geo::ImportReport report;
  double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  double length = 0;
};

Read ReadOf(const std::string& bytes, bool texts = false) {
  Read r;
  host::geo::dxf::Options o;
  o.bTexts = texts;
  o.nMaxPoints = 1'000'000;  // the refusals below are made for this limit
  r.ok = host::geo::dxf::Read(bytes, o, r.lines, r.report);
  for (const auto& l : r.lines)
    for (size_t i = 0; i < l.pts.size(); ++i) {
      const Pt2d& p = l.pts[i];
      r.lo[0] = std::fmin(r.lo[0], p.x), r.lo[1] = std::fmin(r.lo[1], p.y);
      r.hi[0] = std::fmax(r.hi[0], p.x), r.hi[1] = std::fmax(r.hi[1], p.y);
      if (i) r.length += std::hypot(p.x - l.pts[i - 1].x, p.y - l.pts[i - 1].y);
    }
  return r;
}

const std::string kBox = "0|BLOCK|2|BOX|10|0|20|0|0|LINE|10|0|20|0|11|1|21|0|0|ENDBLK|";

TEST(DxfReader, EachKindDrawsItsShape) {
  struct Case {
    const char* what;
    std::string entities;
    double length, lo0, lo1, hi0, hi1;
  } cases[] = {
      {"ellipse", "0|ELLIPSE|10|0|20|0|30|0|11|2|21|0|31|0|40|0.5|", 9.688448, -2, -1, 2, 1},
      {"half an ellipse", "0|ELLIPSE|10|0|20|0|11|0|21|2|40|0.5|41|0|42|3.14159265358979|", 4.844224, -1, -2, 0, 2},
      // A rational quadratic quarter circle of radius 1.
      {"NURBS", "0|SPLINE|71|2|72|6|73|3|40|0|40|0|40|0|40|1|40|1|40|1|41|1|41|0.70710678118654|41|1|"
                "10|1|20|0|30|0|10|1|20|1|30|0|10|0|20|1|30|0|", 1.5707963, 0, 0, 1, 1},
      {"fit points", "0|SPLINE|71|3|74|3|11|0|21|0|31|0|11|1|21|1|31|0|11|2|21|0|31|0|", 2.9141, 0, 0, 2, 1.1},
      {"solid", "0|SOLID|10|0|20|0|11|2|21|0|12|0|22|1|13|2|23|1|", 6, 0, 0, 2, 1},
      {"3dface with an edge hidden", "0|3DFACE|10|0|20|0|11|2|21|0|12|2|22|1|13|0|23|1|70|1|", 4, 0, 0, 2, 1},
      {"point", "0|POINT|10|3|20|4|", 0, 3, 4, 3, 4},
      {"-z extrusion mirrors x", "0|CIRCLE|10|5|20|0|40|1|230|-1|", 2 * std::numbers::pi, -6, -1, -4, 1},
      // Extrusion +x: OCS x runs along world y, OCS y along world z.
      {"arbitrary axis", "0|LINE|10|0|20|0|11|0|21|0|0|LWPOLYLINE|90|2|70|0|10|1|20|0|10|3|20|0|210|1|220|0|230|0|",
       2, 0, 0, 0, 3},
      // A leader and its arrowhead: a closed triangle of the default arrow size, 0.18 long.
      {"leader", "0|LEADER|71|1|76|2|10|0|20|0|30|0|10|10|20|0|30|0|", 10 + 0.06 + 2 * std::hypot(0.18, 0.03), 0,
       -0.03, 10, 0.03},
      {"hatch boundary", "0|HATCH|10|0|20|0|30|0|2|SOLID|70|1|91|1|92|1|93|2|72|1|10|0|20|0|11|4|21|0|"
                         "72|2|10|2|20|0|40|2|50|0|51|180|73|1|97|0|", 4 + 2 * std::numbers::pi, 0, 0, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = ReadOf(Dxf(c.entities));
    ASSERT_TRUE(r.ok) << r.report.Text();
    EXPECT_EQ(r.report.SkippedTotal(), 0u) << r.report.Text();
    EXPECT_NEAR(r.length, c.length, 0.01 * c.length + 1e-6);
    EXPECT_NEAR(r.lo[0], c.lo0, 0.02);
    EXPECT_NEAR(r.lo[1], c.lo1, 0.02);
    EXPECT_NEAR(r.hi[0], c.hi0, 0.02);
    EXPECT_NEAR(r.hi[1], c.hi1, 0.12);
  }
}

TEST(DxfReader, BlocksLandWhereTheyAreInserted) {
  // Scaled by 2, turned 90 degrees, at (10, 0), in 2 rows and 3 columns 5 apart.
  const Read r = ReadOf(Dxf("0|INSERT|2|box|10|10|20|0|41|2|42|2|50|90|70|3|71|2|44|5|45|5|", kBox));
  ASSERT_TRUE(r.ok) << r.report.Text();
  ASSERT_EQ(r.lines.size(), 6u);
  EXPECT_NEAR(r.lines[0].pts[1].x, 10, 1e-9);
  EXPECT_NEAR(r.lines[0].pts[1].y, 2, 1e-9);
  EXPECT_NEAR(r.lo[0], 5, 1e-9);   // the rows run along -x once turned
  EXPECT_NEAR(r.hi[1], 12, 1e-9);  // the columns along +y
  EXPECT_EQ(r.report.ReadCount("LINE"), 6u);

  const std::string nested = kBox + "0|BLOCK|2|TWO|10|0|20|0|0|INSERT|2|BOX|10|0|20|5|0|ENDBLK|";
  const Read n = ReadOf(Dxf("0|INSERT|2|TWO|10|1|20|1|", nested, "9|$INSUNITS|70|5|"));  // cm
  ASSERT_EQ(n.lines.size(), 1u);
  EXPECT_EQ(n.lines[0].pts[0], Pt2d(10, 60));
}

TEST(DxfReader, HiddenEntitiesAreLeftOutAndNamed) {
  const std::string layers = "0|TABLE|2|LAYER|0|LAYER|2|FROZEN|70|1|62|7|0|LAYER|2|OFF|70|0|62|-7|0|ENDTAB|";
  const std::string blocks = "0|BLOCK|2|B|10|0|20|0|0|LINE|8|0|10|0|20|0|11|1|21|0|"
                             "0|LINE|8|OTHER|10|0|20|0|11|1|21|0|0|ENDBLK|";
  const Read r = ReadOf(Dxf("0|LINE|8|FROZEN|10|0|20|0|11|1|21|1|0|LINE|8|off|10|0|20|0|11|1|21|1|"
                            "0|LINE|67|1|10|0|20|0|11|1|21|1|0|INSERT|8|OFF|2|B|10|0|20|0|"
                            "0|IMAGE|10|0|20|0|0|INSERT|2|NONE|10|0|20|0|"
                            "0|3DFACE|10|0|20|0|11|1|21|0|12|1|22|1|70|15|0|CIRCLE|10|0|20|0|40|0|",
                            blocks, "", layers));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.lines.size(), 1u);  // only the block's line on a shown layer
  EXPECT_EQ(r.report.Text(),
            "1 LINE read, 1 INSERT read, 1 LINE on a frozen layer skipped, 2 LINE on an off layer skipped, "
            "1 LINE in paper space skipped, 1 IMAGE skipped, 1 INSERT of a missing block skipped, "
            "1 3DFACE with every edge hidden skipped, 1 CIRCLE of no positive radius skipped");
}

TEST(DxfReader, TextsAreOutlinesOfTheirHeight) {
  // The height is that of the capitals; %%d is the degree sign.
  const Read t = ReadOf(Dxf("0|TEXT|10|0|20|0|40|10|1|H%%dH|"), true);
  ASSERT_TRUE(t.ok) << t.report.Text();
  EXPECT_NEAR(t.lo[1], 0, 1e-9);
  EXPECT_NEAR(t.hi[1], 10, 1e-9);
  // Centred on its second alignment point.
  const Read c = ReadOf(Dxf("0|TEXT|10|0|20|0|11|100|21|0|40|10|72|1|1|HH|"), true);
  EXPECT_NEAR((c.lo[0] + c.hi[0]) / 2, 100, 0.5);

  const Read m = ReadOf(Dxf("0|MTEXT|10|0|20|50|40|5|71|1|1|{\\fArial;A}\\PB|"), true);
  ASSERT_TRUE(m.ok) << m.report.Text();
  EXPECT_EQ(m.report.Text(), "1 MTEXT read");
  EXPECT_NEAR(m.hi[1], 50, 1e-9);  // hangs from its top left
  EXPECT_NEAR(m.lo[1], 50 - 5 - 5 * 5.0 / 3, 1e-9);  // two lines: \P breaks

  // Three words, one to a line at the reference width.
  const Read w = ReadOf(Dxf("0|MTEXT|10|0|20|0|40|1|41|4|71|1|1|HHH HHH HHH|"), true);
  ASSERT_TRUE(w.ok);
  EXPECT_NEAR(w.hi[1] - w.lo[1], 1 + 2 * 5.0 / 3, 1e-9);
  EXPECT_LT(w.hi[0] - w.lo[0], 4);
}

TEST(DxfReader, TextsAreDecodedByReleaseAndMissingGlyphsNamed) {
  // Before release 2007 texts are in code page 1252, from it on in UTF-8.
  host::geo::dxf::Document r2000, r2007;
  ASSERT_TRUE(r2000.Read(Dxf("")));
  std::string v2007 = Dxf("");
  v2007.replace(v2007.find("AC1015"), 6, "AC1021");
  ASSERT_TRUE(r2007.Read(v2007));
  EXPECT_EQ(r2000.Decode("\x80 \xe9"), u"\u20ac \u00e9");
  EXPECT_EQ(r2007.Decode("\xe2\x82\xac \xc3\xa9"), u"\u20ac \u00e9");

  const Read t = ReadOf(Dxf("0|TEXT|10|0|20|0|40|1|1|a\\U+20ACb|"), true);
  ASSERT_TRUE(t.ok);
  EXPECT_EQ(t.report.Text(), "1 TEXT read, Roman Simplex has no glyph for \u20ac");
  // Greek letters are the stroke font's, from Hershey's Greek Simplex; final sigma is not.
  const Read greek = ReadOf(Dxf("0|TEXT|10|0|20|0|40|1|1|\\U+03B1\\U+03B2\\U+03B3 \\U+0394\\U+03A3\\U+03A9\\U+03C2|"), true);
  EXPECT_EQ(greek.report.Text(), "1 TEXT read, Roman Simplex has no glyph for \u03c2");
  EXPECT_GT(greek.lines.size(), 6u);
}

TEST(DxfReader, BinaryFilesAndMarksReadAsText) {
  const std::string ascii = Dxf("0|LINE|10|1|20|2|11|3|21|4|");
  const Read bom = ReadOf("\xEF\xBB\xBF" + ascii);
  ASSERT_TRUE(bom.ok);
  ASSERT_EQ(bom.lines.size(), 1u);

  // The same line in binary DXF of R13 and later: two-byte codes, little-endian doubles.
  std::string bin("AutoCAD Binary DXF\r\n\x1a\0", 22);
  auto code = [&](int c) { bin += static_cast<char>(c & 0xFF), bin += static_cast<char>(c >> 8); };
  auto text = [&](int c, const std::string& s) { code(c), bin += s, bin += '\0'; };
  auto num = [&](int c, double v) {
    code(c);
    char b[8];
    std::memcpy(b, &v, 8);
    bin.append(b, 8);
  };
  text(0, "SECTION"), text(2, "ENTITIES"), text(0, "LINE"), text(8, "0");
  num(10, 1), num(20, 2), num(30, 0), num(11, 3), num(21, 4), num(31, 0);
  text(0, "ENDSEC"), text(0, "EOF");
  const Read b = ReadOf(bin);
  ASSERT_TRUE(b.ok) << b.report.Text();
  ASSERT_EQ(b.lines.size(), 1u);
  EXPECT_EQ(b.lines[0].pts, bom.lines[0].pts);
  EXPECT_FALSE(ReadOf(bin.substr(0, bin.size() - 20)).ok);  // cut inside a value
}

// The report names the drawing's unit and the scale it put on the drawing; a viewport of
// paper space, which only shows model space, is no loss and not named.
TEST(DxfReader, ReportNamesTheUnitAndKeepsQuietOnViewports) {
  const std::string line = "0|LINE|10|0|20|0|11|1|21|0|";
  const struct {
    const char* header;
    double length;
    const char* report;
  } cases[] = {{"", 1, "1 LINE read"},
               {"9|$INSUNITS|70|4|", 1, "1 LINE read"},
               {"9|$INSUNITS|70|0|", 1, "1 LINE read"},
               {"9|$INSUNITS|70|6|", 1000, "1 LINE read, drawn in metres, \u00d71000"},
               {"9|$INSUNITS|70|1|", 25.4, "1 LINE read, drawn in inches, \u00d725.4"},
               {"9|$INSUNITS|70|13|", 0.001, "1 LINE read, drawn in microns, \u00d70.001"}};
  for (const auto& c : cases) {
    const Read r = ReadOf(Dxf(line + "0|VIEWPORT|67|1|10|0|20|0|", "", c.header));
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.length, c.length, 1e-9);
    EXPECT_EQ(r.report.Text(), c.report) << c.header;
  }
  EXPECT_EQ(ReadOf(Dxf("0|LINE|67|1|10|0|20|0|11|1|21|0|" + line)).report.Text(), "1 LINE read, 1 LINE in paper space skipped");
}

// MTEXT's chunks (3) are joined as they are: a chunk may end on the space between words.
TEST(DxfReader, MTextChunksJoinWithTheirBlanks) {
  const Read whole = ReadOf(Dxf("0|MTEXT|10|0|20|0|40|1|71|1|1|HH HH|"), true);
  const Read chunked = ReadOf(Dxf("0|MTEXT|10|0|20|0|40|1|71|1|3|HH |1|HH|"), true);
  ASSERT_TRUE(chunked.ok);
  EXPECT_NEAR(chunked.hi[0], whole.hi[0], 1e-9);
  EXPECT_GT(chunked.hi[0], ReadOf(Dxf("0|MTEXT|10|0|20|0|40|1|71|1|1|HHHH|"), true).hi[0]);
}

// A HATCH over a 10 x 10 square: boundary paths (a polyline, or edges in any order),
// then the fill or pattern that follows them.
std::string Hatch(bool solid, const std::string& path, const std::string& pattern) {
  return std::string("0|HATCH|10|0|20|0|30|0|2|P|70|") + (solid ? "1" : "0") + "|71|0|91|1|" + path + "97|0|75|1|76|1|" +
         pattern + "98|0|";
}
const std::string kSquarePath = "92|2|72|0|73|1|93|4|10|0|20|0|10|10|20|0|10|10|20|10|10|0|20|10|";
// A definition line of a pattern: angle, base point, offset, dashes.
std::string PatternLine(double angle, double bx, double by, double ox, double oy, const std::vector<double>& dashes) {
  std::ostringstream s;
  s << "53|" << angle << "|43|" << bx << "|44|" << by << "|45|" << ox << "|46|" << oy << "|79|" << dashes.size() << "|";
  for (double d : dashes) s << "49|" << d << "|";
  return s.str();
}

TEST(DxfReader, HatchesFillOrDrawTheirPattern) {
  // Solid: one fill of its ring, marked as hatch lines by the import.
  Read r = ReadOf(Dxf(Hatch(true, kSquarePath, "")));
  ASSERT_TRUE(r.ok) << r.report.Text();
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_NE(r.lines[0].nFill, 0u);
  EXPECT_NEAR(r.length, 40, 1e-9);
  // A SOLID too.
  r = ReadOf(Dxf("0|SOLID|10|0|20|0|11|10|21|0|12|0|22|10|13|10|23|10|"));
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_NE(r.lines[0].nFill, 0u);
  EXPECT_NEAR(r.length, 40, 1e-9);

  const struct {
    const char* what;
    std::string lines;
    size_t pieces;
    double length;
  } patterns[] = {
      {"rows 1 apart through the base", PatternLine(0, 0, 0.5, 0, 1, {}), 10, 100},
      {"rows along y", PatternLine(90, 0, 0, -2, 0, {}), 4, 40},
      {"dashes 2 on, 1 off", PatternLine(0, 0, 0.5, 0, 1, {2, -1}), 40, 70},
      // Each row's dashes start 1 on from the last one's: 3, 3, 2, 3 pieces of 6, 5, 4, 5 in turn.
      {"staggered dashes", PatternLine(0, 0, 0.5, 1, 1, {2, -2}), 28, 51},
      {"a dot", PatternLine(0, 0, 0.5, 0, 1, {0, -5}), 20, 0},
      {"two lines", PatternLine(0, 0, 0.5, 0, 1, {}) + PatternLine(90, 0.5, 0, -1, 0, {}), 20, 200},
  };
  for (const auto& c : patterns) {
    SCOPED_TRACE(c.what);
    const int n = c.what == std::string("two lines") ? 2 : 1;
    r = ReadOf(Dxf(Hatch(false, kSquarePath, "52|0|41|1|77|0|78|" + std::to_string(n) + "|" + c.lines)));
    ASSERT_TRUE(r.ok) << r.report.Text();
    EXPECT_EQ(r.lines.size(), c.pieces);
    EXPECT_NEAR(r.length, c.length, 1e-9);
    EXPECT_EQ(r.report.Text(), "1 HATCH read");
  }
  // Too fine to draw, or without lines: the boundary, named.
  for (const std::string& fine : {"78|1|" + PatternLine(0, 0, 0, 0, 1e-6, {}), std::string("78|0|")}) {
    r = ReadOf(Dxf(Hatch(false, kSquarePath, "52|0|41|1|77|0|" + fine)));
    EXPECT_NEAR(r.length, 40, 1e-9);
    EXPECT_EQ(r.report.Text(), "1 HATCH pattern drawn as its boundary skipped");
  }
}

// Edges given out of order and direction are joined by their end points into one ring.
TEST(DxfReader, HatchEdgesJoinByTheirEndPoints) {
  const std::string edges =
      "92|1|93|4|72|1|10|0|20|0|11|10|21|0|72|1|10|0|20|10|11|10|21|10|"  // bottom, then top backwards
      "72|1|10|0|20|0|11|0|21|10|72|1|10|10|20|0|11|10|21|10|";         // left backwards, right
  host::geo::dxf::Options boundary;
  boundary.bStyles = false;
  std::vector<host::geo::Polyline> out;
  host::geo::ImportReport report;
  ASSERT_TRUE(host::geo::dxf::Read(Dxf(Hatch(false, edges, "")), boundary, out, report));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].pts.size(), 5u);
  EXPECT_TRUE(out[0].bClosed);
  double length = 0;
  for (size_t i = 1; i < out[0].pts.size(); ++i)
    length += std::hypot(out[0].pts[i].x - out[0].pts[i - 1].x, out[0].pts[i].y - out[0].pts[i - 1].y);
  EXPECT_NEAR(length, 40, 1e-9);
}

// A LEADER's arrowhead has its dimension style's size, as the leader overrides it: the
// header's $DIMSCALE is only the drawing's current style.
TEST(DxfReader, LeaderArrowsTakeTheirStyleAndOverrides) {
  const std::string header = "9|$DIMASZ|40|0.18|9|$DIMSCALE|40|48|";
  const std::string styles = "0|TABLE|2|DIMSTYLE|0|DIMSTYLE|2|SMALL|40|1|41|2.5|0|ENDTAB|";
  const std::string leader = "0|LEADER|3|STANDARD|71|1|10|0|20|0|10|100|20|0|";
  const std::string small = "0|LEADER|3|SMALL|71|1|10|0|20|0|10|100|20|0|";
  const std::string overridden = leader + "1001|ACAD|1000|DSTYLE|1002|{|1070|40|1040|1|1002|}|";
  const struct {
    std::string entities;
    double arrow;  // the arrow's length along the leader
  } cases[] = {{leader, 0.18 * 48}, {small, 2.5}, {overridden, 0.18}};
  for (const auto& c : cases) {
    const Read r = ReadOf(Dxf(c.entities, "", header, styles));
    ASSERT_TRUE(r.ok) << r.report.Text();
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_NEAR(r.lines[1].pts[1].x, c.arrow, 1e-9) << c.entities;
  }
}

// Lines and curves are drawn in the dashes of their line type (LTYPE): their own, their
// layer's (BYLAYER) or their insert's (BYBLOCK), by $LTSCALE and their own scale.
TEST(DxfReader, LineTypesDrawTheirDashes) {
  const std::string tables =
      "0|TABLE|2|LTYPE|0|LTYPE|2|DASHED|73|2|40|0.75|49|0.5|49|-0.25|0|LTYPE|2|CONTINUOUS|73|0|40|0|0|ENDTAB|"
      "0|TABLE|2|LAYER|0|LAYER|2|L|62|7|6|DASHED|0|ENDTAB|";
  const std::string block = "0|BLOCK|2|B|10|0|20|0|0|LINE|6|BYBLOCK|10|0|20|0|11|15|21|0|0|ENDBLK|";
  const struct {
    const char* what;
    std::string entities;
    size_t pieces;
    double length;
  } cases[] = {
      {"its own", "0|LINE|6|DASHED|10|0|20|0|11|15|21|0|", 10, 10},  // 1 on, 0.5 off at $LTSCALE 2
      {"its own scale", "0|LINE|6|DASHED|48|0.5|10|0|20|0|11|15|21|0|", 20, 10},
      {"its layer's", "0|LINE|8|L|10|0|20|0|11|15|21|0|", 10, 10},
      {"its insert's", "0|INSERT|2|B|6|DASHED|10|0|20|0|", 10, 10},
      {"continuous", "0|LINE|8|L|6|CONTINUOUS|10|0|20|0|11|15|21|0|", 1, 15},
      {"round a polyline's corner", "0|LWPOLYLINE|6|DASHED|90|3|70|0|10|0|20|0|10|7.5|20|0|10|7.5|20|7.5|", 10, 10},
      {"a solid stays whole", "0|SOLID|6|DASHED|10|0|20|0|11|15|21|0|12|0|22|15|13|15|23|15|", 1, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = ReadOf(Dxf(c.entities, block, "9|$LTSCALE|40|2|", tables));
    ASSERT_TRUE(r.ok) << r.report.Text();
    EXPECT_EQ(r.lines.size(), c.pieces);
    EXPECT_NEAR(r.length, c.length, 1e-9);
  }
}

// A wide polyline is the fill of the band its widths cover; without styles its centre line.
TEST(DxfReader, WidePolylinesFillTheirBand) {
  const struct {
    const char* what;
    std::string entity;
    size_t rings;
    double length, lo0, lo1, hi0, hi1;
  } cases[] = {
      {"constant width", "0|LWPOLYLINE|90|2|70|0|43|2|10|0|20|0|10|10|20|0|", 1, 24, 0, -1, 10, 1},
      {"tapered", "0|LWPOLYLINE|90|2|70|0|10|0|20|0|40|0|41|2|10|10|20|0|", 1, 2 * std::hypot(10, 1) + 2, 0, -1, 10, 1},
      {"closed: outer and inner ring", "0|LWPOLYLINE|90|4|70|1|43|2|10|0|20|0|10|10|20|0|10|10|20|10|10|0|20|10|", 2,
       44 + 36, -1, -1, 11, 11},
      {"a half circle", "0|LWPOLYLINE|90|2|70|0|43|1|10|-10|20|0|42|1|10|10|20|0|", 1,
       std::numbers::pi * 10.5 + std::numbers::pi * 9.5 + 2, -10.5, -10.5, 10.5, 0},
      {"POLYLINE, widths by vertex", "0|POLYLINE|70|0|40|2|41|2|0|VERTEX|10|0|20|0|0|VERTEX|10|10|20|0|0|SEQEND|", 1,
       24, 0, -1, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = ReadOf(Dxf(c.entity));
    ASSERT_TRUE(r.ok) << r.report.Text();
    ASSERT_EQ(r.lines.size(), c.rings);
    for (const auto& l : r.lines) EXPECT_EQ(l.nFill, r.lines[0].nFill);
    EXPECT_NE(r.lines[0].nFill, 0u);
    const double tol = 0.01;  // an arc's chords, and the ends square to the last chord
    EXPECT_NEAR(r.length, c.length, tol);
    EXPECT_NEAR(r.lo[0], c.lo0, tol);
    EXPECT_NEAR(r.lo[1], c.lo1, tol);
    EXPECT_NEAR(r.hi[0], c.hi0, tol);
    EXPECT_NEAR(r.hi[1], c.hi1, tol);
  }
  host::geo::dxf::Options centre;
  centre.bStyles = false;
  std::vector<host::geo::Polyline> out;
  host::geo::ImportReport report;
  ASSERT_TRUE(host::geo::dxf::Read(Dxf(cases[0].entity), centre, out, report));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].pts, (std::vector<Pt2d>{{0, 0}, {10, 0}}));
}

// A value longer than a pair keeps the size of (64 KiB) is found again whole: a layer of a
// long name, frozen in the table, hides the line on it.
TEST(DxfReader, LongValuesReadWhole) {
  const std::string name(70000, 'L');
  const std::string tables = "0|TABLE|2|LAYER|0|LAYER|2|" + name + " |70|1|0|ENDTAB|";
  const Read r = ReadOf(Dxf("0|LINE|8|" + name + "|10|0|20|0|11|1|21|0|0|LINE|8|" + name + "X|10|0|20|0|11|1|21|0|", "",
                            "", tables));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.report.Text(), "1 LINE read, 1 LINE on a frozen layer skipped");
}

// A SPLINE whose knots cannot be used is drawn on uniform ones, and the report says so: a
// closed one as the closed curve over its control points, not an open arc of it.
TEST(DxfReader, SplinesOfUnusableKnotsAreNamed) {
  const std::string square = "10|0|20|0|10|10|20|0|10|10|20|10|10|0|20|10|";
  const std::string knots = "40|3|40|2|40|1|40|0|";  // four of the eight, backwards
  for (const char* flags : {"1", "0"}) {
    SCOPED_TRACE(flags);
    const Read r = ReadOf(Dxf("0|SPLINE|70|" + std::string(flags) + "|71|3|72|4|73|4|" + knots + square));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.report.Text(), "1 SPLINE read, a SPLINE of knots not in order drawn on uniform knots");
    const auto& pts = r.lines[0].pts;
    const double gap = std::hypot(pts.back().x - pts.front().x, pts.back().y - pts.front().y);
    if (flags[0] == '1') {
      EXPECT_LT(gap, 1e-9);
      EXPECT_NEAR(r.lo[0], 10.0 / 24, 1e-3);  // the closed cubic B-spline over the square: at mid-side
      // (P2 + 23 P3 + 23 P0 + P1) / 48
      EXPECT_NEAR(r.hi[1], 10 - 10.0 / 24, 1e-3);
    } else {
      EXPECT_NEAR(gap, 10, 1e-9);  // clamped: from the first control point to the last
    }
  }
}

// A text style's TrueType font draws the text when the host has it, as the fill of its
// outlines; else a metric-compatible font, else the stroke font, and the report says which
// stood in for which. An SHX font is drawn in the stroke font.
TEST(DxfReader, TextStylesDrawInTheirFonts) {
  const std::string tables =
      "0|TABLE|2|STYLE|0|STYLE|2|SANS|70|0|3|DejaVuSans.ttf|1001|ACAD|1000|DejaVu Sans|1071|0|"
      "0|STYLE|2|NOTES|70|0|3|arial.ttf|0|STYLE|2|PLAIN|70|0|3|txt.shx|0|ENDTAB|";
  const struct {
    const char* style;
    bool filled;
    const char* report;
  } cases[] = {{"SANS", true, "1 TEXT read"},
               {"NOTES", false, "1 TEXT read, style NOTES: Arial drawn in Roman Simplex"},
               {"PLAIN", false, "1 TEXT read, style PLAIN: txt.shx drawn in Roman Simplex"},
               {"STANDARD", false, "1 TEXT read"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    const Read r = ReadOf(Dxf("0|TEXT|7|" + std::string(c.style) + "|10|0|20|0|40|10|1|Ho|", "", "", tables), true);
    ASSERT_TRUE(r.ok) << r.report.Text();
    EXPECT_EQ(r.report.Text(), c.report);
    ASSERT_FALSE(r.lines.empty());
    for (const auto& l : r.lines) EXPECT_EQ(l.nFill != 0, c.filled);
    EXPECT_NEAR(r.hi[1], 10, 0.2) << "the capitals' height";
  }
}

// A MULTILEADER: its arrowhead, the leader line from the arrowhead's base through the
// last point and along the dogleg, and its text (as ezdxf_uncommon's, which GDAL draws alike).
TEST(DxfReader, MultiLeadersDrawLinesArrowsAndText) {
  const std::string mleader =
      "0|MULTILEADER|300|CONTEXT_DATA{|40|1|41|1|140|1|290|1|304|AB|11|0|21|0|31|1|12|-5|22|1|32|0|"
      "302|LEADER{|290|1|291|1|10|0|20|0|30|0|11|-1|21|0|31|0|40|2|304|LEADER_LINE{|10|10|20|0|30|0|305|}|303|}|"
      "301|}|";
  const Read r = ReadOf(Dxf(mleader), true);
  ASSERT_TRUE(r.ok) << r.report.Text();
  EXPECT_EQ(r.report.Text(), "1 MULTILEADER read");
  ASSERT_GE(r.lines.size(), 3u);
  EXPECT_TRUE(r.lines[0].bClosed);  // the arrowhead, its tip on the first vertex
  EXPECT_EQ(r.lines[0].pts[0], Pt2d(10, 0));
  EXPECT_EQ(r.lines[1].pts, (std::vector<Pt2d>{{9, 0}, {0, 0}, {-2, 0}}));
  EXPECT_NEAR(r.hi[1], 1, 1e-9);  // the text hangs from its top left
  EXPECT_NEAR(r.lo[0], -5, 0.5);  // and starts there, less the font's side bearing
}

// A MULTILEADER whose content is a block: the block (found by its BLOCK_RECORD's handle,
// from the table or the BLOCK's owner) at the content's position, scaled and turned, where
// GDAL draws it (ogrinfo's figures for the same file).
TEST(DxfReader, MultiLeadersDrawTheirBlock) {
  const std::string mark = "0|LINE|8|0|10|-1|20|0|11|1|21|0|0|LINE|8|0|10|0|20|-1|11|0|21|1|0|ENDBLK|";
  const std::string mleader =
      "0|MULTILEADER|8|0|300|CONTEXT_DATA{|40|1|140|1|290|0|296|1|341|1F|15|10|25|10|35|0|16|2|26|2|36|1|46|0.5|"
      "301|}|172|1|344|1F|";
  const std::string table = "0|TABLE|2|BLOCK_RECORD|0|BLOCK_RECORD|5|1F|2|MARK|0|ENDTAB|";
  const struct {
    const char* what;
    std::string blocks, tables;
    size_t lines;
  } cases[] = {
      {"by the table", "0|BLOCK|2|MARK|10|0|20|0|" + mark, table, 2},
      {"by the block's owner", "0|BLOCK|330|1f|2|MARK|10|0|20|0|" + mark, "", 2},
      {"of no block", "0|BLOCK|2|MARK|10|0|20|0|" + mark, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = ReadOf(Dxf(mleader, c.blocks, "", c.tables));
    ASSERT_TRUE(r.ok) << r.report.Text();
    ASSERT_EQ(r.lines.size(), c.lines) << r.report.Text();
    if (!c.lines) continue;
    const std::vector<Pt2d> gdal[] = {{{8.24483487621925, 9.04114892279159}, {11.7551651237807, 10.9588510772084}},
                                      {{10.9588510772084, 8.24483487621925}, {9.04114892279159, 11.7551651237807}}};
    for (size_t i = 0; i < 2; ++i)
      for (size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(r.lines[i].pts[k].x, gdal[i][k].x, 1e-9);
        EXPECT_NEAR(r.lines[i].pts[k].y, gdal[i][k].y, 1e-9);
      }
  }
}

// A linear DIMENSION without its block is drawn from its points: the dimension line, the
// extension lines (from DIMEXO off their origins to DIMEXE past the line) and an arrowhead
// inside each end; other kinds are left out and named by their kind.
TEST(DxfReader, DimensionsWithoutBlocksAreDrawnFromTheirPoints) {
  const struct {
    const char* what;
    std::string dims;
    double length;  // of the lines, arrowheads left out (closed)
  } cases[] = {
      {"horizontal", "70|0|10|10|20|10|13|0|23|0|14|10|24|0|50|0|", 10 + 2 * (10 - 0.0625 + 0.18)},
      {"vertical, by its rotation", "70|0|10|10|20|10|13|0|23|0|14|0|24|10|50|90|", 10 + 2 * (10 - 0.0625 + 0.18)},
      {"aligned", "70|1|10|-1|20|7|13|0|23|0|14|3|24|4|", 5 + 2 * (5 - 0.0625 + 0.18)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = ReadOf(Dxf("0|DIMENSION|2|*D9|" + c.dims));
    ASSERT_TRUE(r.ok) << r.report.Text();
    EXPECT_EQ(r.report.Text(), "1 DIMENSION read");
    double open = 0;
    size_t arrows = 0;
    for (const auto& l : r.lines) {
      if (l.bClosed) {
        ++arrows;
        continue;
      }
      for (size_t i = 1; i < l.pts.size(); ++i) open += std::hypot(l.pts[i].x - l.pts[i - 1].x, l.pts[i].y - l.pts[i - 1].y);
    }
    EXPECT_EQ(arrows, 2u);
    EXPECT_NEAR(open, c.length, 1e-9);
  }
  for (const auto& [type, named] : {std::pair{"2", "1 angular DIMENSION without its block skipped"},
                                     std::pair{"35", "1 diameter DIMENSION without its block skipped"},
                                     std::pair{"4", "1 radius DIMENSION without its block skipped"},
                                     std::pair{"6", "1 ordinate DIMENSION without its block skipped"}})
    EXPECT_EQ(ReadOf(Dxf(std::string("0|DIMENSION|2|*D9|70|") + type + "|10|0|20|0|15|1|25|0|")).report.Text(), named);
}

TEST(DxfReader, HostileFilesAreRefusedWithAReason) {
  const std::string self = "0|BLOCK|2|A|10|0|20|0|0|INSERT|2|A|10|0|20|0|0|ENDBLK|";
  std::string deep;
  for (int i = 0; i < 20; ++i)
    deep += "0|BLOCK|2|B" + std::to_string(i) + "|10|0|20|0|0|INSERT|2|B" + std::to_string(i + 1) +
            "|10|0|20|0|0|ENDBLK|";
  struct Case {
    std::string bytes, why;
  } cases[] = {
      {Dxf("0|INSERT|2|A|10|0|20|0|", self), "block A inserts itself"},
      {Dxf("0|INSERT|2|B0|10|0|20|0|", deep), "blocks nested deeper than 16"},
      {Dxf("0|INSERT|2|BOX|10|0|20|0|70|1000|71|1001|", kBox), "more than 1000000 points"},
      {Dxf("0|INSERT|2|EMPTY|10|0|20|0|70|2147483647|71|2147483647|", "0|BLOCK|2|EMPTY|10|0|20|0|0|ENDBLK|"),
       "its inserts expand to more than 64000000 group pairs"},
      {Dxf("0|LINE|10|x|20|0|11|1|21|1|"), "a LINE with a value that is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const Read r = ReadOf(c.bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.report.Refusal(), c.why);
  }
}
}  // namespace
