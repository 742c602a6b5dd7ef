// Glyphs of the host's Vxt stroke and dot fonts (layout in seam/host_font.h).
#include <cmath>
#include <cstring>

#include "host/geometry/glyph_source.h"
#include "seam/host_file.h"
#include "seam/host_text.h"

namespace host::geo {
namespace {
class VxtGlyphs : public GlyphSource {
public:
  bool Open(const FontRecord& record) {
    if (!m_file.Open(record.m_strFile) || !IsVxtFont(m_file, m_header)) return false;
    m_dDesignHeight = m_header.fDesignHeight;
    m_dSingleAdvance = m_header.fSingleAdvance > 0 ? m_header.fSingleAdvance : m_dDesignHeight;
    return true;
  }

  std::vector<uint32_t> Codes(std::u16string_view line) const override {
    std::u16string text(line);
    std::vector<uint16_t> codes(text.size() + 1);
    const int n = gf_AsciiToDoubleByte(text.c_str(), codes.data(), static_cast<int>(codes.size()));
    return std::vector<uint32_t>(codes.begin(), codes.begin() + (n > 0 ? n : 0));
  }

  // A glyph whose record is cut short or holds a stroke beyond the point limit or a point
  // that is not a finite number is left blank as a whole; it still advances.
  void GetGlyph(uint32_t code, Glyph& glyph) override {
    glyph.contours.clear();
    glyph.dAdvance = code > 255 ? m_header.fDoubleAdvance : m_header.fSingleAdvance;
    glyph.bFound = false;
    if (code > m_header.nMaxCode) return;
    uint32_t offset = 0;
    if (!ReadAt(uint64_t{m_header.nTableOffset} + 4ull * code, &offset, 4) || offset == 0) return;
    glyph.bFound = true;
    uint16_t strokes = 0;
    if (!ReadAt(offset, &strokes, 2)) return;
    std::vector<GlyphContour> contours;
    for (uint16_t s = 0; s < strokes; ++s) {
      uint8_t head[3];
      if (m_file.Read(head, 3) != 3) return;
      const uint16_t count = static_cast<uint16_t>(head[1] | head[2] << 8);
      if (count > VXT_MAX_STROKE_POINTS) return;
      m_points.resize(2u * count);
      const uint32_t bytes = 8u * count;
      if (count > 0 && m_file.Read(m_points.data(), bytes) != bytes) return;
      if (head[0] < 1 || head[0] > 3) continue;  // kinds not drawn
      GlyphContour c;
      c.nKind = head[0];
      for (uint16_t i = 0; i < count; ++i) {
        const float x = m_points[2u * i], y = m_points[2u * i + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        c.pts.push_back(Pt2d(x, y - m_header.fDescent));  // base line at y = 0
      }
      if (!c.pts.empty()) contours.push_back(std::move(c));
    }
    glyph.contours = std::move(contours);
  }

private:
  bool ReadAt(uint64_t offset, void* buffer, uint32_t count) {
    return offset < m_file.GetLength() && m_file.Seek(offset) &&
           m_file.Read(buffer, count) == count;
  }

  CQFile m_file;
  VXT_FontHeader m_header{};
  std::vector<float> m_points;  // the file is little-endian, as both targets are
};
}  // namespace

std::unique_ptr<GlyphSource> OpenVxtGlyphs(const FontRecord& record) {
  auto source = std::make_unique<VxtGlyphs>();
  if (!source->Open(record)) return nullptr;
  return source;
}
}  // namespace host::geo
