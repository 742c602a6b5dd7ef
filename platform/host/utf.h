#pragma once
// The 8-bit encodings the simulated host reads besides UTF-8 (UTF-8 itself is
// toolkit/utf8.h, shared by every part of the program).

#include <string>
#include <string_view>

namespace host {
// Latin1ToUtf16(bytes) -> each byte as the unit of the same value.
std::u16string Latin1ToUtf16(std::string_view bytes);
}  // namespace host
