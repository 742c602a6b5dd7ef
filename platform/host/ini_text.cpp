/*
 * Turns the raw bytes of an INI file into UTF-16 text, splits that text into section and key
 * lines, and converts values to their written form and back. Reading goes through ReadIniText or
 * DecodeIniBytes, then repeated IniLineReader::Next calls, then UnquoteIniValue for a value. Next
 * yields views into the text, so the text must outlive them and stay unmodified. Writing goes
 * through AppendIniValue and AppendUtf16Le, which add to the end of their output and leave what is
 * there in place.
 */
#include "host/ini_text.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/ascii.h"
#include "host/native_file.h"
#include "host/utf.h"
#include "toolkit/utf8.h"

namespace host {
namespace {
constexpr char16_t kEsc = u'\x1B';
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The halving drops an odd last byte, so DecodeIniBytes checks for an even count first.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string out(bytes.size() / 2, u'\0');
  if (kLittleEndian && !bigEndian) {
    std::memcpy(out.data(), bytes.data(), 2 * out.size());
    return out;
  }
  for (size_t i = 0; i < out.size(); ++i) {
    // Big-endian input has the high byte first: bytes 00 41 give lo 0x41, hi 0x00 and the unit
    // 0x0041.
    auto lo = static_cast<uint8_t>(bytes[2 * i + (bigEndian ? 1 : 0)]);
    auto hi = static_cast<uint8_t>(bytes[2 * i + (bigEndian ? 0 : 1)]);
    out[i] = static_cast<char16_t>(lo | (hi << 8));
  }
  return out;
}

// FindAny(p, from, n, a, b, c) -> the first position in [from, n) of p holding a, b or c;
// n when there is none. Four units are tested at a time: zeroLane(v) is non-zero exactly
// when some 16-bit lane of v is zero.
size_t FindAny(const char16_t* p, size_t from, size_t n, char16_t a, char16_t b, char16_t c) {
  constexpr uint64_t kOnes = 0x0001000100010001ull;
  constexpr uint64_t kHighs = 0x8000800080008000ull;
  auto zeroLane = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  // Multiplying by kOnes copies the unit into all four lanes, so the XOR below zeroes just the
  // lanes that hold it.
  const uint64_t va = a * kOnes, vb = b * kOnes, vc = c * kOnes;
  size_t i = from;
  for (; i + 4 <= n; i += 4) {
    uint64_t v;
    std::memcpy(&v, p + i, sizeof v);
    // The test only says that these four units hold a match; the loop below finds which one, and
    // also covers the last one to three units.
    if (zeroLane(v ^ va) | zeroLane(v ^ vb) | zeroLane(v ^ vc)) break;
  }
  for (; i < n; ++i)
    if (p[i] == a || p[i] == b || p[i] == c) return i;
  return n;
}
}  // namespace

bool DecodeIniBytes(std::string_view bytes, std::u16string& text) {
  auto starts = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
  if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
    if (bytes.size() % 2 != 0) return false;
    text = DecodeUtf16(bytes.substr(2), starts("\xFE\xFF"));
  } else if (starts("\xEF\xBB\xBF")) {
    text = tk::FromUtf8(bytes.substr(3));
  } else if (tk::IsValidUtf8(bytes)) {
    // UTF-8 is tried before the code page because there every byte sequence would be taken as
    // characters: C3 A9 is one letter here but would become two.
    text = tk::FromUtf8(bytes);
  } else {
    text = Cp1252ToUtf16(bytes);
  }
  return true;
}

bool ReadIniText(std::u16string_view path, uint64_t maxBytes, std::u16string& text) {
  // Closed on every way out, also when a buffer cannot be had (an open file would keep
  // Windows from ever replacing it in this process).
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(OpenForRead(path), std::fclose);
  if (!f) return false;
  uint64_t length = 0;
  if (!FileLength(f.get(), length) || length > maxBytes) return false;
  const auto size = static_cast<size_t>(length);
  // Both reads end with a check that the file did not grow while it was read.
  char bom[2] = {};
  // Only this form already has the memory layout of char16_t here. All else, an odd-sized UTF-16
  // file included, goes on to DecodeIniBytes.
  if (kLittleEndian && size >= 2 && size % 2 == 0 && std::fread(bom, 1, 2, f.get()) == 2 &&
      bom[0] == '\xFF' && bom[1] == '\xFE') {
    std::u16string units((size - 2) / 2, u'\0');
    if (std::fread(units.data(), 2, units.size(), f.get()) != units.size() ||
        std::fgetc(f.get()) != EOF)
      return false;
    text = std::move(units);
    return true;
  }
  // The BOM probe may have consumed two bytes, so the general route starts again at the beginning.
  if (!Seek64(f.get(), 0)) return false;
  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
      std::fgetc(f.get()) != EOF)
    return false;
  return DecodeIniBytes(bytes, text);
}

bool IniLineReader::Next(IniLine& line) {
  const char16_t* p = m_text.data();
  const size_t n = m_text.size();
  while (m_pos < n) {
    // The line's first '=' and its end.
    const size_t start = m_pos;
    size_t end = FindAny(p, start, n, u'\r', u'\n', u'=');
    size_t eq = std::u16string_view::npos;
    // Only the first '=' splits: "k=v=w" gives eq 1, and the second search looks for line ends
    // alone, so the value is "v=w".
    if (end < n && p[end] == u'=') {
      eq = end;
      end = FindAny(p, eq + 1, n, u'\r', u'\n', u'\n');
    }
    m_pos = end;
    // Taking one CR and then one LF makes CR LF a single line end. The position moves before any
    // skip below, so the loop cannot stall on a skipped line.
    if (m_pos < n && p[m_pos] == u'\r') ++m_pos;
    if (m_pos < n && p[m_pos] == u'\n') ++m_pos;

    const std::u16string_view text = TrimBlanks(m_text.substr(start, end - start));
    if (text.empty() || text[0] == u';') continue;
    // Tested before eq is used, so "[a=b]" is a section named "a=b", not a key.
    if (text[0] == u'[') {
      const size_t close = text.find(u']');
      if (close == std::u16string_view::npos) continue;
      const std::u16string_view name = TrimBlanks(text.substr(1, close - 1));
      m_inSection = !name.empty();
      if (!m_inSection) continue;
      line = IniLine{true, name, {}};
      return true;
    }
    if (!m_inSection || eq == std::u16string_view::npos) continue;
    const std::u16string_view key = TrimBlanks(m_text.substr(start, eq - start));
    if (key.empty()) continue;
    // For "k=v" at start 0, eq is 1 and end is 3, so the value is one unit from position 2.
    line = IniLine{false, key, TrimBlanks(m_text.substr(eq + 1, end - eq - 1))};
    return true;
  }
  return false;
}

size_t UnquoteIniValue(std::u16string_view written, char16_t* out) {
  if (written.size() < 2 || written.front() != u'"' || written.back() != u'"') {
    // A move, not a copy, since out may overlap written.
    if (out != written.data()) std::char_traits<char16_t>::move(out, written.data(), written.size());
    return written.size();
  }
  const std::u16string_view v = written.substr(1, written.size() - 2);
  // Every unit is read before anything at or after it is written: in place is safe.
  size_t n = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    char16_t c = v[i];
    // An ESC that comes last or before any other unit is kept as it is.
    if (c == kEsc && i + 1 < v.size()) {
      const char16_t e = v[i + 1];
      if (e == u'r' || e == u'n' || e == u'e') {
        c = e == u'r' ? u'\r' : e == u'n' ? u'\n' : kEsc;
        ++i;
      }
    }
    out[n++] = c;
  }
  return n;
}

void AppendIniValue(std::u16string_view value, std::u16string& out) {
  bool escape = false;
  for (char16_t c : value) escape = escape || c == u'\r' || c == u'\n' || c == kEsc;
  // A value that has its own enclosing quotes gets a second pair, because UnquoteIniValue drops
  // one. A single quote mark needs none, as a pair takes two units.
  const bool quote = escape ||
                     (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) ||
                     (value.size() >= 2 && value.front() == u'"' && value.back() == u'"');
  if (!quote) {
    out += value;
    return;
  }
  out += u'"';
  for (char16_t c : value) {
    if (c == u'\r') out += u"\x1Br";
    else if (c == u'\n') out += u"\x1Bn";
    else if (c == kEsc) out += u"\x1B" u"e";
    else out += c;
  }
  out += u'"';
}

void AppendUtf16Le(std::u16string_view text, std::string& bytes) {
  const size_t at = bytes.size();
  bytes.resize(at + 2 * text.size());
  if constexpr (kLittleEndian) {
    std::memcpy(bytes.data() + at, text.data(), 2 * text.size());
    return;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[at + 2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[at + 2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
}
}  // namespace host
