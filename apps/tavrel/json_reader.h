#pragma once
// A small JSON reader for the files tavrel is given (jobs as JSON): the text read into a
// tree of values, each with the line and column it starts at, or the place and reason of
// the first error.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cli {
struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  std::string text;  // a string's UTF-8 text, a number's digits as written, "true"/"false"
  std::vector<JsonValue> items;                             // an array's
  std::vector<JsonMember> members;  // an object's, in order
  int line = 1, column = 1;         // where it starts, from 1
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

// ReadJson(text, value) -> empty when text is one JSON value (nested at most 64 deep);
// else "line L, column C: why".
std::string ReadJson(std::string_view text, JsonValue& value);
}  // namespace cli
