/*
 * Packs values into a byte string and takes them out again. The fields carry no type marks, so
 * they must be read by the same calls in the same order as they were written. After a failure the
 * reader goes on giving zeros and empty values, so a caller can read a whole record and ask Ok
 * once at the end.
 */
#pragma once
// Little-endian fields in a byte string: appended by ByteWriter, taken by ByteReader,
// which never reads past its end and remembers once a field did not fit.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace host::geo {
class ByteWriter {
public:
  void U16(uint16_t v) { Raw(v, 2); }
  void U32(uint32_t v) { Raw(v, 4); }
  void I32(int32_t v) { Raw(static_cast<uint32_t>(v), 4); }
  void I64(int64_t v) { Raw(static_cast<uint64_t>(v), 8); }
  void F64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    Raw(bits, 8);
  }
  // The count is in 16-bit units, not bytes: "ab" takes 4 bytes for the count 2 and 4 for the
  // letters.
  void Str(std::u16string_view s) {
    U32(static_cast<uint32_t>(s.size()));
    for (char16_t c : s) U16(c);
  }
  // No length is written, so the reader must know it from elsewhere.
  void Bytes(std::string_view b) { m_out.append(b); }
  std::string& Out() { return m_out; }

private:
  void Raw(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) m_out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  std::string m_out;
};

class ByteReader {
public:
  explicit ByteReader(std::string_view bytes) : m_in(bytes) {}
  bool Ok() const { return m_bOk; }
  size_t Left() const { return m_in.size() - m_pos; }
  // Fits(n, size) -> true when n fields of size bytes can still be there.
  bool Fits(uint64_t n, uint64_t size) {
    // Divides because n * size could overflow. With 10 bytes left and size 4, n = 3 fails, as 10 /
    // 4 is 2. size must not be 0.
    if (n > Left() / size) m_bOk = false;
    return m_bOk;
  }

  uint16_t U16() { return static_cast<uint16_t>(Raw(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Raw(4)); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int64_t I64() { return static_cast<int64_t>(Raw(8)); }
  double F64() {
    const uint64_t bits = Raw(8);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
  }
  std::u16string Str() {
    const uint32_t n = U32();
    std::u16string s;
    // Checked before resize, so a damaged count cannot ask for a huge string.
    if (!Fits(n, 2)) return s;
    s.resize(n);
    for (uint32_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(U16());
    return s;
  }
  std::string_view Bytes(size_t n) {
    if (!Fits(n, 1)) return {};
    // A view into the input, not a copy: it is good only as long as the input bytes are.
    const std::string_view b = m_in.substr(m_pos, n);
    m_pos += n;
    return b;
  }

private:
  uint64_t Raw(int n) {
    if (!m_bOk || Left() < static_cast<size_t>(n)) {
      m_bOk = false;
      return 0;
    }
    uint64_t v = 0;
    // Goes through uint8_t because char may be signed, and a byte such as 0xFF would then fill the
    // higher bits with ones.
    for (int i = 0; i < n; ++i) v |= uint64_t{static_cast<uint8_t>(m_in[m_pos + i])} << (8 * i);
    m_pos += n;
    return v;
  }
  std::string_view m_in;
  size_t m_pos = 0;
  bool m_bOk = true;
};
}  // namespace host::geo
