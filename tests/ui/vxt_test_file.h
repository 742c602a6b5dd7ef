#pragma once
// Vxt font files made byte by byte for the preview's tests and fuzzer: a well-formed
// header that the host accepts, a glyph table and glyph records, where a test may make a
// stroke's point count lie, point a table entry anywhere, or cut the file short.

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "seam/host_font.h"

struct VxtTestStroke {
  uint8_t nKind = 1;
  std::vector<std::pair<float, float>> points;
  std::optional<uint16_t> nCountOverride;  // the count written, when it should lie
};

struct VxtTestFont {
  float fSingleAdvance = 20.0f;
  float fDoubleAdvance = 40.0f;
  float fDesignHeight = 30.0f;
  uint8_t nKind = 1;                                        // 1 stroke, 4 dot-matrix
  uint32_t nMaxCode = 0;                                    // 0: the highest glyph's code
  std::map<uint32_t, std::vector<VxtTestStroke>> glyphs;    // code -> strokes
  std::map<uint32_t, uint32_t> tableOverride;               // code -> entry written as is
  std::optional<uint16_t> nStrokeCountOverride;             // for every glyph
  size_t nCutTail = 0;  // bytes cut off the end (the length field is fixed up after)

  std::string Bytes() const {
    std::string out(sizeof(VXT_FontHeader), '\0');
    uint32_t maxCode = nMaxCode;
    if (maxCode == 0)
      for (const auto& [code, strokes] : glyphs) maxCode = code > maxCode ? code : maxCode;
    const uint32_t tableOffset = uint32_t(out.size());
    out.resize(out.size() + 4 * (size_t(maxCode) + 1), '\0');
    for (const auto& [code, strokes] : glyphs) {
      if (code > maxCode) continue;
      PutU32(out, tableOffset + 4 * code, uint32_t(out.size()));
      AppendU16(out, nStrokeCountOverride ? *nStrokeCountOverride : uint16_t(strokes.size()));
      for (const VxtTestStroke& s : strokes) {
        out += char(s.nKind);
        AppendU16(out, s.nCountOverride ? *s.nCountOverride : uint16_t(s.points.size()));
        for (auto [x, y] : s.points) {
          AppendFloat(out, x);
          AppendFloat(out, y);
        }
      }
    }
    for (const auto& [code, entry] : tableOverride) PutU32(out, tableOffset + 4 * code, entry);
    out.resize(out.size() - (nCutTail < out.size() ? nCutTail : 0));

    VXT_FontHeader h{};
    std::memcpy(h.szMagic, "ZVXTFNT", 8);
    h.nVersion = VXT_VERSION;
    h.nHeaderSize = sizeof(VXT_FontHeader);
    h.nKind = nKind;
    const char16_t name[] = u"Test";
    std::memcpy(h.szName, name, sizeof name);
    h.nGlyphCount = uint32_t(glyphs.size());
    h.nFileLength = uint32_t(out.size());
    h.fDoubleAdvance = fDoubleAdvance;
    h.fDesignHeight = fDesignHeight;
    h.fSingleAdvance = fSingleAdvance;
    h.nMaxCode = maxCode;
    h.nTableOffset = tableOffset;
    std::memcpy(out.data(), &h, sizeof h);
    return out;
  }

  static void PutU32(std::string& out, size_t at, uint32_t v) {
    if (at + 4 > out.size()) return;
    for (int i = 0; i < 4; ++i) out[at + i] = char((v >> (8 * i)) & 0xFF);
  }
  static void AppendU16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
  }
  static void AppendFloat(std::string& out, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) out += char((bits >> (8 * i)) & 0xFF);
  }
};
