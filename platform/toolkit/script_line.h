#pragma once
// The lines of a session script: words, quoted texts with their escapes, key names.

#include <string>
#include <string_view>
#include <vector>

namespace tk::script {
struct Word {
  std::string text;  // unescaped
  bool quoted = false;
};

// Splits a line into words; false (why set) for an unterminated quote or an unknown
// escape. A blank line or a comment ('#' first) gives no words.
bool SplitLine(std::string_view line, std::vector<Word>& words, std::string& why);
// text quoted for a transcript, with the escapes that SplitLine reads.
std::string Quote(std::string_view text);
// "[ctrl+][alt+]NAME" -> the virtual key and the modifiers; false for an unknown name.
bool ParseKey(const std::string& text, int& vk, bool& ctrl, bool& alt);
}  // namespace tk::script
