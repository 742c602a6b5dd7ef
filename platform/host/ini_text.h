#pragma once
// The text form of INI files: from file bytes to lines of sections and keys, and back.

#include <functional>
#include <string>
#include <string_view>

namespace host {
// DecodeIniBytes(bytes, text) -> false when bytes cannot be text (UTF-16 with an odd
// byte count). UTF-16LE/BE with BOM, UTF-8 with BOM, BOM-less valid UTF-8, else 8-bit.
bool DecodeIniBytes(std::string_view bytes, std::u16string& text);

// ParseIniText(text, onSection, onKey): calls onSection(name) for every "[name]" line and
// onKey(key, value) for every "key=value" line after the first section, names and values
// trimmed and values unquoted; other lines are skipped.
void ParseIniText(std::u16string_view text,
                  const std::function<void(std::u16string_view)>& onSection,
                  const std::function<void(std::u16string_view, std::u16string)>& onKey);

// EncodeIniValue(value) -> the text to write after '=' so that ParseIniText gives value.
std::u16string EncodeIniValue(std::u16string_view value);
// Utf16LeWithBom(text) -> the bytes of a UTF-16LE file with BOM.
std::string Utf16LeWithBom(std::u16string_view text);
}  // namespace host
