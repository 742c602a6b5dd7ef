/*
 * Runs of harmless characters are converted to UTF-8 together, with an escape written between runs
 * for each control character.
 */
#include "apps/tavrel/text_out.h"

#include <cstdio>

#include "toolkit/utf8.h"

namespace cli {
std::string TerminalText(std::u16string_view text) {
  std::u16string safe;
  std::string out;
  auto flush = [&] {
    out += tk::ToUtf8(safe);
    safe.clear();
  };
  for (char16_t c : text) {
    // Surrogates pass this test, so a pair stays in one run and converts as one character.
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

std::string Count(size_t n, const std::string& noun) { return std::to_string(n) + " " + noun + (n == 1 ? "" : "s"); }
}  // namespace cli
