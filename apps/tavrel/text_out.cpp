#include "apps/tavrel/text_out.h"

#include <cstdio>

#include "host/utf.h"

namespace cli {
std::string Utf8(std::u16string_view text) { return host::Utf16ToUtf8(text); }
std::u16string Utf16(std::string_view text) { return host::Utf8ToUtf16(text); }

std::string TerminalText(std::u16string_view text) {
  std::u16string safe;
  std::string out;
  auto flush = [&] {
    out += Utf8(safe);
    safe.clear();
  };
  for (char16_t c : text) {
    if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
      safe += c;
      continue;
    }
    flush();
    if (c == u'\n') {
      out += "\\n";
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
      out += hex;
    }
  }
  flush();
  return out;
}
}  // namespace cli
