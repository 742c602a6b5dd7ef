#pragma once
// The group-code / value pairs of a DXF file, ASCII or binary, read into one list so that
// sections, blocks and entities can be walked as ranges of it. A pair keeps its code and
// where its value starts in the file's bytes, six bytes a pair as a file holds millions;
// the value's end is found again (its line's end, its NUL, its size byte or its code's
// size) and numbers read from there when asked for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::geo::dxf {
// A pair's value as it lies in the file: text (every ASCII value, and strings of a binary
// file) or a little-endian binary number.
enum class ValueKind : uint8_t { kText, kDouble, kInt16, kInt32, kInt64, kBool, kChunk };

class Tokens {
 public:
  // Read(bytes) -> true when bytes is a DXF file of pairs (a UTF-8 byte-order mark and
  // anything after the pair "0 EOF" are ignored); else Why() says what is wrong. bytes must
  // outlive this object.
  bool Read(std::string_view bytes);
  const std::string& Why() const { return m_why; }
  bool Binary() const { return m_bBinary; }

  size_t Size() const { return m_codes.size(); }
  int Code(size_t i) const { return m_codes[i]; }
  // Text(i): the value as text (empty for a binary number).
  std::string_view Text(size_t i) const;
  // Num(i, ok): the value as a number; ok is cleared when it is not a finite number.
  double Num(size_t i, bool& ok) const;
  // Is(i, code, text): pair i has that code and text.
  bool Is(size_t i, int code, std::string_view text) const { return Code(i) == code && Text(i) == text; }

 private:
  bool ReadAscii();
  bool ReadBinary();
  bool Fail(std::string why);
  bool Push(size_t offset, int code);
  ValueKind Kind(size_t i) const;
  std::string_view Value(size_t i) const;  // the value's bytes

  std::string_view m_bytes;
  std::vector<uint32_t> m_offsets;  // of each pair's value in the file's bytes
  std::vector<uint16_t> m_codes;
  std::string m_why;
  bool m_bBinary = false;
};
}  // namespace host::geo::dxf
