#pragma once
// A button label that names its key: the prefix ("[&A]") before the UI text for key, unless
// that text marks a mnemonic of its own ("&Hinzufügen"), as a language file does whose words
// do not hold the English letters: its label is then the text alone.

#include <string>

#include "seam/host.h"

inline std::u16string KeyLabel(const char16_t* prefix, const char16_t* key, const char16_t* def) {
  std::u16string text = gf_Str(key, def);
  for (size_t i = text.find(u'&'); i != std::u16string::npos && i + 1 < text.size(); i = text.find(u'&', i + 2))
    if (text[i + 1] != u'&') return text;
  return prefix + text;
}
