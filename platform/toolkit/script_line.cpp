/*
 * Splits a script line into words, writes text back in quoted form, and decodes key names.
 * SplitLine removes quotes and escapes but marks each quoted word, so that callers can tell a
 * keyword from a text with the same letters. Quote writes the same five escapes that SplitLine
 * reads, so a quoted text reads back unchanged.
 */
#include "toolkit/script_line.h"

#include <cctype>

#include "toolkit/defs.h"
#include "toolkit/int_text.h"

namespace tk::script {
namespace {
std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

bool SplitLine(std::string_view line, std::vector<Word>& words, std::string& why) {
  words.clear();
  size_t i = 0;
  // A carriage return counts as blank, so scripts with CRLF line ends need no trimming.
  auto blank = [&](size_t k) { return line[k] == ' ' || line[k] == '\t' || line[k] == '\r'; };
  while (i < line.size() && blank(i)) ++i;
  // Only a '#' that starts the line makes a comment; further on it is part of a word.
  if (i < line.size() && line[i] == '#') return true;
  while (i < line.size()) {
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          w.text.push_back(c);
          continue;
        }
        // A backslash at the very end leaves closed false and is reported as an unterminated
        // quote.
        if (i >= line.size()) break;
        switch (char e = line[i++]) {
          case 'n': w.text.push_back('\n'); break;
          case 'r': w.text.push_back('\r'); break;
          case 't': w.text.push_back('\t'); break;
          case '"': w.text.push_back('"'); break;
          case '\\': w.text.push_back('\\'); break;
          default: why = std::string("unknown escape \\") + e; return false;
        }
      }
      if (!closed) {
        why = "unterminated quote";
        return false;
      }
      // Refuses "a"b instead of splitting it into two words.
      if (i < line.size() && !blank(i)) {
        why = "no space after a quoted text";
        return false;
      }
    } else {
      while (i < line.size() && !blank(i)) w.text.push_back(line[i++]);
    }
    words.push_back(std::move(w));
    while (i < line.size() && blank(i)) ++i;
  }
  return true;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out.push_back(c);
    }
  }
  return out + "\"";
}

bool ParseKey(const std::string& text, int& vk, bool& ctrl, bool& alt) {
  ctrl = alt = false;
  std::string rest = Upper(text);
  for (;;) {
    // The modifiers may come in either order, each once; a repeated one stays in rest and matches
    // no key name.
    if (rest.rfind("CTRL+", 0) == 0 && !ctrl) {
      ctrl = true;
      rest.erase(0, 5);
    } else if (rest.rfind("ALT+", 0) == 0 && !alt) {
      alt = true;
      rest.erase(0, 4);
    } else {
      break;
    }
  }
  // Letters and digits have their upper-case character code as virtual key. A lone F is caught
  // here, before the function keys.
  if (rest.size() == 1 && (std::isupper(static_cast<unsigned char>(rest[0])) || std::isdigit(static_cast<unsigned char>(rest[0])))) {
    vk = rest[0];
    return true;
  }
  if (rest.size() >= 2 && rest[0] == 'F') {
    int n = 0;
    // The test for '0' refuses forms such as F05; F12 gives VK_F1 + 11.
    if (ParseInteger(rest.substr(1), n) && n >= 1 && n <= 12 && rest[1] != '0') {
      vk = VK_F1 + n - 1;
      return true;
    }
    return false;
  }
  static const struct {
    const char* name;
    int vk;
  } kNames[] = {{"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"UP", VK_UP},         {"DOWN", VK_DOWN},
                {"PGUP", VK_PRIOR}, {"PGDN", VK_NEXT},  {"ENTER", VK_RETURN}, {"ESC", VK_ESCAPE},
                {"TAB", VK_TAB},   {"SPACE", VK_SPACE}};
  for (const auto& k : kNames)
    if (rest == k.name) {
      vk = k.vk;
      return true;
    }
  return false;
}
}  // namespace tk::script
