#pragma once
// A small JSON reader for the files tavrel is given (jobs as JSON): the text read into a
// tree of values, each with the line and column it starts at, or the place and reason of
// the first error; a long array is read item by item.

#include <functional>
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
// ReadJsonArray(text, onItem) -> as ReadJson for a text that must be one array, whose items
// are handed to onItem one at a time as they are read, and not kept: a reader of a long
// array holds one item at a time. onItem -> empty to go on, else why to stop.
std::string ReadJsonArray(std::string_view text, const std::function<std::string(const JsonValue&)>& onItem);
// CountJsonItems(text) -> the number of items of the array text is, counted by its commas
// at the top level without reading them (0 when text is not an array).
size_t CountJsonItems(std::string_view text);
}  // namespace cli
