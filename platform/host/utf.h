#pragma once
// The 8-bit encodings the simulated host reads besides UTF-8 (UTF-8 itself is
// toolkit/utf8.h, shared by every part of the program).

#include <string>
#include <string_view>

namespace host {
// Cp1252ToUtf16(bytes) -> 8-bit text in the Windows ANSI code page 1252 (Western
// European) as UTF-16, the same on every target.
std::u16string Cp1252ToUtf16(std::string_view bytes);
}  // namespace host
