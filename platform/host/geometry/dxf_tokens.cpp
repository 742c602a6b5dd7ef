/*
 * Splits a DXF file, ASCII or binary, into pairs of group code and value. Read picks the form by
 * the sentinel, and the matching reader checks the bytes once and stores only each value's offset
 * and code. Value, Text and Num decode on demand from those, so the bytes given to Read must
 * outlive the object. Whatever the readers accept must agree with how Value finds a value's end,
 * so the two have to be changed together.
 */
#include "host/geometry/dxf_tokens.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "host/geometry/vector_readers.h"
#include "toolkit/trim.h"

namespace host::geo::dxf {
namespace {
// The length is given because the sentinel ends in a NUL, at which a plain literal would be cut
// off.
constexpr std::string_view kBinarySentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);
constexpr int kMaxCode = 1071;

// The binary form of a group code's value, as the DXF format assigns code ranges.
ValueKind BinaryKind(int code) {
  auto in = [code](int a, int b) { return code >= a && code <= b; };
  if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059)) return ValueKind::kDouble;
  if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
    return ValueKind::kInt16;
  if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071) return ValueKind::kInt32;
  if (in(160, 169)) return ValueKind::kInt64;
  if (in(290, 299)) return ValueKind::kBool;
  if (in(310, 319) || code == 1004) return ValueKind::kChunk;
  return ValueKind::kText;
}

// 0 means that the size is not fixed by the code but has to be found in the data.
size_t FixedSize(ValueKind k) {
  switch (k) {
    case ValueKind::kDouble:
    case ValueKind::kInt64: return 8;
    case ValueKind::kInt32: return 4;
    case ValueKind::kInt16: return 2;
    case ValueKind::kBool: return 1;
    default: return 0;
  }
}

// Gives the same result on any host byte order: 2C 01 becomes 0x012C, or 300. The cast to uint8_t
// keeps bytes from 0x80 up from being sign-extended over the higher ones.
uint64_t LittleEndian(const char* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= uint64_t(static_cast<uint8_t>(p[i])) << (8 * i);
  return v;
}
}  // namespace

// Empties the pairs, so a failed read leaves no half-filled list, and returns false for the caller
// to pass on.
bool Tokens::Fail(std::string why) {
  m_why = std::move(why);
  m_offsets.clear();
  m_codes.clear();
  return false;
}

// Neither cast loses anything: Read refuses files whose offsets need more than 32 bits, and the
// readers refuse codes above kMaxCode.
bool Tokens::Push(size_t offset, int code) {
  m_offsets.push_back(static_cast<uint32_t>(offset));
  m_codes.push_back(static_cast<uint16_t>(code));
  return true;
}

ValueKind Tokens::Kind(size_t i) const { return m_bBinary ? BinaryKind(m_codes[i]) : ValueKind::kText; }

// A value runs to its line's end (ASCII, trimmed as when it was read), its NUL (a binary
// text), over the size byte before it (a binary chunk) or over its code's size.
std::string_view Tokens::Value(size_t i) const {
  const std::string_view rest = m_bytes.substr(m_offsets[i]);
  const int code = m_codes[i];
  if (m_bBinary) {
    const ValueKind kind = BinaryKind(code);
    if (kind == ValueKind::kText) return rest.substr(0, rest.find('\0'));
    // The offset of a chunk points past its size byte, which is therefore found just before it.
    if (kind == ValueKind::kChunk) return rest.substr(0, static_cast<uint8_t>(m_bytes[m_offsets[i] - 1]));
    return rest.substr(0, FixedSize(kind));
  }
  std::string_view v = rest.substr(0, rest.find('\n'));
  if (code == 1 || code == 3) return !v.empty() && v.back() == '\r' ? v.substr(0, v.size() - 1) : v;
  return tk::Trim(v);
}

bool Tokens::Read(std::string_view bytes) {
  // A UTF-8 byte order mark is removed before m_bytes is set, so offsets count from the byte after
  // it.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.size() > UINT32_MAX) return Fail("too large");
  m_bytes = bytes;
  m_offsets.clear();
  m_codes.clear();
  m_bBinary = bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel;
  return m_bBinary ? ReadBinary() : ReadAscii();
}

bool Tokens::ReadAscii() {
  // A pair is two lines: room for all of them at once, rather than growing by half again.
  size_t lines = 1;
  for (size_t at = m_bytes.find('\n'); at != std::string_view::npos; at = m_bytes.find('\n', at + 1)) ++lines;
  m_offsets.reserve(lines / 2 + 1);
  m_codes.reserve(lines / 2 + 1);
  size_t pos = 0;
  // Moves pos past the next line feed, or to the end of the bytes, and returns where the line ends
  // without its feed.
  auto line = [&](size_t& start) {
    start = pos;
    const size_t lf = m_bytes.find('\n', pos);
    const size_t end = lf == std::string_view::npos ? m_bytes.size() : lf;
    pos = lf == std::string_view::npos ? m_bytes.size() : lf + 1;
    return end;
  };
  // Blank lines after the last pair end the loop and are not taken for a group code.
  while (m_bytes.find_first_not_of(" \t\r\n", pos) != std::string_view::npos) {
    size_t cs = 0;
    const size_t ce = line(cs);
    const std::string_view c = tk::Trim(m_bytes.substr(cs, ce - cs));
    int code = -1;
    auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
    if (ec != std::errc() || end != c.data() + c.size() || code < 0 || code > kMaxCode)
      return Fail("a group code that is not a number (line " + std::to_string(Size() * 2 + 1) + ")");
    if (pos >= m_bytes.size()) return Fail("a group code without its value at the end");
    size_t vs = 0;
    const size_t ve = line(vs);
    // Texts (1) and their chunks (3) keep their blanks: a chunk of MTEXT may end inside a
    // word or on the space between two.
    std::string_view v = m_bytes.substr(vs, ve - vs);
    if (code == 1 || code == 3) {
      if (!v.empty() && v.back() == '\r') v.remove_suffix(1);
    } else {
      v = tk::Trim(v);
    }
    // The offset is that of the trimmed value, so Value has no leading blanks to skip.
    if (!Push(v.data() - m_bytes.data(), code)) return false;
    if (code == 0 && v == "EOF") return true;
  }
  return true;
}

bool Tokens::ReadBinary() {
  size_t pos = kBinarySentinel.size();
  // Files of R13 and later give every group code in two bytes; R12 files in one, with 255
  // leading a two-byte code. The first pair (0, "SECTION") tells which.
  const bool wide = m_bytes.size() > pos + 1 && m_bytes[pos + 1] == '\0';
  while (pos < m_bytes.size()) {
    int code = static_cast<uint8_t>(m_bytes[pos]);
    // In a narrow file FF E8 03 is code 0x03E8, or 1000.
    if (wide || code == 255) {
      const size_t at = wide ? pos : pos + 1;
      if (at + 2 > m_bytes.size()) return Fail("binary DXF cut inside a group code");
      code = static_cast<int>(LittleEndian(m_bytes.data() + at, 2));
      pos = at + 2;
    } else {
      ++pos;
    }
    if (code > kMaxCode) return Fail("binary DXF with an unknown group code " + std::to_string(code));
    const ValueKind kind = BinaryKind(code);
    size_t size = FixedSize(kind), start = pos;
    if (kind == ValueKind::kText) {
      const size_t nul = m_bytes.find('\0', pos);
      if (nul == std::string_view::npos) return Fail("binary DXF cut inside a text");
      size = nul - pos;
      pos = nul + 1;
    } else if (kind == ValueKind::kChunk) {
      if (pos >= m_bytes.size()) return Fail("binary DXF cut inside a data chunk");
      size = static_cast<uint8_t>(m_bytes[pos]);
      // Steps over the size byte, so that start is the first byte of the data, as Value expects.
      start = ++pos;
      pos += size;
    } else {
      pos += size;
    }
    // Checked before the pair is stored: Num reads its fixed sizes straight from the bytes without
    // looking at the end again.
    if (pos > m_bytes.size()) return Fail("binary DXF cut inside a value");
    if (!Push(start, code)) return false;
    if (code == 0 && Text(Size() - 1) == "EOF") return true;
  }
  return true;
}

std::string_view Tokens::Text(size_t i) const { return Kind(i) == ValueKind::kText ? Value(i) : std::string_view(); }

// ok is set to false on failure but never back to true, so one flag can gather many reads. Once it
// is false, later calls return 0 even for good values.
double Tokens::Num(size_t i, bool& ok) const {
  const char* at = m_bytes.data() + m_offsets[i];
  double d = 0;
  switch (Kind(i)) {
    case ValueKind::kText: {
      std::string_view v = Value(i);
      // from_chars does not accept a leading plus sign.
      if (!v.empty() && v.front() == '+') v.remove_prefix(1);
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
      if (ec != std::errc() || end != v.data() + v.size()) ok = false;
      break;
    }
    case ValueKind::kDouble: {
      const uint64_t bits = LittleEndian(at, 8);
      std::memcpy(&d, &bits, 8);
      break;
    }
    // The cast to the signed type of the same width restores negative values: FF FF is -1, not
    // 65535.
    case ValueKind::kInt16: d = static_cast<int16_t>(LittleEndian(at, 2)); break;
    case ValueKind::kInt32: d = static_cast<int32_t>(LittleEndian(at, 4)); break;
    case ValueKind::kInt64: d = static_cast<double>(static_cast<int64_t>(LittleEndian(at, 8))); break;
    case ValueKind::kBool: d = static_cast<uint8_t>(*at); break;
    case ValueKind::kChunk: ok = false; break;
  }
  // Catches the infinities and NaNs that a binary double can hold and that from_chars accepts as
  // "inf" and "nan".
  if (!std::isfinite(d)) ok = false;
  return ok ? d : 0.0;
}
}  // namespace host::geo::dxf
