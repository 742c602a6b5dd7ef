#pragma once
// Where a text's character shapes come from: a Vxt stroke font or a TrueType font.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "seam/host_font.h"
#include "seam/host_geom.h"

namespace host::geo {
// One stroke or contour of a glyph, in design units with y up and the base line at 0.
struct GlyphContour {
  int nKind = 2;  // 1 dots, 2 open polyline, 3 closed polyline
  std::vector<Pt2d> pts;
};

struct Glyph {
  std::vector<GlyphContour> contours;  // empty for a blank or missing character
  double dAdvance = 0.0;               // design units
  bool bFound = true;                  // false when the font has no glyph for the code
};

class GlyphSource {
public:
  virtual ~GlyphSource() = default;
  // The design units that the text's height and width map to: the height of a line and
  // the advance of a single-byte character.
  double DesignHeight() const { return m_dDesignHeight; }
  double SingleAdvance() const { return m_dSingleAdvance; }
  // Codes(line) -> the character codes of one line of text, in order.
  virtual std::vector<uint32_t> Codes(std::u16string_view line) const = 0;
  // GetGlyph(code, glyph): the glyph of code, its advance always set.
  virtual void GetGlyph(uint32_t code, Glyph& glyph) = 0;

protected:
  double m_dDesignHeight = 1.0;
  double m_dSingleAdvance = 0.5;
};

// MissingGlyphNote(font, codes) -> "Roman Simplex has no glyph for °, Ł": the characters
// (UTF-16 units) in code order, in UTF-8.
std::string MissingGlyphNote(std::u16string_view font, const std::set<uint32_t>& codes);

// Open...(record) -> the glyphs of the font, or null when its file cannot be read.
std::unique_ptr<GlyphSource> OpenVxtGlyphs(const FontRecord& record);
std::unique_ptr<GlyphSource> OpenTrueTypeGlyphs(const FontRecord& record);
}  // namespace host::geo
