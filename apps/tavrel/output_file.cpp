/*
 * Normalises the words of output options and delivers finished bytes to the chosen place,
 * returning problems as text.
 */
#include "apps/tavrel/output_file.h"

#include <filesystem>
#include <iostream>

#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace cli {
std::string LowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // Only A to Z change, byte by byte, so the result does not depend on the locale and the bytes of
  // UTF-8 letters stay as they are.
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

std::string OutputPath(const std::string& word) {
  return word.empty() || word == "-" ? word : std::filesystem::absolute(word).string();
}

std::string WriteOutput(const std::string& option, const std::string& bytes, const std::string& what) {
  if (option.empty()) return "";
  if (option == "-") {
    std::cout << bytes << std::flush;
    return "";
  }
  return host::ReplaceFile(tk::FromUtf8(option), bytes) ? "" : "cannot write the " + what + " to " + option;
}
}  // namespace cli
