#include "ui/vxt_font.h"

#include <cstring>

namespace {
uint32_t LoadU32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
float LoadFloat(const uint8_t* p) {
  const uint32_t bits = LoadU32(p);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
}  // namespace

bool CVxtFont::Open(const std::u16string& path) {
  m_file.Close();
  if (!m_file.Open(path)) return false;
  VXT_FontHeader header{};
  if (!IsVxtFont(m_file, header) || header.nMaxCode == 0) {
    m_file.Close();
    return false;
  }
  m_header = header;
  m_nLength = m_file.GetLength();
  return true;
}

bool CVxtFont::SeekTo(uint64_t offset) {
  if (offset > m_nLength || !m_file.Seek(offset)) return false;
  m_nPos = offset;
  return true;
}

uint32_t CVxtFont::GlyphOffset(uint32_t code) {
  if (code > m_header.nMaxCode) return 0;
  uint8_t entry[4];
  if (!SeekTo(uint64_t(m_header.nTableOffset) + 4u * uint64_t(code)) || m_file.Read(entry, 4) != 4) return 0;
  const uint32_t offset = LoadU32(entry);
  return offset < m_nLength ? offset : 0;
}

bool CVxtFont::ReadStroke(VxtStroke* stroke) {
  uint8_t head[3];
  if (m_file.Read(head, 3) != 3) return false;
  m_nPos += 3;
  const uint32_t nCount = uint32_t(head[1]) | (uint32_t(head[2]) << 8);
  const uint32_t nWanted = nCount < kMaxPoints ? nCount : kMaxPoints;
  // The points go through a byte buffer so that the floats are read little-endian and
  // unaligned on every target.
  static_assert(sizeof(VxtPoint) == 8);
  uint8_t* raw = reinterpret_cast<uint8_t*>(m_points);
  const uint32_t nGot = m_file.Read(raw, nWanted * 8u) / 8u;
  for (uint32_t i = 0; i < nGot; ++i) {
    const float x = LoadFloat(raw + 8 * i);
    const float y = LoadFloat(raw + 8 * i + 4);
    m_points[i] = VxtPoint{x, y};
  }
  m_nPos += uint64_t(nGot) * 8u;
  // A cut stroke: pass over the points beyond the buffer to the next stroke's head. Past
  // the end of the file the next head read fails and the drawing ends.
  if (nCount > nWanted && nGot == nWanted) {
    const uint64_t next = m_nPos + uint64_t(nCount - nWanted) * 8u;
    if (!SeekTo(next)) SeekTo(m_nLength);
  }
  stroke->nKind = head[0];
  stroke->nPoints = nGot;
  stroke->pPoints = m_points;
  return true;
}
