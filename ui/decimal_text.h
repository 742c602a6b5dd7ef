#pragma once
// An int in decimal ("%d"), as the dialogs show pen numbers, counts and kinds.

#include <string>

inline std::u16string DecimalText(int n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}
