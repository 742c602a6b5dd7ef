/*
 * Checks the VXT font format from both sides and the list of fonts built from a work folder. Fonts
 * are made in memory and encoded to bytes, then written to a file that IsVxtFont reads or that the
 * font manager finds under fonts. Header fields are damaged one at a time by writing at their byte
 * offsets. The manager tests call host::SetWorkPath before gf_GetFontMgr, because the list depends
 * on the folder. The last test reads glyph data of a shipped font through the same offset table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/vxt_writer.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"

namespace {

// Two glyphs are enough: 'A' with three points, and 0x5B57, which sets the highest code and so the
// length of the table. Kind 1 is later registered as a stroke font and kind 4 as a dot font.
host::VxtFont SmallFont(const std::u16string& name, uint8_t kind = 1) {
  host::VxtFont f;
  f.strName = name;
  f.nKind = kind;
  f.fSingleAdvance = 10;
  f.fDoubleAdvance = 20;
  f.fDesignHeight = 20;
  f.fDescent = 4;
  f.glyphs['A'] = {{2, {{0, 4}, {5, 20}, {10, 4}}}};
  f.glyphs[0x5B57] = {{1, {{10, 10}}}};
  return f;
}

std::string Encoded(const host::VxtFont& f) {
  std::string bytes;
  EXPECT_TRUE(host::EncodeVxt(f, bytes));
  return bytes;
}

// Copies the raw bytes, because offsets such as 0xA6 are not aligned for a float. There is no
// bounds check: the value has to fit inside bytes.
template <typename T>
void Poke(std::string& bytes, size_t at, T value) {
  std::memcpy(&bytes[at], &value, sizeof value);
}

class VxtFont : public WorkFolderTest {
protected:
  // Accepts(bytes) -> what IsVxtFont says of a file holding bytes.
  bool Accepts(const std::string& bytes, VXT_FontHeader* out = nullptr) {
    WriteBytes(Path("f.vxt"), bytes);
    CQFile file;
    EXPECT_TRUE(file.Open(Path("f.vxt")));
    VXT_FontHeader header;
    // The pattern shows whether a refused file has changed the caller's header.
    std::memset(&header, 0xAB, sizeof header);
    const int ok = IsVxtFont(file, header);
    if (!ok) {
      EXPECT_EQ(static_cast<unsigned char>(header.szMagic[0]), 0xAB);  // untouched
    }
    // Also filled after a refusal, then with the pattern.
    if (out) *out = header;
    return ok != 0;
  }
};

TEST_F(VxtFont, AWrittenFontIsAcceptedWithItsValues) {
  const std::string bytes = Encoded(SmallFont(u"Test Font"));
  VXT_FontHeader h;
  ASSERT_TRUE(Accepts(bytes, &h));
  // Copies: the packed record's fields are not aligned for a reference.
  const float single = h.fSingleAdvance, wide = h.fDoubleAdvance, height = h.fDesignHeight;
  const uint32_t maxCode = h.nMaxCode, glyphs = h.nGlyphCount, table = h.nTableOffset;
  EXPECT_EQ(single, 10.0f);
  EXPECT_EQ(wide, 20.0f);
  EXPECT_EQ(height, 20.0f);
  EXPECT_EQ(maxCode, 0x5B57u);
  EXPECT_EQ(glyphs, 2u);
  EXPECT_EQ(std::u16string(h.szName), u"Test Font");
  // The glyph of 'A' where the table says: one open polyline of three points.
  uint32_t at;
  // The table holds one 32-bit file offset per character code, so 'A' (65) is found 260 bytes
  // after its start.
  std::memcpy(&at, &bytes[table + 4 * 'A'], 4);
  ASSERT_GT(at, table);
  // The length 5 is needed because the text contains zero bytes. 01 00 is the number of polylines
  // and 03 00 the number of points, low byte first.
  EXPECT_EQ(bytes.substr(at, 5), std::string("\x01\x00\x02\x03\x00", 5));
  float x;
  // The points follow these 5 bytes as pairs of floats. Skipping 8 bytes more passes the first
  // point and reads x of the second, (5, 20).
  std::memcpy(&x, &bytes[at + 5 + 8], 4);
  EXPECT_EQ(x, 5.0f);
}

TEST_F(VxtFont, MalformedHeadersAreRefused) {
  const std::string good = Encoded(SmallFont(u"F"));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<void(std::string&)> spoil;
  };
  const std::vector<Case> cases = {
      {"empty file", [](std::string& b) { b.clear(); }},
      {"cut inside the header", [](std::string& b) { b.resize(0xA0); }},
      {"cut inside the table", [&](std::string& b) {
         b.resize(0xC0 + 100);
         // The length field is set to the new size; otherwise the file would be refused for that
         // mismatch and the table would not be tested.
         Poke<uint32_t>(b, 0x98, static_cast<uint32_t>(b.size()));
       }},
      {"magic", [](std::string& b) { b[0] = 'X'; }},
      {"version", [](std::string& b) { Poke<uint32_t>(b, 0x08, 2); }},
      {"header size", [](std::string& b) { Poke<uint32_t>(b, 0x0C, 0xB6); }},
      {"kind 2", [](std::string& b) { b[0x10] = 2; }},
      {"name without NUL", [](std::string& b) {
         // Fills all 64 units of the name, so no terminating zero is left.
         for (int i = 0; i < 64; ++i) Poke<char16_t>(b, 0x14 + 2 * i, u'n');
       }},
      {"length field", [](std::string& b) { Poke<uint32_t>(b, 0x98, 12345); }},
      {"file longer than its field", [](std::string& b) { b += "tail"; }},
      {"NaN advance", [&](std::string& b) { Poke<float>(b, 0xA6, nan); }},
      {"infinite double advance", [&](std::string& b) { Poke<float>(b, 0x9E, inf); }},
      {"zero design height", [](std::string& b) { Poke<float>(b, 0xA2, 0.0f); }},
      {"negative design height", [](std::string& b) { Poke<float>(b, 0xA2, -5.0f); }},
      {"negative descent", [](std::string& b) { Poke<float>(b, 0xAA, -1.0f); }},
      {"code above 0xFFFF", [](std::string& b) { Poke<uint32_t>(b, 0xAE, 0x10000); }},
      {"highest code overflowing the table size", [](std::string& b) {
         // Adding 1 to this code in 32 bits gives 0, and a table of size 0 would seem to fit into
         // the file.
         Poke<uint32_t>(b, 0xAE, 0xFFFFFFFF);
       }},
      {"table inside the header", [](std::string& b) { Poke<uint32_t>(b, 0xB2, 0x10); }},
      {"table past the end", [](std::string& b) { Poke<uint32_t>(b, 0xB2, 0xFFFFFFF0); }},
  };
  // The unspoiled file has to pass first, or the refusals below would prove nothing.
  ASSERT_TRUE(Accepts(good));
  for (const Case& c : cases) {
    std::string bytes = good;
    c.spoil(bytes);
    EXPECT_FALSE(Accepts(bytes)) << c.what;
  }
  CQFile closed;
  VXT_FontHeader h;
  // A file that was never opened is refused too.
  EXPECT_EQ(IsVxtFont(closed, h), 0);
}

TEST_F(VxtFont, WriterRefusesWhatTheFormatCannotHold) {
  std::string bytes = "unchanged";
  // 64 characters leave no room for the terminating zero in the 64-unit name field. Each case
  // starts from a good font, so one thing is wrong at a time.
  host::VxtFont f = SmallFont(std::u16string(64, u'n'));
  EXPECT_FALSE(host::EncodeVxt(f, bytes));
  f = SmallFont(u"F");
  f.glyphs[0x10000] = {};
  EXPECT_FALSE(host::EncodeVxt(f, bytes));
  f = SmallFont(u"F");
  f.glyphs['B'] = {{2, std::vector<host::VxtPoint>(1001)}};
  EXPECT_FALSE(host::EncodeVxt(f, bytes));
  f = SmallFont(u"F", 3);
  EXPECT_FALSE(host::EncodeVxt(f, bytes));
  // A refused font leaves the output string as it was.
  EXPECT_EQ(bytes, "unchanged");
}

class FontMgr : public WorkFolderTest {};

TEST_F(FontMgr, RegistersTheWorkPathsFonts) {
  // Only the system's own fonts (none on Linux) come from a work path without fonts.
  host::SetWorkPath(Folder() + u"nothing here");
  // Counted first, so the total further down holds on a system that brings its own fonts.
  const int systemFonts = gf_GetFontMgr()->GetFontNumber();
#ifndef _WIN32
  EXPECT_EQ(systemFonts, 0);
#endif

  // The files are written out of order, but the list follows the file names: a_dots, b_stroke,
  // d_same. The extension matches in either case, and c_bad is skipped because its content is no
  // font.
  WriteBytes(Path("fonts/b_stroke.vxt"), Encoded(SmallFont(u"Stroke One")));
  WriteBytes(Path("fonts/a_dots.VXT"), Encoded(SmallFont(u"Dots", 4)));
  WriteBytes(Path("fonts/c_bad.vxt"), "not a font");
  WriteBytes(Path("fonts/d_same.vxt"), Encoded(SmallFont(u"STROKE ONE")));
  WriteBytes(Path("fonts/sans.ttf"), "a TrueType file");
  // My Sans is the one entry that counts: the file of Gone does not exist and Empty names none.
  WriteBytes(Path("fonts/truetype.ini"),
             "[TRUETYPE]\r\nMy Sans=sans.ttf\r\nGone=missing.ttf\r\nEmpty=\r\n");
  host::SetWorkPath(Folder());
  CFontMgr* mgr = gf_GetFontMgr();
  // Three VXT fonts and one from truetype.ini. Names that are equal but for case are both kept.
  ASSERT_EQ(mgr->GetFontNumber(), 4 + systemFonts);
  EXPECT_EQ(mgr->GetFontName(0), u"Dots");
  EXPECT_EQ(mgr->GetFontAttrib(0), uint32_t{FONT_ATTRIB_DOT});
  EXPECT_EQ(mgr->GetFontAttrib(1), uint32_t{FONT_ATTRIB_STROKE});
  EXPECT_EQ(mgr->GetFontID(u"stroke one"), 1);  // the first of the same name
  EXPECT_EQ(mgr->GetFontName(2), u"STROKE ONE");
  EXPECT_EQ(mgr->GetFontID(u"my sans"), 3);
  EXPECT_EQ(mgr->GetFontID(u"Gone"), -1);
  // Case is ignored, but the whole name has to match, not just its beginning.
  EXPECT_EQ(mgr->GetFontID(u"Stroke"), -1);
  const FontRecord* sans = mgr->GetFontRecord(3);
  ASSERT_NE(sans, nullptr);
  EXPECT_EQ(sans->m_nAttrib, uint32_t{FONT_ATTRIB_TRUETYPE});
  EXPECT_EQ(sans->m_strFile, Folder() + u"fonts\\sans.ttf");
  // An index outside the list gives null, an empty name or 0.
  EXPECT_EQ(mgr->GetFontRecord(mgr->GetFontNumber()), nullptr);
  EXPECT_EQ(mgr->GetFontRecord(-1), nullptr);
  EXPECT_EQ(mgr->GetFontName(-1), u"");
  EXPECT_EQ(mgr->GetFontAttrib(mgr->GetFontNumber()), 0u);

  // A record stays where it is while fonts are added.
  const FontRecord* first = mgr->GetFontRecord(0);
  const int extra = mgr->AddFont(FontRecord{u"extra", FONT_ATTRIB_BARCODE, u"", 0});
  // Enough additions to make a plain growing array move its elements, which would leave the
  // pointer in first dangling.
  for (int i = 0; i < 1000; ++i) mgr->AddFont(FontRecord{u"extra", FONT_ATTRIB_BARCODE, u"", 0});
  EXPECT_EQ(mgr->GetFontRecord(0), first);
  // Of 1001 fonts with the same name, the first one added is found.
  EXPECT_EQ(mgr->GetFontID(u"EXTRA"), extra);
}

TEST_F(FontMgr, TheShippedStrokeFontHasLettersAndDigits) {
  CFontMgr* mgr = gf_GetFontMgr();  // the program's folder, where the build puts the fonts
  EXPECT_EQ(mgr->GetFontAttrib(mgr->GetFontID(u"Roman Dots")), uint32_t{FONT_ATTRIB_DOT});
  EXPECT_EQ(mgr->GetFontAttrib(mgr->GetFontID(u"Script Simplex")), uint32_t{FONT_ATTRIB_STROKE});
  const int id = mgr->GetFontID(u"Roman Simplex");
  ASSERT_GE(id, 0);
  const FontRecord* r = mgr->GetFontRecord(id);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->m_nAttrib, uint32_t{FONT_ATTRIB_STROKE});
  CQFile file;
  ASSERT_TRUE(file.Open(r->m_strFile));
  VXT_FontHeader h;
  ASSERT_TRUE(IsVxtFont(file, h));
  for (char16_t c : std::u16string(u"AZaz09")) {
    uint32_t at = 0;
    // Same lookup as for 'A' above: the entry for c lies 4 * c bytes into the table.
    ASSERT_TRUE(file.Seek(h.nTableOffset + 4 * uint64_t{c}));
    ASSERT_EQ(file.Read(&at, 4), 4u);
    // The offset has to lead into the file before it is used for the next Seek.
    ASSERT_TRUE(at > 0 && at < file.GetLength());
    uint16_t strokes = 0;
    ASSERT_TRUE(file.Seek(at));
    // A glyph begins with its 16-bit polyline count; 0 would be a character that draws nothing.
    ASSERT_EQ(file.Read(&strokes, 2), 2u);
    EXPECT_GT(strokes, 0) << static_cast<char>(c);
  }
}

}  // namespace
