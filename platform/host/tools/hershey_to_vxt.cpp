// hershey_to_vxt: turns a Hershey font in the ".jhf" text form into a Vxt stroke font of
// the host: the printable ASCII codes 32..126 in file order, and the accented letters and
// signs that hershey_marks.h builds from them.
//
//   hershey_to_vxt INPUT.jhf OUTPUT.vxt "Font name" [--dots]
//
// With --dots the font is a dot-matrix font: every stroke becomes dots 2 units apart
// along it (both ends included).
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

int main(int argc, char** argv) {
  const bool dots = argc == 5 && std::string(argv[4]) == "--dots";
  if (argc != 4 && !dots) {
    std::fprintf(stderr, "usage: hershey_to_vxt INPUT.jhf OUTPUT.vxt \"Font name\" [--dots]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> glyphs;
  int widest = 0;
  if (!in || !ReadGlyphs(text.str(), glyphs, widest) || glyphs.size() < 95) {
    std::fprintf(stderr, "hershey_to_vxt: %s is not a Hershey font of 95 glyphs\n", argv[1]);
    return 1;
  }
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
