// The words in which a missing character is reported.
#include "host/geometry/glyph_source.h"
#include "toolkit/utf16.h"
#include "toolkit/utf8.h"

namespace host::geo {
// The set yields its codes in ascending order without repeats, so each one is listed once.
std::string MissingGlyphNote(std::u16string_view font, const std::set<uint32_t>& codes) {
  std::string note = tk::ToUtf8(font) + " has no glyph for ";
  bool first = true;
  for (uint32_t code : codes) {
    if (!first) note += ", ";
    first = false;
    std::u16string unit;
    // Codes above 0x10FFFF have no UTF-16 form; they are cut to their low 16 bits.
    if (code <= 0x10FFFF) {
      tk::AppendUtf16(unit, code);
    } else {
      unit += static_cast<char16_t>(code);
    }
    note += tk::ToUtf8(unit);
  }
  return note;
}
}  // namespace host::geo
