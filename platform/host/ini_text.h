#pragma once
// The text form of INI files: from file bytes to lines of sections and keys, and back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {
// DecodeIniBytes(bytes, text) -> false when bytes cannot be text (UTF-16 with an odd
// byte count). UTF-16LE/BE with BOM, UTF-8 with BOM, BOM-less valid UTF-8, else
// 8-bit text in code page 1252 (as the host reads it on a Western Windows system).
bool DecodeIniBytes(std::string_view bytes, std::u16string& text);
// ReadIniText(path, maxBytes, text) -> true when the file at path was read whole and
// decoded as DecodeIniBytes does; false when it is missing, unreadable, longer than
// maxBytes or not text (text is then unchanged). A UTF-16LE file is read straight into
// text, with no copy of its bytes.
bool ReadIniText(std::u16string_view path, uint64_t maxBytes, std::u16string& text);

// One line that IniLineReader keeps: "[name]" (section true) or "key=value".
struct IniLine {
  bool section = false;
  std::u16string_view name;   // the section or key name, blanks trimmed
  std::u16string_view value;  // a key's value as written: blanks trimmed, quotes kept
};

// IniLineReader: the "[section]" and "key=value" lines of a text, in order; the views
// point into the text. Lines end with CR LF, LF or CR. Skipped: comments (';'), lines of
// neither form, keys with an empty name, and keys before the first section or after a
// section line with an empty name. A '[' line without ']' is skipped and keeps the section.
class IniLineReader {
public:
  explicit IniLineReader(std::u16string_view text) : m_text(text) {}
  // Next(line) -> false at the end of the text; otherwise line is the next kept line.
  bool Next(IniLine& line);

private:
  std::u16string_view m_text;
  size_t m_pos = 0;
  bool m_inSection = false;
};

// UnquoteIniValue(written, out) -> the length of the value that written (an IniLine
// value) stands for, stored at out: one pair of enclosing double quotes dropped and,
// inside them, the escapes of AppendIniValue undone. The value is never longer than
// written and is produced front to back, so out may be written.data() (decoding in place).
size_t UnquoteIniValue(std::u16string_view written, char16_t* out);

// AppendIniValue(value, out): appends the text to write after '=' so that reading the
// line gives value back: quoted when blanks or quotes would be lost, CR, LF and ESC
// escaped as ESC 'r', ESC 'n', ESC 'e' so that no value can start a line of its own.
void AppendIniValue(std::u16string_view value, std::u16string& out);

// AppendUtf16Le(text, bytes): appends the UTF-16LE bytes of text.
void AppendUtf16Le(std::u16string_view text, std::string& bytes);
}  // namespace host
