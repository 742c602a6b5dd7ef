#pragma once
// Texts between the terminal (UTF-8) and the plug-in (UTF-16).

#include <string>
#include <string_view>

namespace cli {
std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view text);
// TerminalText(text) -> UTF-8 with a line feed as the two characters "\n" and every other
// control character as "\xHH", so that no text of a job can drive the terminal.
std::string TerminalText(std::u16string_view text);
}  // namespace cli
