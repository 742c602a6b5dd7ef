/*
 * Builds JSON strings and numbers by hand for the trace: text is scanned as UTF-16 and written as
 * UTF-8, and numbers use conversions that do not depend on the locale.
 */
#include "device/json_text.h"

#include <charconv>
#include <cmath>

#include "toolkit/real_text.h"
#include "toolkit/utf16.h"
#include "toolkit/utf8.h"

namespace device {
std::string JsonString(std::u16string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  // Start of the text not yet written. For a"b the quote at index 1 flushes a, adds the escape and
  // sets run to 2; the last append writes b.
  size_t run = 0;
  auto escape = [&](size_t i, std::string_view esc) {
    out += tk::ToUtf8(text.substr(run, i - run));
    out += esc;
    run = i + 1;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (tk::IsPairAt(text, i)) {
      // Skipping the second half keeps it from being escaped as a lone surrogate.
      ++i;  // a whole pair goes out as UTF-8
    } else if (c == u'"') {
      escape(i, "\\\"");
    } else if (c == u'\\') {
      escape(i, "\\\\");
    } else if (c < 0x20 || tk::IsSurrogate(c)) {
      const char esc[] = {'\\',        'u', kHex[c >> 12], kHex[(c >> 8) & 15], kHex[(c >> 4) & 15],
                          kHex[c & 15]};
      escape(i, std::string_view(esc, sizeof esc));
    }
  }
  out += tk::ToUtf8(text.substr(run));
  out += '"';
  return out;
}

std::string JsonNumber(double v) {
  if (std::isnan(v)) return "\"NaN\"";
  if (std::isinf(v)) return v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  return tk::ShortestText(v);
}

std::string JsonNumber(int64_t v) {
  // The longest int64_t takes 20 characters; to_chars adds no terminator, so ptr marks the end.
  char buf[24];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
}  // namespace device
