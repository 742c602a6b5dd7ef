// The DXF import held against GDAL's reading of the same real files (tests/fixtures/dxf,
// sources in its SOURCES.md): ogr2ogr converts each to CSV with WKT geometry, and the
// total length and extent of what we draw must be within 0.5% of GDAL's. Texts are left
// out on both sides: GDAL gives a text as one point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/geometry/dxf_read.h"
#include "tests/fixtures/work_folder.h"

namespace fs = std::filesystem;

namespace {
struct Measure {
  double length = 0;
  double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  void Point(double x, double y) {
    lo[0] = std::fmin(lo[0], x), lo[1] = std::fmin(lo[1], y);
    hi[0] = std::fmax(hi[0], x), hi[1] = std::fmax(hi[1], y);
  }
  double Size() const { return std::hypot(hi[0] - lo[0], hi[1] - lo[1]); }
};

// The fields of one CSV record (quotes doubled inside quoted fields); false at the end.
bool CsvRecord(std::istream& in, std::vector<std::string>& fields) {
  fields.assign(1, "");
  bool quoted = false, any = false;
  for (char c; in.get(c);) {
    any = true;
    if (quoted) {
      if (c == '"' && in.peek() == '"') fields.back() += static_cast<char>(in.get());
      else if (c == '"') quoted = false;
      else fields.back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\n') {
      return true;
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return any;
}

// Adds a WKT geometry: every innermost list of coordinates is a path (x y [z [m]]).
void AddWkt(const std::string& wkt, double unit, Measure& m) {
  size_t i = 0;
  while ((i = wkt.find('(', i)) != std::string::npos) {
    const size_t close = wkt.find(')', i);
    const size_t open = wkt.find('(', i + 1);
    if (close == std::string::npos) return;
    if (open != std::string::npos && open < close) {
      i = open;
      continue;
    }
    std::istringstream path(wkt.substr(i + 1, close - i - 1));
    bool first = true;
    double px = 0, py = 0;
    for (std::string tuple; std::getline(path, tuple, ',');) {
      std::istringstream xy(tuple);
      double x = 0, y = 0;
      if (!(xy >> x >> y)) continue;
      x *= unit, y *= unit;
      if (!first) m.length += std::hypot(x - px, y - py);
      m.Point(x, y);
      px = x, py = y, first = false;
    }
    i = close + 1;
  }
}

// Millimetres per drawing unit of a file, from its $INSUNITS (as CAD programs define them).
double Unit(const std::string& bytes) {
  static const std::map<int, double> units = {{1, 25.4}, {2, 304.8}, {5, 10}, {6, 1000}, {7, 1e6}, {14, 100}};
  const size_t at = bytes.find("$INSUNITS");
  if (at == std::string::npos) return 1;
  std::istringstream in(bytes.substr(at + 9, 64));
  int code = 0, value = 0;
  in >> code >> value;
  const auto it = units.find(value);
  return it == units.end() ? 1 : it->second;
}

// Files that GDAL 3.6 draws otherwise than the file holds, or where it draws what we leave
// out and name in the report, and how they are judged instead.
enum class Judge { kSame, kHiddenEdges, kNegativeRadius, kOwnDimensions, kWeLeaveOut, kUnturnedDimensions };
struct Known {
  Judge judge = Judge::kSame;
  std::vector<std::string> named;  // kWeLeaveOut: what the report must name
};
Known KnownOf(const std::string& name) {
  // GDAL draws every edge of a 3DFACE, also those the face's flags hide: ours may be
  // shorter, never longer, in the same extent.
  if (name == "ezdxf_3dface.dxf") return {Judge::kHiddenEdges, {}};
  // GDAL draws a CIRCLE of negative radius as one of its absolute value; a circle of no
  // positive radius draws nothing, and the report says so.
  if (name == "ezdxf_circle_radius_le_0.dxf") return {Judge::kNegativeRadius, {}};
  // GDAL draws these DIMENSIONs by a construction of its own, not by their blocks as CAD
  // programs show them: its dimension lines run on to the arrows' tips (2 units longer
  // each). Same extent, length within 1%.
  if (name == "ezdxf_dimension_in_nested_blocks.dxf") return {Judge::kOwnDimensions, {}};
  // GDAL draws DIMENSIONs that have no block, and MESH entities, which we leave out and
  // name (with the RAY and XLINE entities): ours is shorter, within GDAL's extent. (The
  // MULTILEADERs of ezdxf_uncommon are drawn as GDAL draws them, to the micrometre.)
  if (name == "ezdxf_uncommon.dxf") return {Judge::kWeLeaveOut, {"1 MESH skipped"}};
  // Its DIMENSIONs have no blocks: the linear ones are drawn from their points as GDAL
  // draws them, but GDAL takes no rotation (code 50), and two of them are turned by 5156
  // degrees (116): GDAL draws those upright, we turned, left of GDAL's extent. The radius
  // one GDAL draws by its linear figure too, from points that mean something else for a
  // radius; we leave it out and name it. Ours is shorter, within GDAL's extent but for its left.
  if (name == "ezdxf_duplicate_handles.dxf")
    return {Judge::kUnturnedDimensions, {"6 DIMENSION read", "1 radius DIMENSION without its block skipped"}};
  return {};
}

// AsciiOf(binary): a binary DXF written out as ASCII DXF, for GDAL 3.6, which reads no
// binary files. Written from the format's table of value types by group code, apart from
// the reader under test.
std::string AsciiOf(const std::string& b) {
  size_t i = 22;  // after "AutoCAD Binary DXF\r\n\x1a\0"
  const bool wide = b.size() > 23 && b[23] == '\0';
  auto u = [&](size_t n) {
    uint64_t v = 0;
    for (size_t k = 0; k < n && i < b.size(); ++k, ++i) v |= uint64_t(static_cast<uint8_t>(b[i])) << (8 * k);
    return v;
  };
  auto in = [](int c, int lo, int hi) { return c >= lo && c <= hi; };
  std::string out;
  while (i < b.size()) {
    int code = static_cast<int>(u(wide ? 2 : 1));
    if (!wide && code == 255) code = static_cast<int>(u(2));
    std::string value;
    if (in(code, 10, 59) || in(code, 110, 149) || in(code, 210, 239) || in(code, 460, 469) || in(code, 1010, 1059)) {
      const uint64_t bits = u(8);
      double d;
      std::memcpy(&d, &bits, 8);
      char text[40];
      std::snprintf(text, sizeof text, "%.17g", d);
      value = text;
    } else if (in(code, 60, 79) || in(code, 170, 179) || in(code, 270, 289) || in(code, 370, 389) ||
               in(code, 400, 409) || in(code, 1060, 1070)) {
      value = std::to_string(static_cast<int16_t>(u(2)));
    } else if (in(code, 90, 99) || in(code, 420, 429) || in(code, 440, 459) || code == 1071) {
      value = std::to_string(static_cast<int32_t>(u(4)));
    } else if (in(code, 160, 169)) {
      value = std::to_string(static_cast<int64_t>(u(8)));
    } else if (in(code, 290, 299)) {
      value = std::to_string(u(1));
    } else if (in(code, 310, 319) || code == 1004) {
      const size_t n = u(1);
      for (size_t k = 0; k < n; ++k) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(u(1)));
        value += hex;
      }
    } else {
      const size_t nul = b.find('\0', i);
      value = b.substr(i, nul - i);
      i = nul == std::string::npos ? b.size() : nul + 1;
    }
    out += std::to_string(code) + "\n" + value + "\n";
    if (code == 0 && value == "EOF") break;
  }
  return out;
}

bool HaveOgr2ogr() { return std::system("ogr2ogr --version >/dev/null 2>&1") == 0; }

class DxfAgainstGdal : public WorkFolderTest {};

TEST_F(DxfAgainstGdal, LengthAndExtentOfEveryCorpusFile) {
  if (!HaveOgr2ogr()) GTEST_SKIP() << "ogr2ogr (Debian gdal-bin) is not installed: the DXF import is not compared with GDAL";
  const fs::path dir = fs::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / "dxf";
  int compared = 0;
  for (const fs::directory_entry& f : fs::directory_iterator(dir)) {
    std::string ext = f.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".dxf") continue;
    const std::string name = f.path().filename().string();
    SCOPED_TRACE(name);
    const std::string bytes = ReadBytes(f.path());

    std::vector<host::geo::Polyline> lines;
    host::geo::ImportReport report;
    host::geo::dxf::Options noTexts;
    noTexts.bTexts = false;
    noTexts.bStyles = false;  // GDAL gives a hatch as its polygon, a line whole, a polyline by its centre
    ASSERT_TRUE(host::geo::dxf::Read(bytes, noTexts, lines, report)) << report.Text();
    const Known known = KnownOf(name);
    if (known.judge == Judge::kNegativeRadius) {
      EXPECT_TRUE(lines.empty());
      EXPECT_EQ(report.Text(), "2 CIRCLE of no positive radius skipped, drawn in metres, \u00d71000");
      continue;
    }
    Measure ours;
    for (const host::geo::Polyline& l : lines)
      for (size_t i = 0; i < l.pts.size(); ++i) {
        ours.Point(l.pts[i].x, l.pts[i].y);
        if (i) ours.length += std::hypot(l.pts[i].x - l.pts[i - 1].x, l.pts[i].y - l.pts[i - 1].y);
      }

    // GDAL 3.6 reads no binary DXF: it is given the same file as ASCII.
    fs::path given = f.path();
    if (bytes.rfind("AutoCAD Binary DXF", 0) == 0) {
      given = fs::path(Path("ascii.dxf"));
      WriteBytes(given, AsciiOf(bytes));
    }
    const fs::path csv = Path("gdal.csv");
    fs::remove(csv);
    const std::string cmd = "ogr2ogr -f CSV -lco GEOMETRY=AS_WKT '" + csv.string() + "' '" + given.string() +
                            "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(csv);
    std::vector<std::string> head, row;
    ASSERT_TRUE(CsvRecord(in, head));
    std::map<std::string, size_t> col;
    for (size_t i = 0; i < head.size(); ++i) col[head[i]] = i;
    Measure gdal;
    const double unit = Unit(bytes);
    while (CsvRecord(in, row)) {
      if (row.size() != head.size()) continue;
      const std::string& wkt = row[col["WKT"]];
      if (!row[col["Text"]].empty() && wkt.rfind("POINT", 0) == 0) continue;  // a text
      if (row[col["PaperSpace"]] == "1") continue;
      AddWkt(wkt, unit, gdal);
    }
    if (std::getenv("TAVREL_DXF_GDAL_VERBOSE"))
      std::cout << name << ": ours " << ours.length << " [" << ours.lo[0] << "," << ours.lo[1] << "," << ours.hi[0]
              << "," << ours.hi[1] << "] gdal " << gdal.length << " [" << gdal.lo[0] << "," << gdal.lo[1] << ","
              << gdal.hi[0] << "," << gdal.hi[1] << "]  " << report.Text() << "\n";
    ++compared;
    if (!(gdal.Size() > 0 && std::isfinite(gdal.Size()))) {  // nothing drawn, or one point
      EXPECT_EQ(ours.length, 0);
      EXPECT_EQ(std::isfinite(ours.lo[0]), std::isfinite(gdal.lo[0]));
      continue;
    }
    const double tol = 0.005 * gdal.Size();
    if (known.judge == Judge::kWeLeaveOut || known.judge == Judge::kUnturnedDimensions) {
      EXPECT_LE(ours.length, gdal.length * 1.005);
      for (int k = 0; k < 2; ++k) {
        if (k > 0 || known.judge == Judge::kWeLeaveOut) {
          EXPECT_GE(ours.lo[k], gdal.lo[k] - tol);
        }
        EXPECT_LE(ours.hi[k], gdal.hi[k] + tol);
      }
      for (const std::string& n : known.named) EXPECT_NE(report.Text().find(n), std::string::npos) << n;
      continue;
    }
    if (known.judge == Judge::kHiddenEdges)
      EXPECT_LE(ours.length, gdal.length * 1.005);
    else
      EXPECT_NEAR(ours.length, gdal.length, (known.judge == Judge::kOwnDimensions ? 0.01 : 0.005) * gdal.length);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(ours.lo[k], gdal.lo[k], tol);
      EXPECT_NEAR(ours.hi[k], gdal.hi[k], tol);
    }
  }
  EXPECT_GT(compared, 20);
}
}  // namespace
