#pragma once
// Texts of the plug-in (UTF-16) made safe for the terminal (UTF-8).

#include <string>
#include <string_view>

namespace cli {
// TerminalText(text) -> UTF-8 with a line feed as the two characters "\n" and every other
// control character as "\xHH", so that no text of a job can drive the terminal.
std::string TerminalText(std::u16string_view text);
// Count(n, noun) -> "1 condition", "2 conditions": n and the noun, plural when n is not 1.
std::string Count(size_t n, const std::string& noun);
}  // namespace cli
