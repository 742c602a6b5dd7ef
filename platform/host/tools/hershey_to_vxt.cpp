// hershey_to_vxt: turns a Hershey font in the ".jhf" text form into a Vxt stroke font of
// the host: the printable ASCII codes 32..126 in file order, and the accented letters and
// signs that hershey_marks.h builds from them.
//
//   hershey_to_vxt INPUT.jhf OUTPUT.vxt "Font name" [--dots] [--greek GREEK.jhf]
//
// With --dots the font is a dot-matrix font: every stroke becomes dots 2 units apart
// along it (both ends included). With --greek the Greek letters come from a Hershey Greek
// font laid out as Hershey's own (greeks.jhf): its A..X are the capitals Alpha..Omega,
// its a..x the small letters alpha..omega (final sigma is not among them).
//
// A .jhf glyph is a 5-column number, a 3-column vertex count, then that many pairs of
// characters, each coordinate the character's code minus 'R'; the first pair is the
// glyph's left and right edges, " R" lifts the pen; y grows downwards, the base line at 9.
// Every glyph is centred in a cell of one advance width (the widest glyph), 32 units high,
// the base line at the descent, 7. The fonts have no double-width characters: codes from
// 256 on advance by the same width.
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "host/vxt_writer.h"
#include "host/tools/hershey_marks.h"

namespace {
constexpr int kTop = -16, kBottom = 16, kBaseLine = 9;

// ReadGlyphs(text, glyphs, widths) -> false when a glyph record is cut short.
bool ReadGlyphs(const std::string& text, std::vector<std::string>& glyphs, int& widest) {
  size_t pos = 0;
  widest = 0;
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
    if (pos + 8 > text.size()) break;
    const int count = std::stoi(text.substr(pos + 5, 3));
    pos += 8;
    std::string pairs;
    while (static_cast<int>(pairs.size()) < 2 * count && pos < text.size()) {
      if (text[pos] != '\n' && text[pos] != '\r') pairs += text[pos];  // continued lines
      ++pos;
    }
    if (static_cast<int>(pairs.size()) < 2 * count || count < 1) return false;
    widest = std::max(widest, pairs[1] - pairs[0]);
    glyphs.push_back(pairs);
  }
  return true;
}

// AsDots(line) -> a dot stroke with dots kDotStep apart along line, both ends included.
constexpr float kDotStep = 2.0f;
host::VxtStroke AsDots(const host::VxtStroke& line) {
  host::VxtStroke dots;
  dots.nKind = 1;
  dots.points.push_back(line.points.front());
  float carried = 0;  // length since the last dot
  for (size_t i = 1; i < line.points.size(); ++i) {
    const host::VxtPoint a = line.points[i - 1], b = line.points[i];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    float at = kDotStep - carried;
    for (; at <= length; at += kDotStep)
      dots.points.push_back({a.x + (b.x - a.x) * at / length, a.y + (b.y - a.y) * at / length});
    carried = length - (at - kDotStep);
  }
  if (carried > kDotStep / 4) dots.points.push_back(line.points.back());
  return dots;
}

// The glyph's strokes in Hershey's units; " R" lifts the pen.
hershey::Glyph ReadStrokes(const std::string& pairs) {
  hershey::Glyph strokes;
  hershey::Stroke current;
  auto flush = [&] {
    if (current.size() >= 2) strokes.push_back(current);
    current.clear();
  };
  for (size_t i = 2; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
      flush();
      continue;
    }
    current.push_back({static_cast<float>(pairs[i] - 'R'), static_cast<float>(pairs[i + 1] - 'R')});
  }
  flush();
  return strokes;
}

// The strokes in the font's cell: x from the cell's left edge, y up from its foot.
std::vector<host::VxtStroke> ToVxt(const hershey::Glyph& glyph, float advance) {
  std::vector<host::VxtStroke> strokes;
  for (const hershey::Stroke& s : glyph) {
    host::VxtStroke stroke;
    for (const hershey::Point& p : s) stroke.points.push_back({p.x + advance / 2, kBottom - p.y});
    strokes.push_back(std::move(stroke));
  }
  return strokes;
}
}  // namespace

// ReadFont(path, glyphs, widest) -> false (and a message) when path is no font of 95 glyphs.
bool ReadFont(const char* path, std::vector<std::string>& glyphs, int& widest) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in || !ReadGlyphs(text.str(), glyphs, widest) || glyphs.size() < 95) {
    std::fprintf(stderr, "hershey_to_vxt: %s is not a Hershey font of 95 glyphs\n", path);
    return false;
  }
  return true;
}

// The Greek letters of a font laid out as greeks.jhf, by their Unicode code: 24 capitals
// from U+0391 (U+03A2 is no letter), 24 small letters from U+03B1 (U+03C2, final sigma,
// left out).
void AddGreek(const std::vector<std::string>& greek, std::map<uint32_t, hershey::Glyph>& shapes) {
  for (uint32_t k = 0; k < 24; ++k) {
    const uint32_t capital = 0x391 + k + (k >= 17 ? 1 : 0), small = 0x3B1 + k + (k >= 17 ? 1 : 0);
    shapes[capital] = ReadStrokes(greek['A' - 32 + k]);
    shapes[small] = ReadStrokes(greek['a' - 32 + k]);
  }
}

int main(int argc, char** argv) {
  bool dots = false, usage = argc < 4;
  const char* greekFile = nullptr;
  for (int i = 4; i < argc && !usage; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dots") dots = true;
    else if (arg == "--greek" && i + 1 < argc) greekFile = argv[++i];
    else usage = true;
  }
  if (usage) {
    std::fprintf(stderr, "usage: hershey_to_vxt INPUT.jhf OUTPUT.vxt \"Font name\" [--dots] [--greek GREEK.jhf]\n");
    return 2;
  }
  std::vector<std::string> glyphs, greek;
  int widest = 0, greekWidest = 0;
  if (!ReadFont(argv[1], glyphs, widest) || (greekFile && !ReadFont(greekFile, greek, greekWidest))) return 1;
  host::VxtFont font;
  for (const char* p = argv[3]; *p; ++p) font.strName += static_cast<char16_t>(*p);
  font.fSingleAdvance = static_cast<float>(widest);
  font.fDoubleAdvance = font.fSingleAdvance;
  font.fDesignHeight = static_cast<float>(kBottom - kTop);
  font.fDescent = static_cast<float>(kBottom - kBaseLine);
  font.nKind = dots ? 4 : 1;
  std::map<uint32_t, hershey::Glyph> shapes;
  for (uint32_t code = 32; code <= 126; ++code) shapes[code] = ReadStrokes(glyphs[code - 32]);
  hershey::AddMarks(shapes);
  if (greekFile) AddGreek(greek, shapes);
  for (const auto& [code, shape] : shapes) {
    std::vector<host::VxtStroke> strokes = ToVxt(shape, font.fSingleAdvance);
    if (dots)
      for (host::VxtStroke& stroke : strokes) stroke = AsDots(stroke);
    font.glyphs[code] = std::move(strokes);
  }
  std::string bytes;
  if (!host::EncodeVxt(font, bytes)) {
    std::fprintf(stderr, "hershey_to_vxt: the font does not fit the Vxt format\n");
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "hershey_to_vxt: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
