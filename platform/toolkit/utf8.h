#pragma once
// UTF-16 to UTF-8 and back: the one conversion of the program (transcripts, scripts, file
// names, INI and configuration files, terminal output).

#include <string>
#include <string_view>

namespace tk {
// ToUtf8(text) -> UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// FromUtf8(bytes) -> the UTF-16 text; an invalid or truncated sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view bytes);
// IsValidUtf8(bytes) -> true when bytes is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
}  // namespace tk
