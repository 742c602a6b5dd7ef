#pragma once
// Conversions between UTF-16 and the 8-bit encodings the simulated host reads and writes.

#include <string>
#include <string_view>

namespace host {
// Utf8ToUtf16(bytes) -> the UTF-16 text; an invalid or truncated sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);
// Utf16ToUtf8(text) -> UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// IsValidUtf8(bytes) -> true when bytes is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
// Latin1ToUtf16(bytes) -> each byte as the unit of the same value.
std::u16string Latin1ToUtf16(std::string_view bytes);
}  // namespace host
