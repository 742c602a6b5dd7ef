#include "host/ini_text.h"

#include "host/ascii.h"
#include "host/native_file.h"
#include "host/utf.h"

namespace host {
namespace {
constexpr char16_t kEsc = u'\x1B';

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string out(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i) {
    auto lo = static_cast<uint8_t>(bytes[2 * i + (bigEndian ? 1 : 0)]);
    auto hi = static_cast<uint8_t>(bytes[2 * i + (bigEndian ? 0 : 1)]);
    out[i] = static_cast<char16_t>(lo | (hi << 8));
  }
  return out;
}

// A value as the reader keeps it: one pair of enclosing double quotes dropped, and inside
// them the escapes of EncodeIniValue undone.
std::u16string UnquoteValue(std::u16string_view v) {
  if (v.size() < 2 || v.front() != u'"' || v.back() != u'"') return std::u16string(v);
  v = v.substr(1, v.size() - 2);
  std::u16string out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == kEsc && i + 1 < v.size()) {
      char16_t n = v[i + 1];
      if (n == u'r' || n == u'n' || n == u'e') {
        out += n == u'r' ? u'\r' : n == u'n' ? u'\n' : kEsc;
        ++i;
        continue;
      }
    }
    out += v[i];
  }
  return out;
}
}  // namespace

bool DecodeIniBytes(std::string_view bytes, std::u16string& text) {
  auto starts = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
  if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
    if (bytes.size() % 2 != 0) return false;
    text = DecodeUtf16(bytes.substr(2), starts("\xFE\xFF"));
  } else if (starts("\xEF\xBB\xBF")) {
    text = Utf8ToUtf16(bytes.substr(3));
  } else if (IsValidUtf8(bytes)) {
    text = Utf8ToUtf16(bytes);
  } else {
    text = AnsiToUtf16(bytes);
  }
  return true;
}

void ParseIniText(std::u16string_view text,
                  const std::function<void(std::u16string_view)>& onSection,
                  const std::function<void(std::u16string_view, std::u16string)>& onKey) {
  bool inSection = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of(u"\r\n", pos);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view line = TrimBlanks(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size() && text[pos] == u'\r') ++pos;
    if (pos < text.size() && text[pos] == u'\n') ++pos;

    if (line.empty() || line[0] == u';') continue;
    if (line[0] == u'[') {
      size_t close = line.find(u']');
      if (close == std::u16string_view::npos) continue;
      std::u16string_view name = TrimBlanks(line.substr(1, close - 1));
      inSection = !name.empty();
      if (inSection) onSection(name);
      continue;
    }
    size_t eq = line.find(u'=');
    if (!inSection || eq == std::u16string_view::npos) continue;
    std::u16string_view key = TrimBlanks(line.substr(0, eq));
    if (key.empty()) continue;
    onKey(key, UnquoteValue(TrimBlanks(line.substr(eq + 1))));
  }
}

std::u16string EncodeIniValue(std::u16string_view value) {
  bool escape = value.find_first_of(u"\r\n\x1B") != std::u16string_view::npos;
  bool quote = escape ||
               (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) ||
               (value.size() >= 2 && value.front() == u'"' && value.back() == u'"');
  if (!quote) return std::u16string(value);
  std::u16string out;
  out.reserve(value.size() + 2);
  out += u'"';
  for (char16_t c : value) {
    if (c == u'\r') out += u"\x1Br";
    else if (c == u'\n') out += u"\x1Bn";
    else if (c == kEsc) out += u"\x1B" u"e";
    else out += c;
  }
  out += u'"';
  return out;
}

std::string Utf16LeWithBom(std::u16string_view text) {
  std::string bytes;
  bytes.resize(2 + 2 * text.size());
  bytes[0] = '\xFF';
  bytes[1] = '\xFE';
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[2 + 2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[3 + 2 * i] = static_cast<char>(text[i] >> 8);
  }
  return bytes;
}
}  // namespace host
