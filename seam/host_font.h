#pragma once
// Fonts of the host: the font manager and the header of the host's Vxt font files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "seam/host_state.h"

class CQFile;

// Kind bits of a font (FontRecord::m_nAttrib, CFontMgr::GetFontAttrib).
enum : uint32_t {
  FONT_ATTRIB_STROKE = 0x01,    // single-line stroke font in a Vxt file
  FONT_ATTRIB_TRUETYPE = 0x02,  // TrueType font, drawn by the system
  FONT_ATTRIB_DOT = 0x04,       // dot-matrix font in a Vxt file (its strokes are dots)
  FONT_ATTRIB_BARCODE = 0x08,   // barcode font
};

// One registered font.
struct FontRecord {
  std::u16string m_strName;      // the name the font is looked up by
  uint32_t m_nAttrib = 0;        // FONT_ATTRIB_* bits
  std::u16string m_strFile;      // its file (Vxt or TrueType); may be empty (barcode)
  uint8_t m_nCharSet = 0;        // the Windows character set byte (0 ANSI, 1 default)
};

// The font manager. Ids are 0 .. GetFontNumber() - 1, in registration order.
class CFontMgr {
public:
  CFontMgr();
  ~CFontMgr();
  CFontMgr(const CFontMgr&) = delete;
  CFontMgr& operator=(const CFontMgr&) = delete;

  // GetFontNumber() -> how many fonts are registered.
  int GetFontNumber() const;
  // GetFontID(name) -> the id of the first font of that name (ASCII letter case ignored),
  // or -1 when there is none. Constant time.
  int GetFontID(std::u16string_view name) const;
  // GetFontName(id) -> the font's name; "" for an id out of range.
  std::u16string GetFontName(int id) const;
  // GetFontAttrib(id) -> the font's kind bits; 0 for an id out of range.
  uint32_t GetFontAttrib(int id) const;
  // GetFontRecord(id) -> the font's record, or null for an id out of range. The pointer
  // stays valid until the fonts are registered again (Reload).
  const FontRecord* GetFontRecord(int id) const;

  // Host side: AddFont(record) -> the new font's id. Reload(): forgets every font and
  // registers those of the host's work path again (see host/sim_host.h).
  int AddFont(const FontRecord& record);
  void Reload();
  void Clear();

private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};

// gf_GetFontMgr(): seam/host_state.h.

// The header record at the start of a Vxt font file (all integers little-endian, floats
// IEEE 754 single). The layout is the host's own; the five values that a reader of the
// glyphs needs sit at 0x9E..0xB5.
//
//   0x00  char[8]   magic "ZVXTFNT\0"
//   0x08  uint32    format version, 1
//   0x0C  uint32    header size, 0xC0
//   0x10  uint8     kind: 1 stroke font, 4 dot-matrix font
//   0x11  uint8     character set byte
//   0x12  uint16    reserved, 0
//   0x14  char16[64] font name, NUL-terminated UTF-16LE (at most 63 units)
//   0x94  uint32    number of glyphs present
//   0x98  uint32    file length in bytes
//   0x9C  uint16    reserved, 0
//   0x9E  float     advance width of double-byte characters (codes 256 and above)
//   0xA2  float     design height
//   0xA6  float     advance width of single-byte characters (codes below 256)
//   0xAA  float     descent below the base line, design units (>= 0)
//   0xAE  uint32    highest character code in the glyph table (0: nothing to draw)
//   0xB2  uint32    file offset of the glyph table
//   0xB6  char[10]  reserved, 0
//
// Glyph table: at its offset, one uint32 per code 0..highest, the file offset of the
// code's glyph record or 0. Glyph record: uint16 stroke count, then per stroke uint8 kind
// (1 dots, 2 open polyline, 3 closed polyline), uint16 point count (at most 1000), and
// that many points of two floats (x, y; y grows upwards).
//
// Design units: a character's cell is the single-byte (or double-byte) advance wide and the
// design height high, with (0, 0) at its lower left corner; the base line runs at
// y = descent, so descenders stay inside the cell.
#pragma pack(push, 1)
struct VXT_FontHeader {
  char szMagic[8];
  uint32_t nVersion;
  uint32_t nHeaderSize;
  uint8_t nKind;
  uint8_t nCharSet;
  uint16_t wReserved0;
  char16_t szName[64];
  uint32_t nGlyphCount;
  uint32_t nFileLength;
  uint16_t wReserved1;
  float fDoubleAdvance;
  float fDesignHeight;
  float fSingleAdvance;
  float fDescent;
  uint32_t nMaxCode;
  uint32_t nTableOffset;
  uint8_t reserved2[10];
};
#pragma pack(pop)
static_assert(sizeof(VXT_FontHeader) == 0xC0);
static_assert(offsetof(VXT_FontHeader, fDoubleAdvance) == 0x9E);
static_assert(offsetof(VXT_FontHeader, fDesignHeight) == 0xA2);
static_assert(offsetof(VXT_FontHeader, fSingleAdvance) == 0xA6);
static_assert(offsetof(VXT_FontHeader, nMaxCode) == 0xAE);
static_assert(offsetof(VXT_FontHeader, nTableOffset) == 0xB2);

constexpr uint32_t VXT_VERSION = 1;
constexpr uint32_t VXT_MAX_CODE = 0xFFFF;
constexpr uint32_t VXT_MAX_STROKE_POINTS = 1000;

// IsVxtFont(file, header) -> nonzero when the open file starts with a well-formed Vxt
// header, which is then copied into header. Well-formed: the magic, version 1, header
// size 0xC0, kind 1 or 4, a NUL-terminated name, the file-length field equal to the
// file's length, finite advances and descent >= 0, a finite design height > 0, a highest
// code <= 0xFFFF, and a glyph table that starts after the header and ends within the
// file. Reads from the file's start; the position afterwards is not defined. A closed
// file gives 0 and header is untouched on failure.
int IsVxtFont(CQFile& file, VXT_FontHeader& header);
