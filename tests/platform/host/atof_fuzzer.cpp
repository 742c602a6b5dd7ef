// Fuzzes ATOF against the C library's strtod in the C locale: for any ASCII text both read
// the same number (NaN for NaN); and gf_GetFloatStr of that number against "%.*f".
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/number_text.h"
#include "seam/host_text.h"
#include "toolkit/int_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string ascii(reinterpret_cast<const char*>(data), size);
  for (char& c : ascii) c = static_cast<char>(c & 0x7F);
  if (ascii.find('\0') != std::string::npos) ascii.resize(ascii.find('\0'));
  const std::u16string text(ascii.begin(), ascii.end());
  const double ours = ATOF(text.c_str());
  const double theirs = std::strtod(ascii.c_str(), nullptr);
  if (std::isnan(ours) != std::isnan(theirs)) std::abort();
  if (!std::isnan(ours) && std::memcmp(&ours, &theirs, sizeof ours) != 0) std::abort();
  tk::LeadingInt(text);
  if (!std::isnan(ours)) {
    const int decimals = static_cast<int>(size % 31);
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.*f", decimals, ours);
    const std::u16string shown = gf_GetFloatStr(ours, decimals);
    if (std::string(shown.begin(), shown.end()) != expected) std::abort();
  }
  return 0;
}
