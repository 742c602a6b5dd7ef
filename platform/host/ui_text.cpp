#include "plugin/host.h"

std::u16string gf_Str(const char16_t* key, const char16_t* def) {
  (void)key;
  return def ? std::u16string(def) : std::u16string();
}
