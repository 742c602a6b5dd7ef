#pragma once
// A message naming a file: the text's first "%s" replaced by the path, as the dialogs
// show a file they could not open or write.

#include <string>

inline std::u16string WithPath(std::u16string text, const std::u16string& path) {
  if (const size_t at = text.find(u"%s"); at != std::u16string::npos) text.replace(at, 2, path);
  return text;
}

// The same with a second text for the next "%s", looked for after the path, which may
// hold one of its own.
inline std::u16string WithPath(std::u16string text, const std::u16string& path, const std::u16string& second) {
  const size_t at = text.find(u"%s");
  if (at == std::u16string::npos) return text;
  text.replace(at, 2, path);
  if (const size_t next = text.find(u"%s", at + path.size()); next != std::u16string::npos) text.replace(next, 2, second);
  return text;
}
