#pragma once
// UTF-16 to UTF-8 and back, for the toolkit's transcripts, scripts and file names.
// Unpaired surrogates and malformed bytes become U+FFFD.

#include <string>
#include <string_view>

namespace tk {
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);
}  // namespace tk
