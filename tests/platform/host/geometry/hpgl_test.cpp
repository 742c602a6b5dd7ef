// The HPGL reader: what each command draws, at which size, and what the report says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/geometry/import_report.h"
#include "host/geometry/vector_readers.h"

namespace {
using host::geo::ImportReport;
using host::geo::Polyline;

struct Extent {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};

Extent ExtentOf(const std::vector<Polyline>& lines) {
  Extent e;
  for (const Polyline& l : lines)
    for (const Pt2d& p : l.pts) {
      e.x0 = std::min(e.x0, p.x);
      e.y0 = std::min(e.y0, p.y);
      e.x1 = std::max(e.x1, p.x);
      e.y1 = std::max(e.y1, p.y);
    }
  return e;
}

// Read(bytes, report) -> the drawing; fails the test when the file is refused.
std::vector<Polyline> Read(const std::string& bytes, ImportReport& report) {
  std::vector<Polyline> out;
  EXPECT_TRUE(host::geo::ReadHpgl(bytes, out, report)) << report.Text() << "\n" << bytes;
  return out;
}

std::vector<Polyline> Read(const std::string& bytes) {
  ImportReport report;
  return Read(bytes, report);
}

std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / "plt" / name,
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

double Distance(Pt2d a, Pt2d b) { return std::hypot(a.x - b.x, a.y - b.y); }

// PE's number: the sign in the lowest bit, base-64 digits (base 32 in 7-bit mode), least
// significant first, the last one from the terminating range.
std::string PeNumber(long long v, bool sevenBit = false) {
  unsigned long long n = v < 0 ? (static_cast<unsigned long long>(-v) << 1) | 1 : static_cast<unsigned long long>(v) << 1;
  const unsigned base = sevenBit ? 32 : 64, term = sevenBit ? 95 : 191;
  std::string out;
  while (n >= base) {
    out += static_cast<char>(63 + n % base);
    n /= base;
  }
  out += static_cast<char>(term + n);
  return out;
}

TEST(HpglReader, SquareInAbsoluteAndRelativeForm) {
  const char* forms[] = {
      "IN;SP1;PU0,0;PD400,0,400,400,0,400,0,0;PU;",
      "IN;PA;PU0,0;PR;PD400,0,0,400,-400,0,0,-400;PU;SP0;",
      "in;pu 0 0;pd 400 0 400 400\r\n0 400 0 0;sp0",
      "IN;PU0,0PD400,0,400,400,0,400,0,0PU",  // no separators between commands
  };
  for (const char* form : forms) {
    ImportReport report;
    const std::vector<Polyline> out = Read(form, report);
    ASSERT_EQ(out.size(), 1u) << form;
    EXPECT_EQ(out[0].pts, (std::vector<Pt2d>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})) << form;
    EXPECT_FALSE(report.LeftOut()) << report.Text();
  }
}

TEST(HpglReader, RefusesBrokenFiles) {
  const char* cases[] = {"PD1,2,3;", "PU1,x;", "\x80\x81\x82\x83\x84\x85\x86PD", "PD99999999999,0;", "P", "12;",
                         "PR;PD1073741824,0,1073741824,0;"};
  for (const char* bytes : cases) {
    std::vector<Polyline> out;
    ImportReport report;
    EXPECT_FALSE(host::geo::ReadHpgl(bytes, out, report)) << bytes;
    EXPECT_TRUE(report.Refused()) << bytes;
  }
}

// Bytes that begin no command or parameter are passed over, as a plotter passes them, and
// named in the report; the drawing around them is whole.
TEST(HpglReader, StrayBytesPassedOver) {
  const struct {
    std::string bytes;
    const char* note;
  } cases[] = {
      {"IN;PU0,0;PD400,0,400,400;PU;!SP0;", "1 stray byte passed over (the first at offset 28)"},
      {"IN;PU0,0;PD400,0,\xFF#400,400;PU;", "2 stray bytes passed over (the first at offset 17)"},
      {"IN;PU0,0;X;PD400,0,400,400;Z", "2 stray bytes passed over (the first at offset 9)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ImportReport report;
    const std::vector<Polyline> out = Read(c.bytes, report);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].pts, (std::vector<Pt2d>{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(report.Text(), std::string("1 PD read, ") + c.note);
  }
}

// P1 and P2 (IP, IR, PS) and user units (SC) in all their forms: the unit square of user
// units drawn as a box, its size in millimetres.
TEST(HpglReader, UserUnitsMapOntoP1AndP2) {
  struct Case {
    const char* setup;
    double x0, y0, width, height;  // of the box PU0,0 PD1,0,1,1,0,1,0,0 (millimetres)
  } cases[] = {
      {"", 0, 0, 0.025, 0.025},                                   // plotter units
      {"IP0,0,4000,2000;SC0,1,0,1;", 0, 0, 100, 50},              // anisotropic
      {"IP0,0,4000,2000;SC0,1,0,1,0;", 0, 0, 100, 50},
      {"IP0,0,4000,2000;SC0,1,0,1,1;", 25, 0, 50, 50},            // isotropic, centred
      {"IP0,0,4000,2000;SC0,1,0,1,1,0,0;", 0, 0, 50, 50},         // isotropic, at the left
      {"IP0,0,4000,2000;SC0,40,0,80,2;", 0, 0, 1, 2},             // factors: 40 and 80 units
      {"IP0,0,4000,2000;SC-1,1,-1,1;", 50, 25, 50, 25},           // P1 is user (-1, -1)
      {"IP0,0,4000,2000;SC0,1,0,1;IP400,400;", 10, 10, 100, 50},  // P1 moves, P2 keeps its distance
      {"SC0,1,0,1;", 15.075, 13.025, 250, 180},                   // the default P1 and P2: an A4 page
      {"IP0,0,4000,2000;SC0,1,0,1;SC;", 0, 0, 0.025, 0.025},      // SC alone: user units off
      {"IP0,0,4000,2000;SC0,0,0,1;", 0, 0, 0.025, 0.025},         // no extent: ignored
      {"PS8000,4000;IR50,50,100,100;SC0,1,0,1;", 100, 50, 100, 50},  // P1 and P2 in percent of the page
      {"IP0,0,4000,2000;SC1,0,1,0;", 0, 0, 100, 50},             // mirrored both ways
  };
  for (const Case& c : cases) {
    const std::string file = std::string("IN;") + c.setup + "PU0,0;PD1,0,1,1,0,1,0,0;";
    const Extent e = ExtentOf(Read(file));
    EXPECT_NEAR(e.x0, c.x0, 1e-9) << c.setup;
    EXPECT_NEAR(e.y0, c.y0, 1e-9) << c.setup;
    EXPECT_NEAR(e.Width(), c.width, 1e-9) << c.setup;
    EXPECT_NEAR(e.Height(), c.height, 1e-9) << c.setup;
  }
}

TEST(HpglReader, WindowClipsAndRotationTurns) {
  // IW: the diagonal is cut at the window, the part beyond it left out.
  std::vector<Polyline> out = Read("IN;IW0,0,200,400;PU0,0;PD400,400,0,400;");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].pts, (std::vector<Pt2d>{{0, 0}, {5, 5}}));
  EXPECT_EQ(out[1].pts, (std::vector<Pt2d>{{5, 10}, {0, 10}}));
  // The window in user units, as drivers write it under a flipped y axis (600 units an
  // inch, y down): a square inside it is whole, a line beyond it cut at its edge.
  out = Read("IN;IP0,0,1016,-1016;SC0,600,0,600;IW0,0,6000,6000;PU100,100;PD500,100,500,500,100,500,100,100;"
             "PU100,100;PD100,-300;");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(ExtentOf({out[0]}).Width(), 400 / 600.0 * 25.4, 1e-9);
  EXPECT_EQ(out[0].pts.size(), 5u);
  EXPECT_NEAR(out[1].pts.back().y, 0, 1e-9);
  // Fixed in plotter units once set: a later SC does not move it.
  out = Read("IN;SC0,10,0,10;IW0,0,5,5;SC;PU0,1000;PD10000,1000;");  // user 5 is plotter 603 + 5000
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(out[0].pts.front().x, 603 * 0.025, 1e-9);
  EXPECT_NEAR(out[0].pts.back().x, 5603 * 0.025, 1e-9);
  // RO: the plot is turned counter-clockwise on the page.
  const struct {
    int degrees;
    Pt2d end;
  } turns[] = {{0, {10, 0}}, {90, {0, 10}}, {180, {-10, 0}}, {270, {0, -10}}};
  for (const auto& t : turns) {
    out = Read("IN;RO" + std::to_string(t.degrees) + ";PU0,0;PD400,0;");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(Distance(out[0].pts.back(), t.end), 0, 1e-9) << t.degrees;
  }
}

// With a page (PS), a turned plot is moved back onto it: the turned page's lower left
// corner is the page's, and IP puts P1 and P2 on the turned page's corners.
TEST(HpglReader, RotatedPlotLiesOnItsPage) {
  const struct {
    int degrees;
    std::vector<Pt2d> pts;  // plotter units of the 4000 x 2000 page
    Pt2d p2;                // where user point (1, 1) falls: P2 after IP
  } turns[] = {{0, {{100, 200}, {1000, 200}, {1000, 700}}, {4000, 2000}},
               {90, {{3800, 100}, {3800, 1000}, {3300, 1000}}, {0, 2000}},
               {180, {{3900, 1800}, {3000, 1800}, {3000, 1300}}, {0, 0}},
               {270, {{200, 1900}, {200, 1000}, {700, 1000}}, {4000, 0}}};
  for (const auto& t : turns) {
    SCOPED_TRACE(t.degrees);
    const std::string setup = "IN;PS4000,2000;RO" + std::to_string(t.degrees) + ";IP;";
    std::vector<Polyline> out = Read(setup + "PU100,200;PD1000,200,1000,700;");
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].pts.size(), t.pts.size());
    for (size_t i = 0; i < t.pts.size(); ++i) EXPECT_NEAR(Distance(out[0].pts[i], t.pts[i] * 0.025), 0, 1e-9) << i;
    out = Read(setup + "SC0,1,0,1;PU0,0;PD1,1;");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(Distance(out[0].pts.back(), t.p2 * 0.025), 0, 1e-9);
  }
  // IR counts in the turned page too: 50 % across a page turned by 90 degrees is half its width.
  const std::vector<Polyline> out = Read("IN;PS4000,2000;RO90;IR50,0;SC0,1,0,1;PU0,0;PD0,1;");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(Distance(out[0].pts.front(), Pt2d(4000, 1000) * 0.025), 0, 1e-9);
  // The CAD plot turned on its page: on the page's side of both axes, 10.92 mm from them.
  const Extent e = ExtentOf(Read(Fixture("jemgreen_test-Model.PLT")));
  EXPECT_NEAR(e.x0, 10.92, 0.01);
  EXPECT_NEAR(e.y0, 10.92, 0.01);
}

// SM: the symbol drawn centred on every point the pen goes to, PE's points included.
TEST(HpglReader, SymbolsAtEveryPoint) {
  auto pair = [](long long x, long long y) { return PeNumber(x) + PeNumber(y); };
  const struct {
    std::string points, report;
  } cases[] = {{"PU0,0;PD4000,0,4000,4000;", "3 SM read, 2 PD read"},
               {"PE<=" + pair(0, 0) + pair(4000, 0) + pair(0, 4000) + ";", "3 SM read, 1 PE read, 1 PD read"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    ImportReport report;
    const std::vector<Polyline> out = Read("IN;SI0.4,0.4;SM*;" + c.points + "SM;PU;PD0,4000;", report);
    EXPECT_EQ(report.Text(), c.report);
    // A star on each corner, centred across it: the drawing reaches as far past 0 as past
    // 100 mm, by half a star (2 mm wide in Roman Simplex at this size).
    const Extent e = ExtentOf(out);
    EXPECT_NEAR(e.x0, -1, 1e-6);
    EXPECT_NEAR(e.x1, 101, 1e-6);
    EXPECT_LT(e.y0, 0);
    EXPECT_GT(e.y1, 100);
  }
}

// Arcs, circles and outlines: where they go, that they lie on their circle, and where the
// pen is afterwards (the next line starts there).
TEST(HpglReader, ArcsCirclesAndOutlines) {
  auto onCircle = [](const Polyline& l, Pt2d c, double r) {
    for (const Pt2d& p : l.pts) EXPECT_NEAR(Distance(p, c), r, 1e-6);
  };
  // A quarter arc about (0, 0) from (10, 0) counter-clockwise, the same by AR, then a line.
  for (const char* arc : {"AA0,0,90", "AR-400,0,90"}) {
    std::vector<Polyline> out = Read(std::string("IN;PU400,0;PD;") + arc + ";PD0,0;");
    ASSERT_EQ(out.size(), 1u) << arc;
    EXPECT_NEAR(Distance(out[0].pts.front(), {10, 0}), 0, 1e-9);
    EXPECT_NEAR(Distance(out[0].pts[out[0].pts.size() - 2], {0, 10}), 0, 1e-9);
    EXPECT_EQ(out[0].pts.back(), Pt2d(0, 0));
    EXPECT_GT(out[0].pts.size(), 20u) << "chords within 0.001 mm";
    out[0].pts.pop_back();
    onCircle(out[0], {0, 0}, 10);
  }
  // A circle is drawn with the pen up too, closed, and leaves the pen at its centre.
  std::vector<Polyline> out = Read("IN;PU400,400;CI200;PD400,0;");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(out[0].bClosed);
  EXPECT_EQ(out[0].pts.front(), out[0].pts.back());
  onCircle(out[0], {10, 10}, 5);
  EXPECT_EQ(out[1].pts.front(), Pt2d(10, 10));
  // Three-point arc: through (0, 10) from (-10, 0) to (10, 0), clockwise.
  out = Read("IN;PU-400,0;PD;AT0,400,400,0;");
  ASSERT_EQ(out.size(), 1u);
  onCircle(out[0], {0, 0}, 10);
  EXPECT_EQ(out[0].pts.back(), Pt2d(10, 0));
  for (const Pt2d& p : out[0].pts) EXPECT_GE(p.y, -1e-9);
  // Rectangles, filled or edged, absolute or relative: the same outline; the pen stays.
  for (const char* rect : {"EA800,400", "RA800,400", "ER400,200", "RR400,200"}) {
    out = Read(std::string("IN;PU400,200;") + rect + ";");
    ASSERT_EQ(out.size(), 1u) << rect;
    EXPECT_EQ(out[0].pts, (std::vector<Pt2d>{{10, 5}, {20, 5}, {20, 10}, {10, 10}, {10, 5}})) << rect;
  }
  // A wedge: centre, out along 0 degrees, a quarter arc, back to the centre.
  for (const char* wedge : {"EW400,0,90", "WG400,0,90"}) {
    out = Read(std::string("IN;PU0,0;") + wedge + ";");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].pts.front(), Pt2d(0, 0));
    EXPECT_EQ(out[0].pts[1], Pt2d(10, 0));
    EXPECT_NEAR(Distance(out[0].pts[out[0].pts.size() - 2], {0, 10}), 0, 1e-9);
    EXPECT_TRUE(out[0].bClosed);
  }
  // A Bezier curve ends on its end point.
  out = Read("IN;PU0,0;PD;BZ0,400,400,400,400,0;");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].pts.back(), Pt2d(10, 0));
  EXPECT_NEAR(ExtentOf(out).y1, 7.5, 0.003);  // chords within a 100,000th of the A4 page
  // In user units the arc follows the scaling.
  out = Read("IN;IP0,0,400,400;SC0,1,0,1;PU1,0;PD;AA0,0,90;");
  onCircle(out[0], {0, 0}, 10);
}

// Each polygon is drawn once: FP as one fill of both subpolygons (its outline marked with
// it), EP as outlines; the other after it adds only what is missing.
TEST(HpglReader, PolygonsDrawnOnceByFillOrEdge) {
  const std::string polygon = "IN;PU0,0;PM0;PD400,0,400,400;PM1;PU800,0;PD1200,0,1200,400;PM2;";
  const struct {
    const char* draw;
    size_t fills, lines;
    bool edged;  // the fill's outline is marked with it
    const char* report;
  } cases[] = {{"FP;EP;", 2, 0, true, "1 FP read, 1 EP read"},  // as KiCad writes it
               {"EP;FP;", 2, 2, false, "1 EP read, 1 FP read"},
               {"FP;FP;", 2, 0, true, "2 FP read"},
               {"EP;", 0, 2, false, "1 EP read"},
               {"RA400,400;", 1, 0, true, "1 RA read"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    ImportReport report;
    const std::vector<Polyline> out = Read(polygon + c.draw, report);
    size_t fills = 0, lines = 0;
    for (const Polyline& l : out) {
      EXPECT_TRUE(l.bClosed);
      EXPECT_EQ(l.pts.front(), l.pts.back());
      if (l.nFill) {
        EXPECT_EQ(l.nFill, out.back().nFill) << "one region";
        EXPECT_EQ(l.bEdge, c.edged);
      }
      (l.nFill ? fills : lines) += 1;
    }
    EXPECT_EQ(fills, c.fills);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(report.Text(), c.report);
  }
  // A fill is cut to the window as a polygon: a closed ring along the window's edge.
  const std::vector<Polyline> cut = Read("IN;IW0,0,200,200;PU0,0;PM0;PD400,0,400,400,0,400;PM2;FP;");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].pts.size(), 5u);
  const Extent e = ExtentOf(cut);
  EXPECT_EQ(e.Width(), 5);
  EXPECT_EQ(e.Height(), 5);
  // Kept in the buffer and never filled: nothing is drawn.
  std::vector<Polyline> none;
  ImportReport empty;
  ASSERT_TRUE(host::geo::ReadHpgl("IN;PM0;PD400,0,400,400;PM2;", none, empty));
  EXPECT_TRUE(none.empty());
}

// LT: lines drawn in their dashes, the pattern going on across corners; labels solid.
TEST(HpglReader, LineTypesDrawTheirDashes) {
  auto length = [](const std::vector<Polyline>& lines) {
    double sum = 0;
    for (const Polyline& l : lines)
      for (size_t i = 1; i < l.pts.size(); ++i) sum += Distance(l.pts[i - 1], l.pts[i]);
    return sum;
  };
  const struct {
    const char* commands;
    size_t pieces;
    double drawn;  // millimetres
  } cases[] = {
      {"LT2,10,1;PU0,0;PD4000,0;", 10, 50},                   // 5 mm drawn, 5 left out
      {"LT2,8,1;PU0,0;PD2000,0,2000,2000;", 13, 52},          // the dash at 48..52 turns the corner
      {"LT-2,30,1;PU0,0;PD4000,0;", 3, 50},                   // adaptive: 3 repeats of 33.3 mm
      {"UL2,1,3;LT2,8,1;PU0,0;PD4000,0;", 13, 26},            // 2 mm drawn, 6 left out
      {"LT1,10,1;PU0,0;PD4000,0;", 10, 0},                    // dots, one a pattern
      {"LT0;PU0,0;PD4000,0,4000,4000;", 3, 0},                // a dot at each point
      {"LT2,10,1;LT;PU0,0;PD4000,0;", 1, 100},                // LT alone: solid again
      {"IP0,0,3000,4000;LT2;PU0,0;PD4000,0;", 20, 50},        // 4 % of the 125 mm diagonal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    const std::vector<Polyline> out = Read(std::string("IN;") + c.commands);
    EXPECT_EQ(out.size(), c.pieces);
    EXPECT_NEAR(length(out), c.drawn, 1e-6);
  }
  const std::string label = "SI0.5,1;PU0,0;LBH\x03";
  EXPECT_EQ(Read("IN;LT2,1,1;" + label).size(), Read("IN;" + label).size());
  ImportReport report;
  Read("IN;LT9;PU0,0;PD400,0;", report);
  EXPECT_EQ(report.Text(), "1 PD read, 1 LT skipped");
}

// PE: the same drawing in 8-bit and 7-bit form, with fractional bits, an absolute point and
// pen-up moves; values are in current units.
TEST(HpglReader, EncodedPolylines) {
  auto pair = [](long long x, long long y, bool seven = false) { return PeNumber(x, seven) + PeNumber(y, seven); };
  const std::string eightBit = "PE:" + PeNumber(1) + "<=" + pair(400, 0) + pair(400, 0) + pair(0, 400) +
                               "<" + pair(-800, -400) + pair(-400, 0) + ";";
  const std::string sevenBit = "PE7:" + PeNumber(1, true) + "<=" + pair(400, 0, true) + pair(400, 0, true) +
                               pair(0, 400, true) + "<" + pair(-800, -400, true) + pair(-400, 0, true) + ";";
  const std::string fraction = "PE>" + PeNumber(2) + "<=" + pair(1600, 0) + pair(1600, 0) + pair(0, 1600) +
                               "<" + pair(-3200, -1600) + "\r\n" + pair(-1600, 0) + ";";
  for (const std::string& pe : {eightBit, sevenBit, fraction}) {
    ImportReport report;
    const std::vector<Polyline> out = Read("IN;" + pe + "PU;", report);
    ASSERT_EQ(out.size(), 2u) << pe;
    EXPECT_EQ(out[0].pts, (std::vector<Pt2d>{{10, 0}, {20, 0}, {20, 10}}));
    EXPECT_EQ(out[1].pts, (std::vector<Pt2d>{{0, 0}, {-10, 0}}));
    EXPECT_EQ(report.Text(), "1 PE read");
  }
  // In user units.
  const Extent e = ExtentOf(Read("IN;IP0,0,4000,4000;SC0,1,0,1;PE=" + pair(0, 0) + pair(1, 1) + ";"));
  EXPECT_NEAR(e.Width(), 100, 1e-9);
  // A value beyond the plotter's range is refused.
  std::vector<Polyline> out;
  ImportReport report;
  EXPECT_FALSE(host::geo::ReadHpgl("PE" + pair(1LL << 40, 0) + ";", out, report));
  EXPECT_TRUE(report.Refused());
}

// A file wrapped in PCL, with device-control sequences: the same drawing; PCL's own text
// and raster data are named as left out.
TEST(HpglReader, PclWrapperAndDeviceControl) {
  const std::string square = "PU0,0;PD400,0,400,400,0,400,0,0;";
  const std::string raster = std::string("\x1B*b6W", 5) + "PD0,0;";  // data that looks like HPGL
  const struct {
    std::string bytes;
    const char* report;
  } cases[] = {
      {"\x1B.(;\x1B.I81;;17:\x1B.N;19:\x1B.@;0:IN;" + square + "\x1B.)", "1 PD read"},
      {std::string("\x1B%-12345X@PJL ENTER LANGUAGE=PCL\r\n\x1B" "E\x1B%0BIN;") + square + "\x1B%0A\x1B" "E\x1B%-12345X",
       "1 PD read"},
      {std::string("\x1B%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE = HPGL2\r\nIN;") + square +
           "\x1B%-12345X@PJL EOJ\r\n\x1B%-12345X",
       "1 PD read"},
      {"\x1B" "E\x1B&l1O" + raster + "Page one\x1B%1BIN;" + square + "\x1B%1A" + raster + "\x1B" "E",
       "1 PD read, 3 PCL skipped"},
  };
  for (const auto& c : cases) {
    ImportReport report;
    const std::vector<Polyline> out = Read(c.bytes, report);
    ASSERT_EQ(out.size(), 1u) << c.bytes;
    EXPECT_EQ(out[0].pts.size(), 5u);
    EXPECT_EQ(report.Text(), c.report);
  }
  // A driver's setup right after PJL's ENTER LANGUAGE holds: the same drawing as bare.
  const std::string setup = "BPIN;PS20000,10000;RO90;IP;IR0,0,100,100;SC0,100,0,100;PU10,10;PD90,10,90,50;";
  EXPECT_EQ(Read("\x1B%-12345X@PJL ENTER LANGUAGE=HPGL2\n" + setup + "\x1B%-12345X")[0].pts, Read(setup)[0].pts);
  // PCL that never enters HP-GL/2 draws nothing.
  std::vector<Polyline> out;
  ImportReport report;
  ASSERT_TRUE(host::geo::ReadHpgl("\x1B" "E" + square + "\x1B" "E", out, report));
  EXPECT_TRUE(out.empty());
}

// Labels in the stroke font: SI's cap height, DI's direction, the pen after the label, DT's
// terminator, and the characters the font lacks named in the report.
TEST(HpglReader, LabelsInTheStrokeFont) {
  ImportReport report;
  std::vector<Polyline> out = Read("IN;SI0.5,1;LBH\x03PD;PR0,-40;", report);
  ASSERT_GE(out.size(), 2u);
  Extent e = ExtentOf({out.begin(), out.end() - 1});
  EXPECT_NEAR(e.y0, 0, 1e-9);
  EXPECT_NEAR(e.Height(), 10, 1e-6) << "cap height 1 cm";
  EXPECT_NEAR(out.back().pts.front().x, 7.5, 1e-9) << "one cell is 1.5 widths";
  EXPECT_EQ(report.Text(), "1 LB read, 1 PR read");

  e = ExtentOf(Read("IN;SI0.5,1;DI0,1;LBH\x03"));  // upwards: the letter lies on its left side
  EXPECT_NEAR(e.x1, 0, 1e-6);
  EXPECT_NEAR(e.Width(), 10, 1e-6);

  ImportReport terminated;
  out = Read("IN;DT#;LBH#PU0,0;DT;LB\xA4H\x03", terminated);
  EXPECT_EQ(terminated.Text(), "2 LB read, Roman Simplex has no glyph for \u00a4");
}

// UC: a character drawn by its own strokes on the grid of the label cell (6 by 16 units
// of SI's 4 mm by 8 mm character here), the pen one cell on afterwards.
TEST(HpglReader, UserDefinedCharacters) {
  using Lines = std::vector<std::vector<Pt2d>>;
  const struct {
    const char* commands;
    Lines lines;  // millimetres
  } cases[] = {
      // A box on the character's 4 by 8 units; the pen goes on from the next cell (6 mm on).
      {"PA1000,1000;UC99,4,0,0,8,-4,0,0,-8;PD;PR400,0;",
       {{{25, 25}, {29, 25}, {29, 33}, {25, 33}, {25, 25}}, {{31, 25}, {41, 25}}}},
      // Pen-up moves between strokes; the pen starts up.
      {"UC2,0,99,0,8,-99,2,-8,99,0,8;", {{{2, 0}, {2, 8}}, {{4, 0}, {4, 8}}}},
      // In the label's direction and slant.
      {"DI0,1;UC99,4,0;PD;PR0,40;", {{{0, 0}, {0, 4}}, {{0, 6}, {0, 7}}}},
      {"SL1;UC99,0,8;", {{{0, 0}, {8, 8}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    ImportReport report;
    const std::vector<Polyline> out = Read(std::string("IN;SI0.4,0.8;") + c.commands, report);
    ASSERT_EQ(out.size(), c.lines.size());
    for (size_t i = 0; i < out.size(); ++i) {
      ASSERT_EQ(out[i].pts.size(), c.lines[i].size()) << i;
      for (size_t k = 0; k < out[i].pts.size(); ++k) EXPECT_NEAR(Distance(out[i].pts[k], c.lines[i][k]), 0, 1e-9) << i << " " << k;
    }
    EXPECT_EQ(report.Text().rfind("1 UC read", 0), 0u) << report.Text();
  }
}

// The real files of the corpus: each read whole, its report, its size in millimetres (the
// sizes of the files without user units agree with hp2xx, see hp2xx_test).
TEST(HpglReader, CorpusFilesReadWholeAtTheirSize) {
  const struct {
    const char* file;
    const char* report;
    double width, height;
  } cases[] = {
      {"ezdxf_BF_ISO.plt", "61 FP read, 4 PE read", 840.80, 593.85},  // A1
      {"ezdxf_PLOTFILE.plt", "130 FP read, 5 PE read, 1 CI read", 593.80, 419.85},  // A2
      {"ezdxf_GB01_Stahlbau.plt", "2696 FP read, 2916 PE read, 3 CI read", 899.85, 840.85},
      {"ezdxf_HSG_ISO.plt", "206 FP read, 4 PE read", 1499.75, 840.85},
      {"jemgreen_test-Model.PLT", "1 PE read", 696.38, 685.12},
      {"vk2bea_Cassini.hpgl", "1487 PD read", 354.90, 283.25},
      {"vk2bea_DSN-antenna.hpgl", "2736 PD read", 365.03, 272.45},
      {"vk2bea_HP8595E-FM.hpgl", "22 PA read, 44 LB read", 361.65, 293.03},
      {"vk2bea_hp.hpgl", "25 PD read", 236.81, 47.44},
      {"vk2bea_tektronix.hpgl", "60 PD read", 170.79, 169.02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ImportReport report;
    const Extent e = ExtentOf(Read(Fixture(c.file), report));
    EXPECT_EQ(report.Text(), c.report);
    EXPECT_NEAR(e.Width(), c.width, 0.01);
    EXPECT_NEAR(e.Height(), c.height, 0.01);
  }
}

// The plot in user units comes out at its drawn size: SC's range maps onto P1..P2, not
// read as plotter units (which made the oscilloscope plot 30 m tall).
TEST(HpglReader, ScaledPlotKeepsItsProportionsToItsUserUnits) {
  const std::string scaled = Fixture("vk2bea_tektronix.hpgl");
  std::string raw = scaled;  // the same file with IP and SC taken out: user units as plotter units
  for (const char* cmd : {"IP2400,400;", "SC0,1800000,0,1300000;"}) raw.erase(raw.find(cmd), std::string(cmd).size());
  const Extent s = ExtentOf(Read(scaled)), r = ExtentOf(Read(raw));
  EXPECT_GT(r.Height(), 29000.0);
  EXPECT_NEAR(s.Width(), r.Width() * 10000 / 1800000, 1e-6);
  EXPECT_NEAR(s.Height(), r.Height() * 7200 / 1300000, 1e-6);
  EXPECT_NEAR(s.x0, 60 + r.x0 * 10000 / 1800000, 1e-6);  // P1 at plotter (2400, 400)
}
}  // namespace
