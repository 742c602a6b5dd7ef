/*
 * Parses JSON with one recursive-descent reader: a cursor moves forward over the bytes, and each
 * parsing method starts on the first character of its construct and leaves the cursor just past
 * it. A whole document becomes a tree, while a top-level array can pass its items to a callback
 * one by one. When a method fails its callers return at once, so the place reported is where the
 * cursor stopped. The item counter stands apart: it scans for commas without checking the grammar.
 */
#include "apps/tavrel/json_reader.h"
#include "toolkit/utf8.h"

#include <cctype>


namespace cli {
namespace {
constexpr int kMaxDepth = 64;

class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}

  bool Document(JsonValue& v) {
    Blanks();
    if (!Value(v, 0)) return false;
    Blanks();
    return m_at == m_text.size() || Error("text after the end of the document");
  }
  // The top-level array, each item handed over as it is read.
  bool Items(const std::function<std::string(const JsonValue&)>& onItem) {
    Blanks();
    if (Peek() != '[') return Error("an array of conditions expected");
    ++m_at;
    Blanks();
    if (Peek() != ']') {
      JsonValue item;
      for (;;) {
        Blanks();
        // Cleared each round, since Value appends to items and members: without this an object
        // would still hold the members of the one before it.
        item = JsonValue{};
        // Depth 1, because the enclosing array took level 0; nesting is thus limited alike here
        // and in Document.
        if (!Value(item, 1)) return false;
        if (std::string why = onItem(item); !why.empty()) {
          m_whole = why;
          return false;
        }
        Blanks();
        if (Peek() == ']') break;
        if (Peek() != ',') return Error("',' or ']' expected");
        ++m_at;
      }
    }
    ++m_at;
    Blanks();
    return m_at == m_text.size() || Error("text after the end of the document");
  }
  std::string Why() const {
    if (!m_whole.empty()) return m_whole;
    return "line " + std::to_string(m_line) + ", column " + std::to_string(Column()) + ": " + m_why;
  }

 private:
  // Counts bytes from the start of the line, not characters: after a two-byte letter the column is
  // two higher.
  int Column() const { return static_cast<int>(m_at - m_lineStart) + 1; }
  bool Error(const std::string& why) {
    if (m_why.empty()) m_why = why;
    return false;
  }
  bool AtEnd() const { return m_at >= m_text.size(); }
  // The '\0' at the end matches none of the characters the callers test for, so a text that breaks
  // off lands in their error branches. A real zero byte looks the same, which is why String asks
  // AtEnd instead.
  char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }
  void Blanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n')) {
      if (Peek() == '\n') {
        // Lines need counting here alone, as String refuses a raw line feed and no other token can
        // hold one.
        ++m_line;
        m_lineStart = m_at + 1;
      }
      ++m_at;
    }
  }
  bool Literal(std::string_view word) {
    if (m_text.substr(m_at, word.size()) != word) return Error("not a JSON value");
    m_at += word.size();
    return true;
  }

  bool Value(JsonValue& v, int depth) {
    v.line = m_line;
    v.column = Column();
    if (depth > kMaxDepth) return Error("nested more than 64 deep");
    switch (Peek()) {
      case '{': return Object(v, depth);
      case '[': return Array(v, depth);
      case '"': v.kind = JsonValue::Kind::String; return String(v.text);
      case 't': v.kind = JsonValue::Kind::Bool; v.text = "true"; return Literal("true");
      case 'f': v.kind = JsonValue::Kind::Bool; v.text = "false"; return Literal("false");
      case 'n': v.kind = JsonValue::Kind::Null; return Literal("null");
      default: v.kind = JsonValue::Kind::Number; return Number(v.text);
    }
  }

  bool Object(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::Object;
    ++m_at;
    Blanks();
    if (Peek() == '}') return ++m_at, true;
    for (;;) {
      Blanks();
      std::string name;
      if (Peek() != '"') return Error("a member name in quotes expected");
      if (!String(name)) return false;
      Blanks();
      if (Peek() != ':') return Error("':' expected after a member name");
      ++m_at;
      Blanks();
      v.members.push_back({std::move(name), JsonValue{}});
      if (!Value(v.members.back().value, depth + 1)) return false;
      Blanks();
      if (Peek() == '}') return ++m_at, true;
      if (Peek() != ',') return Error("',' or '}' expected");
      ++m_at;
    }
  }

  bool Array(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::Array;
    ++m_at;
    Blanks();
    if (Peek() == ']') return ++m_at, true;
    for (;;) {
      Blanks();
      v.items.emplace_back();
      if (!Value(v.items.back(), depth + 1)) return false;
      Blanks();
      if (Peek() == ']') return ++m_at, true;
      if (Peek() != ',') return Error("',' or ']' expected");
      ++m_at;
    }
  }

  // Checks the form and keeps the digits as text, with no conversion and so no rounding or
  // overflow: -1.5e3 passes as sign, 1, .5 and e3, while 1. stops after the point.
  bool Number(std::string& out) {
    const size_t start = m_at;
    if (Peek() == '-') ++m_at;
    auto digits = [&] {
      const size_t from = m_at;
      while (std::isdigit(static_cast<unsigned char>(Peek()))) ++m_at;
      return m_at > from;
    };
    if (!digits()) return Error("not a JSON value");
    if (Peek() == '.') {
      ++m_at;
      if (!digits()) return Error("digits expected after '.'");
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++m_at;
      if (Peek() == '+' || Peek() == '-') ++m_at;
      if (!digits()) return Error("digits expected in the exponent");
    }
    out = m_text.substr(start, m_at - start);
    return true;
  }

  bool Hex4(unsigned& u) {
    u = 0;
    for (int i = 0; i < 4; ++i, ++m_at) {
      const char c = Peek();
      if (!std::isxdigit(static_cast<unsigned char>(c))) return Error("four hex digits expected after \\u");
      // Setting bit 0x20 turns A-F into a-f. The digits 00E9 give 0, 0, 14, then 14 * 16 + 9 =
      // 233.
      u = u * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return true;
  }

  bool String(std::string& out) {
    ++m_at;
    std::u16string units;  // escapes, so that a pair written as two \u escapes joins
    size_t run = m_at;
    // Moves the plain bytes since the last escape into units. Cutting at a backslash cannot split
    // a UTF-8 character, whose further bytes are all above 0x7F, so each piece can be checked by
    // itself.
    auto flush = [&] {
      const std::string_view raw = m_text.substr(run, m_at - run);
      if (!tk::IsValidUtf8(raw)) return false;
      units += tk::FromUtf8(raw);
      return true;
    };
    for (;;) {
      if (AtEnd()) return Error("the string is not closed");
      const char c = Peek();
      if (static_cast<unsigned char>(c) < 0x20) return Error("a control character in a string (write it as an escape)");
      if (c == '"') break;
      if (c != '\\') {
        ++m_at;
        continue;
      }
      if (!flush()) return Error("a string that is not UTF-8");
      ++m_at;
      const char e = Peek();
      ++m_at;
      switch (e) {
        case '"': units += u'"'; break;
        case '\\': units += u'\\'; break;
        case '/': units += u'/'; break;
        case 'b': units += u'\b'; break;
        case 'f': units += u'\f'; break;
        case 'n': units += u'\n'; break;
        case 'r': units += u'\r'; break;
        case 't': units += u'\t'; break;
        case 'u': {
          unsigned u = 0;
          if (!Hex4(u)) return false;
          units += static_cast<char16_t>(u);
          break;
        }
        default: --m_at; return Error("an unknown escape in a string");
      }
      run = m_at;
    }
    // Every accepted escape adds a unit, so none means run still marks the start of the string and
    // the text can skip the trip through UTF-16.
    if (units.empty()) {  // no escape: the bytes as they are
      const std::string_view raw = m_text.substr(run, m_at - run);
      if (!tk::IsValidUtf8(raw)) return Error("a string that is not UTF-8");
      out.assign(raw);
      ++m_at;
      return true;
    }
    if (!flush()) return Error("a string that is not UTF-8");
    ++m_at;
    out = tk::ToUtf8(units);
    return true;
  }

  std::string_view m_text;
  std::string m_whole;  // a reason given whole, with its place, by onItem
  size_t m_at = 0, m_lineStart = 0;
  int m_line = 1;
  std::string m_why;
};
}  // namespace

std::string ReadJsonArray(std::string_view text, const std::function<std::string(const JsonValue&)>& onItem) {
  Reader reader(text);
  return reader.Items(onItem) ? "" : reader.Why();
}

// Gives a count ahead of the reading, for text not yet checked. In [1, [2, 3], "a,b"] two commas
// stand at depth 1, so it returns 3; the others lie at depth 2 or in a string.
size_t CountJsonItems(std::string_view text) {
  size_t items = 0;
  int depth = 0;
  bool inString = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    if (depth == 1 && c == ',') ++items;
    // Tells [] from an array of one, which has no comma either. The opening bracket itself does
    // not count, and the closing one has already brought depth to 0.
    if (depth >= 1 && c != ' ' && c != '\n' && c != '\r' && c != '\t' && !(depth == 1 && c == '[')) any = true;
  }
  return any ? items + 1 : 0;
}

std::string ReadJson(std::string_view text, JsonValue& value) {
  Reader reader(text);
  value = JsonValue{};
  return reader.Document(value) ? "" : reader.Why();
}
}  // namespace cli
