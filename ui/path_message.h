#pragma once
// A message naming a file: the text's first "%s" replaced by the path, as the dialogs
// show a file they could not open or write.

#include <string>

inline std::u16string WithPath(std::u16string text, const std::u16string& path) {
  if (const size_t at = text.find(u"%s"); at != std::u16string::npos) text.replace(at, 2, path);
  return text;
}
