// The program's one UTF-8 conversion, against hand-encoded bytes.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/utf8.h"

namespace {
struct Decoding {
  std::string bytes;
  std::u16string text;
  bool valid;
};

TEST(Utf8, DecodesWellFormedAndReplacesEachBadByte) {
  const Decoding cases[] = {
      {"", u"", true},
      {"abc", u"abc", true},
      {"\xC3\xBC", u"\u00FC", true},                           // ü, two bytes
      {"\xE2\x82\xAC", u"\u20AC", true},                       // €, three bytes
      {"\xF0\x9F\x98\x80", u"\U0001F600", true},               // a surrogate pair
      {"\xC3", u"\uFFFD", false},                              // truncated
      {"a\x80z", u"a\uFFFDz", false},                          // stray continuation byte
      {"\xC0\xAF", u"\uFFFD\uFFFD", false},                    // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},          // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // above U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tk::FromUtf8(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(tk::IsValidUtf8(c.bytes), c.valid) << c.bytes;
  }
}

TEST(Utf8, EncodesAndRoundTripsOnlyWellFormedText) {
  const std::u16string text = u"Gr\u00F6\u00DFe \u20AC \U0001F600";
  EXPECT_EQ(tk::ToUtf8(text), "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80");
  EXPECT_EQ(tk::FromUtf8(tk::ToUtf8(text)), text);
  EXPECT_EQ(tk::ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD" "b");  // lone high
  EXPECT_EQ(tk::ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");                   // lone low
}
}  // namespace
