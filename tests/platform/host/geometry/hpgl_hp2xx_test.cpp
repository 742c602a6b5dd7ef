// The HPGL reader against another reader of the same files: hp2xx (Debian package hp2xx)
// reports the range of plotter units it drew; ours must span the same within 0.5%, and turn
// a plot (RO) the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "host/geometry/import_report.h"
#include "host/geometry/vector_readers.h"

namespace {
namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Hp2xx(file, log, plot) -> false when hp2xx fails; else its log and the HPGL it writes of
// what it drew.
bool Hp2xx(const fs::path& file, std::string& log, std::string& plot) {
  const fs::path dir = fs::temp_directory_path() / ("tavrel_hp2xx." + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string cmd = "cd '" + dir.string() + "' && hp2xx -N -m hpgl -f out.hpgl -l log.txt '" +
                          file.string() + "' </dev/null >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  log = Bytes(dir / "log.txt");
  plot = Bytes(dir / "out.hpgl");
  fs::remove_all(dir);
  return status == 0;
}

// Hp2xxSpan(file, w, h) -> false when hp2xx does not read the file; else the width and
// height in plotter units of its "Coordinate range: (x0, y0) ... (x1, y1)".
bool Hp2xxSpan(const fs::path& file, double& w, double& h) {
  std::string log, plot;
  const bool ran = Hp2xx(file, log, plot);
  const size_t at = log.find("Coordinate range:");
  double x0, y0, x1, y1;
  if (!ran || at == std::string::npos ||
      std::sscanf(log.c_str() + at, "Coordinate range: (%lf, %lf) ... (%lf, %lf)", &x0, &y0, &x1, &y1) != 4)
    return false;
  w = x1 - x0;
  h = y1 - y0;
  return true;
}

// The points in drawing order, moved to 0 and scaled to a largest side of 1: hp2xx scales
// its output to its own size.
std::vector<Pt2d> Normalized(std::vector<Pt2d> pts) {
  double x0 = 1e300, y0 = 1e300, side = 0;
  for (const Pt2d& p : pts) {
    x0 = std::fmin(x0, p.x);
    y0 = std::fmin(y0, p.y);
  }
  for (const Pt2d& p : pts) side = std::fmax(side, std::fmax(p.x - x0, p.y - y0));
  for (Pt2d& p : pts) p = Pt2d((p.x - x0) / side, (p.y - y0) / side);
  return pts;
}

TEST(HpglAgainstHp2xx, CorpusFilesSpanWhatHp2xxDraws) {
  ASSERT_EQ(std::system("command -v hp2xx >/dev/null"), 0) << "hp2xx is not installed (./run-tests installs it)";
  // Left out: vk2bea_hp, vk2bea_tektronix and vk2bea_HP8595E-FM depend on the page a
  // plotter assumes when a file does not set P1 and P2 (IP with one point, SC, labels sized
  // in percent of P1..P2): hp2xx takes an A1 sheet, we the A4 sheet of the classic plotters.
  // jemgreen_test-Model.PLT: hp2xx stops at its PE data ("error in PE data!").
  for (const char* name : {"vk2bea_Cassini.hpgl", "vk2bea_DSN-antenna.hpgl", "ezdxf_BF_ISO.plt", "ezdxf_PLOTFILE.plt",
                           "ezdxf_GB01_Stahlbau.plt", "ezdxf_HSG_ISO.plt"}) {
    SCOPED_TRACE(name);
    const fs::path file = fs::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / "plt" / name;
    double w = 0, h = 0;
    ASSERT_TRUE(Hp2xxSpan(file, w, h));
    std::vector<host::geo::Polyline> out;
    host::geo::ImportReport report;
    ASSERT_TRUE(host::geo::ReadHpgl(Bytes(file), out, report));
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const host::geo::Polyline& l : out)
      for (const Pt2d& p : l.pts) {
        x0 = std::fmin(x0, p.x);
        x1 = std::fmax(x1, p.x);
        y0 = std::fmin(y0, p.y);
        y1 = std::fmax(y1, p.y);
      }
    EXPECT_NEAR((x1 - x0) / 0.025, w, w * 0.005);
    EXPECT_NEAR((y1 - y0) / 0.025, h, h * 0.005);
  }
}
// RO turns the plot the way hp2xx turns it (counter-clockwise), for every angle. hp2xx
// places its output by the drawing's own extent, so the page offset of a turned plot is
// held against the plotter's rule in hpgl_test instead.
TEST(HpglAgainstHp2xx, RotationTurnsTheWayHp2xxTurns) {
  ASSERT_EQ(std::system("command -v hp2xx >/dev/null"), 0) << "hp2xx is not installed (./run-tests installs it)";
  const fs::path file = fs::temp_directory_path() / ("tavrel_ro." + std::to_string(::getpid()) + ".hpgl");
  for (int degrees : {0, 90, 180, 270}) {
    SCOPED_TRACE(degrees);
    const std::string plot = "IN;PS4000,2000;RO" + std::to_string(degrees) + ";SP1;PU100,200;PD1000,200,1000,700;PU;";
    std::ofstream(file, std::ios::binary) << plot;
    std::string log, drawn;
    ASSERT_TRUE(Hp2xx(file, log, drawn)) << log;
    std::vector<Pt2d> theirs;
    for (size_t at = drawn.find("P"); at != std::string::npos; at = drawn.find("P", at + 1)) {
      double x, y;
      if ((drawn[at + 1] == 'U' || drawn[at + 1] == 'D') && std::sscanf(drawn.c_str() + at + 2, "%lf,%lf", &x, &y) == 2)
        theirs.emplace_back(x, y);
    }
    std::vector<host::geo::Polyline> out;
    host::geo::ImportReport report;
    ASSERT_TRUE(host::geo::ReadHpgl(plot, out, report));
    ASSERT_EQ(out.size(), 1u);
    const std::vector<Pt2d> ours = Normalized(out[0].pts);
    theirs = Normalized(theirs);
    ASSERT_EQ(ours.size(), theirs.size()) << drawn;
    for (size_t i = 0; i < ours.size(); ++i) {
      EXPECT_NEAR(ours[i].x, theirs[i].x, 1e-4) << i;
      EXPECT_NEAR(ours[i].y, theirs[i].y, 1e-4) << i;
    }
  }
  fs::remove(file);
}

// The share of a diagonal that hp2xx's output draws (its pen-down length over the span of
// its x, times the diagonal's slant), and the pen-down moves it takes.
void Hp2xxDrawn(const std::string& plot, double& share, int& pieces) {
  double x = 0, y = 0, length = 0, x0 = 1e300, x1 = -1e300;
  bool down = false;
  pieces = 0;
  for (size_t at = plot.find('P'); at != std::string::npos; at = plot.find('P', at + 1)) {
    const char c = plot[at + 1];
    if (c != 'U' && c != 'D') continue;
    down = c == 'D';
    pieces += down;
    double nx, ny;
    if (std::sscanf(plot.c_str() + at + 2, "%lf,%lf", &nx, &ny) != 2) continue;
    if (down) length += std::hypot(nx - x, ny - y);
    x = nx, y = ny;
    x0 = std::fmin(x0, x), x1 = std::fmax(x1, x);
  }
  share = length / ((x1 - x0) * std::sqrt(2.0));
}

// LT: every line type, fixed and adaptive, draws the share of a line that hp2xx draws;
// the fixed ones in as many dashes. (hp2xx writes an adaptive dash in two moves.)
TEST(HpglAgainstHp2xx, LineTypesDrawWhatHp2xxDraws) {
  ASSERT_EQ(std::system("command -v hp2xx >/dev/null"), 0) << "hp2xx is not installed (./run-tests installs it)";
  const fs::path file = fs::temp_directory_path() / ("tavrel_lt." + std::to_string(::getpid()) + ".hpgl");
  for (int type : {2, 3, 4, 5, 6, 8, -2, -4, -8}) {
    SCOPED_TRACE(type);
    const std::string plot = "IN;SP1;LT" + std::to_string(type) + ",10,1;PU0,0;PD4000,4000;PU;SP0;";
    std::ofstream(file, std::ios::binary) << plot;
    std::string log, drawn;
    ASSERT_TRUE(Hp2xx(file, log, drawn)) << log;
    double theirs = 0;
    int pieces = 0;
    Hp2xxDrawn(drawn, theirs, pieces);
    std::vector<host::geo::Polyline> out;
    host::geo::ImportReport report;
    ASSERT_TRUE(host::geo::ReadHpgl(plot, out, report));
    double length = 0;
    for (const host::geo::Polyline& l : out)
      for (size_t i = 1; i < l.pts.size(); ++i) length += std::hypot(l.pts[i].x - l.pts[i - 1].x, l.pts[i].y - l.pts[i - 1].y);
    EXPECT_NEAR(length / (4000 * 0.025 * std::sqrt(2.0)), theirs, 0.01);
    if (type > 0) {
      EXPECT_EQ(static_cast<int>(out.size()), pieces);
    }
  }
  fs::remove(file);
}

// Stray bytes: a plot with one between its commands spans what hp2xx draws of it.
TEST(HpglAgainstHp2xx, AStrayByteIsPassedOverAsHp2xxDoes) {
  ASSERT_EQ(std::system("command -v hp2xx >/dev/null"), 0) << "hp2xx is not installed (./run-tests installs it)";
  const fs::path file = fs::temp_directory_path() / ("tavrel_stray." + std::to_string(::getpid()) + ".hpgl");
  const std::string plot = "IN;SP1;PU0,0;PD4000,0,4000,3000;PU;!SP0;";
  std::ofstream(file, std::ios::binary) << plot;
  double w = 0, h = 0;
  ASSERT_TRUE(Hp2xxSpan(file, w, h));
  std::vector<host::geo::Polyline> out;
  host::geo::ImportReport report;
  ASSERT_TRUE(host::geo::ReadHpgl(plot, out, report));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(out[0].pts.back().x / 0.025, w, 1e-6);
  EXPECT_NEAR(out[0].pts.back().y / 0.025, h, 1e-6);
  fs::remove(file);
}
}  // namespace
