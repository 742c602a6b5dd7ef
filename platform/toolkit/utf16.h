#pragma once
// UTF-16 surrogates, the one place they are coded: a code point above U+FFFF is two units,
// a high surrogate (U+D800 to U+DBFF) then a low one (U+DC00 to U+DFFF).

#include <cstddef>
#include <string>
#include <string_view>

namespace tk {
constexpr bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// Whether text[i] and text[i + 1] are a surrogate pair.
constexpr bool IsPairAt(std::u16string_view text, size_t i) {
  return i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]);
}

// CodePointAt(text, i) -> the code point at text[i], a pair joined; i is left on its last
// unit. A lone surrogate comes back as it is.
constexpr char32_t CodePointAt(std::u16string_view text, size_t& i) {
  if (!IsPairAt(text, i)) return text[i];
  const char32_t high = text[i], low = text[++i];
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Appends code point c (at most U+10FFFF) as one unit, or as a pair above U+FFFF.
inline void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}
}  // namespace tk
