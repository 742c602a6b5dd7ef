// Fuzzes the INI reader: any bytes decode and parse without harm, and every value parsed
// survives being written and read again as the only value of its line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text;
  if (!host::DecodeIniBytes(std::string_view(reinterpret_cast<const char*>(data), size), text))
    return 0;
  host::ParseIniText(
      text, [](std::u16string_view) {},
      [](std::u16string_view, std::u16string value) {
        const std::u16string line = u"[S]\r\nK=" + host::EncodeIniValue(value) + u"\r\nN=1\r\n";
        int keys = 0;
        host::ParseIniText(
            line, [](std::u16string_view) {},
            [&](std::u16string_view key, std::u16string back) {
              ++keys;
              if (key == u"K" && back != value) std::abort();
            });
        if (keys != 2) std::abort();
      });
  return 0;
}
