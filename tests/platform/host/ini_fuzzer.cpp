// Fuzzes the INI reader: any bytes decode and parse without harm; the image finds every
// key the lines hold, the first of duplicates, by the names of the lines; and every value
// parsed survives being written and read again as the only value of its line.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "host/ascii.h"
#include "host/ini_image.h"
#include "host/ini_text.h"

namespace {
std::u16string Unquoted(std::u16string_view written) {
  std::u16string value(written.size(), u'\0');
  value.resize(host::UnquoteIniValue(written, value.data()));
  return value;
}

void CheckValueSurvivesWriting(const std::u16string& value) {
  std::u16string text = u"[S]\r\nK=";
  host::AppendIniValue(value, text);
  text += u"\r\nN=1\r\n";
  int keys = 0;
  host::IniLine line;
  for (host::IniLineReader lines(text); lines.Next(line);) {
    if (line.section) continue;
    ++keys;
    if (line.name == u"K" && Unquoted(line.value) != value) std::abort();
  }
  if (keys != 2) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text;
  if (!host::DecodeIniBytes(std::string_view(reinterpret_cast<const char*>(data), size), text))
    return 0;
  // What the lines say, names in lower case: the first value of each key.
  std::map<std::pair<std::u16string, std::u16string>, std::u16string> first;
  std::u16string section;
  host::IniLine line;
  for (host::IniLineReader lines(text); lines.Next(line);) {
    if (line.section) {
      section = host::LowerAscii(line.name);
      continue;
    }
    const std::u16string value = Unquoted(line.value);
    first.emplace(std::make_pair(section, host::LowerAscii(line.name)), value);
    CheckValueSurvivesWriting(value);
  }

  const host::IniImage image = host::IniImage::Parse(text);
  if (image.KeyCount() != first.size()) std::abort();
  for (const auto& [names, value] : first) {
    const uint32_t k = image.FindKey(image.FindSection(names.first), names.second);
    if (k == host::IniImage::kNone || image.Value(k) != value) std::abort();
  }
  return 0;
}
