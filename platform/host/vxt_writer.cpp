/*
 * Builds a whole Vxt file in memory: the header, a table of offsets indexed by character code,
 * then the glyph records. Fits first refuses fonts whose counts or sizes the format cannot hold.
 * Offsets and the file length are known only as the buffer grows, so they are patched into space
 * reserved earlier. The caller's bytes change only on success.
 */
#include "host/vxt_writer.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "seam/host_font.h"

namespace host {
namespace {
void Put(std::string& out, const void* data, size_t size) {
  out.append(static_cast<const char*>(data), size);
}
void PutU16(std::string& out, uint16_t v) { Put(out, &v, 2); }
void PutU32At(std::string& out, size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); }

bool Fits(const VxtFont& font) {
  if (font.strName.size() > 63 || (font.nKind != 1 && font.nKind != 4)) return false;
  // Written as a negated comparison so that NaN fails as well.
  if (!(font.fDesignHeight > 0) || !std::isfinite(font.fDesignHeight)) return false;
  if (!(font.fDescent >= 0) || !std::isfinite(font.fDescent)) return false;
  if (!font.glyphs.empty() && font.glyphs.rbegin()->first > VXT_MAX_CODE) return false;
  for (const auto& [code, strokes] : font.glyphs) {
    if (strokes.size() > 0xFFFF) return false;
    for (const VxtStroke& s : strokes)
      if (s.points.size() > VXT_MAX_STROKE_POINTS) return false;
  }
  return true;
}
}  // namespace

// Both targets are little-endian, as the file is: values are copied as they are in memory.
bool EncodeVxt(const VxtFont& font, std::string& bytes) {
  if (!Fits(font)) return false;
  VXT_FontHeader h = {};
  std::memcpy(h.szMagic, "ZVXTFNT", 8);
  h.nVersion = VXT_VERSION;
  h.nHeaderSize = sizeof h;
  h.nKind = font.nKind;
  h.nCharSet = font.nCharSet;
  // The header starts zeroed and Fits allows 63 units, so a terminating zero remains.
  for (size_t i = 0; i < font.strName.size(); ++i) h.szName[i] = font.strName[i];
  h.nGlyphCount = static_cast<uint32_t>(font.glyphs.size());
  h.fDoubleAdvance = font.fDoubleAdvance;
  h.fDesignHeight = font.fDesignHeight;
  h.fSingleAdvance = font.fSingleAdvance;
  h.fDescent = font.fDescent;
  h.nMaxCode = font.glyphs.empty() ? 0 : font.glyphs.rbegin()->first;
  h.nTableOffset = sizeof h;

  std::string out;
  Put(out, &h, sizeof h);
  // Codes without a glyph keep offset 0, which no record can have because the header lies there.
  out.append(4 * (size_t{h.nMaxCode} + 1), '\0');
  for (const auto& [code, strokes] : font.glyphs) {
    PutU32At(out, h.nTableOffset + 4 * size_t{code}, static_cast<uint32_t>(out.size()));
    PutU16(out, static_cast<uint16_t>(strokes.size()));
    for (const VxtStroke& s : strokes) {
      // A stroke takes 3 bytes plus 8 for each point, so one of two points takes 19.
      out += static_cast<char>(s.nKind);
      PutU16(out, static_cast<uint16_t>(s.points.size()));
      for (const VxtPoint& p : s.points) {
        Put(out, &p.x, 4);
        Put(out, &p.y, 4);
      }
    }
  }
  // Beyond this size the 32-bit offsets stored above would have been cut short, so the result is
  // dropped.
  if (out.size() > UINT32_MAX) return false;
  PutU32At(out, offsetof(VXT_FontHeader, nFileLength), static_cast<uint32_t>(out.size()));
  bytes = std::move(out);
  return true;
}
}  // namespace host
