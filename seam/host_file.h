#pragma once
// Files of the host: the INI service used for every job and settings file (the raw binary
// file for reading is the operating system's, seam/os.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "seam/os.h"

// CQIniFile: an INI image in memory, bound to a file path.
//
// Reading accepts UTF-16LE with BOM, UTF-8 with or without BOM, and other 8-bit text
// (Windows code page 1252 on every target, so a file reads the same on Linux and on
// Windows); lines end with CR LF, LF or
// CR. Section and key names match without regard to ASCII letter case; the first of
// duplicate keys wins (a repeated section continues the first); lines starting with ';'
// and lines that are neither "[section]" nor "key=value" are ignored; blanks (space, tab)
// around names and values are not part of them. A value enclosed in a pair of double
// quotes loses them, as the Windows profile functions do.
//
// Writing produces UTF-16LE with BOM and CR LF: "[section]" then "key=value" lines, in
// the order sections and keys were first made. A value that would change on reading
// (leading or trailing blanks, enclosing quotes) is written in double quotes. A value that
// holds CR, LF or ESC (U+001B) is written in double quotes with those three units escaped
// as ESC 'r', ESC 'n' and ESC 'e', so that no value can start a line of its own; the
// reader undoes this inside double quotes only. Every written value reads back unchanged,
// any UTF-16 unit included.
//
// Lookups by section and key take constant time. Files above 256 MiB are refused.
class CQIniFile {
public:
  CQIniFile();
  explicit CQIniFile(const std::u16string& path);
  ~CQIniFile();
  CQIniFile(const CQIniFile&) = delete;
  CQIniFile& operator=(const CQIniFile&) = delete;

  // SetPath(path): binds the image to path; the image itself is not changed.
  void SetPath(const std::u16string& path);

  // ReadFile() -> nonzero when the file at the path was read; the image then holds exactly
  // the file's sections and keys. On failure (missing, unreadable, too large) the image is
  // left as it was. A file whose image does not fit in the memory left throws
  // std::bad_alloc, the image again left as it was, so that the caller can say so.
  int ReadFile();
  // WriteFile() -> nonzero when the image was written to the path. The file is replaced
  // atomically (temporary file in the same folder, flushed, renamed over the old one): a
  // failed or interrupted write leaves the old file whole and returns 0.
  int WriteFile();
  // Reset(): empties the image (the path stays).
  void Reset();

  // GetValue(section, key) -> the value's text; "" when the section or key is missing.
  std::u16string GetValue(std::u16string_view section, std::u16string_view key) const;
  // GetValueI(section, key) -> leading blanks, an optional sign and the digits that follow
  // ("12.7" gives 12, letters give 0), saturated to the int range; 0 when missing.
  int GetValueI(std::u16string_view section, std::u16string_view key) const;
  // GetValueF(section, key) -> ATOF of the value (any decimal form); 0.0 when missing.
  double GetValueF(std::u16string_view section, std::u16string_view key) const;

  // SetValue(section, key, value, create) -> nonzero when stored. With create non-zero a
  // missing section or key is made; with create 0 only an existing key is changed.
  // Names are refused (0) when empty after trimming blanks, when they hold CR, LF or
  // NUL, when a section name holds ']', or when a key name holds '=' or starts with ';'
  // or '[' -- such a name could not be read back as itself.
  int SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value,
               int create = 1);
  // SetValueI: the decimal text of value.
  int SetValueI(std::u16string_view section, std::u16string_view key, int value);
  // SetValueF: the shortest text that reads back to the same double ("0.1", "1e-07").
  int SetValueF(std::u16string_view section, std::u16string_view key, double value);

  // Enumeration, in file order: the section names, and the key names of one section.
  std::vector<std::u16string> GetSectionNames() const;
  std::vector<std::u16string> GetKeyNames(std::u16string_view section) const;

private:
  struct Image;
  std::u16string m_strPath;
  std::unique_ptr<Image> m_pImage;
};
