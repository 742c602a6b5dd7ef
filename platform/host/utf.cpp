/*
 * Widens Latin-1 bytes; going through uint8_t keeps 0xE9 from becoming 0xFFE9 where char is
 * signed.
 */
#include "host/utf.h"

#include <cstdint>

namespace host {
std::u16string Latin1ToUtf16(std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<uint8_t>(bytes[i]);
  return out;
}
}  // namespace host
