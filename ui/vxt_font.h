#pragma once
// A host stroke-font file (Vxt), read straight from disk for the font preview: the header
// through the host's check, then one glyph at a time. Every read is bounded by the file
// and by the fixed point buffer, whatever the file's counts and offsets say.

#include <cstdint>
#include <string>

#include "seam/host_file.h"
#include "seam/host_font.h"

struct VxtPoint {
  float x;
  float y;
};

// One stroke as read: its kind (1 dots, 2 and 3 polylines, others not drawn) and the
// points that were read whole.
struct VxtStroke {
  uint8_t nKind = 0;
  uint32_t nPoints = 0;
  const VxtPoint* pPoints = nullptr;
};

class CVxtFont {
public:
  static constexpr uint32_t kMaxPoints = VXT_MAX_STROKE_POINTS;

  // Open(path) -> true when the file opens, the host accepts its header and its highest
  // code is above 0 (a font with something to draw).
  bool Open(const std::u16string& path);
  void Close() { m_file.Close(); }

  const VXT_FontHeader& Header() const { return m_header; }

  // GlyphOffset(code) -> the file offset of code's glyph record, or 0 when there is none:
  // a code above the highest one, a table entry that cannot be read in full, a 0 entry or
  // one at or past the end of the file. One seek and one read.
  uint32_t GlyphOffset(uint32_t code);

  // Reads the glyph record at offset and hands each stroke to draw(stroke). -> false when
  // a stroke head could not be read in full: the caller stops drawing altogether.
  // A point count beyond the buffer keeps the first kMaxPoints points (the rest is passed
  // over); a count that promises more bytes than the file holds gives the points that are
  // there.
  template <typename DrawStroke>
  bool ReadGlyph(uint32_t offset, DrawStroke&& draw);

private:
  bool SeekTo(uint64_t offset);
  // The next stroke at m_nPos into the buffer; false when its head is short.
  bool ReadStroke(VxtStroke* stroke);

  CQFile m_file;
  VXT_FontHeader m_header{};
  uint64_t m_nLength = 0;
  uint64_t m_nPos = 0;
  VxtPoint m_points[kMaxPoints];
};

template <typename DrawStroke>
bool CVxtFont::ReadGlyph(uint32_t offset, DrawStroke&& draw) {
  uint8_t count[2];
  if (!SeekTo(offset) || m_file.Read(count, 2) != 2) return true;  // no stroke count: empty glyph
  m_nPos = uint64_t(offset) + 2;
  const unsigned nStrokes = unsigned(count[0]) | (unsigned(count[1]) << 8);
  for (unsigned i = 0; i < nStrokes; ++i) {
    VxtStroke stroke;
    if (!ReadStroke(&stroke)) return false;
    draw(stroke);
  }
  return true;
}
