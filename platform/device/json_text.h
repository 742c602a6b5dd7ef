#pragma once
// Pieces of JSON text for the device trace.

#include <cstdint>
#include <string>
#include <string_view>

namespace device {
// JsonString(text) -> text as a JSON string in quotes (UTF-8; control characters and lone
// surrogates escaped).
std::string JsonString(std::u16string_view text);
// JsonNumber(v) -> the shortest text that reads back to v; a value JSON cannot hold (NaN,
// infinities) as the string "NaN", "Infinity" or "-Infinity".
std::string JsonNumber(double v);
std::string JsonNumber(int64_t v);
}  // namespace device
