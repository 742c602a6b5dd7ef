/*
 * Checks the conversions between UTF-16 text and numbers: ATOF from text to double, gf_GetFloatStr
 * from double to text with a given number of decimals, and gf_AsciiToDoubleByte from text to an
 * array of 16-bit codes. Most cases sit in tables of input and expected result, walked by a loop
 * that names the failing input. The locale test changes the locale of the whole process, so it has
 * to put the old one back before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "seam/host_text.h"

namespace {

// Cuts each unit to a char, so only ASCII text stays readable; it serves failure messages alone.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct AtofCase {
  const char16_t* text;
  double value;
};

void ExpectAtof(const std::vector<AtofCase>& cases) {
  for (const AtofCase& c : cases) {
    const double got = ATOF(c.text);
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a right result.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(got)) << Narrow(c.text);
    else
      EXPECT_EQ(got, c.value) << Narrow(c.text);
  }
}

TEST(Atof, ReadsTheLongestNumberAtTheStartLikeAtof) {
  const double inf = std::numeric_limits<double>::infinity();
  // In hex an 'e' is a digit: "0x1e+5" reads 0x1e = 30 and stops at the '+'. In "-0X.8p1" the .8
  // is 8/16 = 0.5, times 2 to the power 1, so -1.
  ExpectAtof({{u"", 0},          {u"abc", 0},           {u"  12.5mm", 12.5}, {u"\t-3", -3},
              {u"+.25", 0.25},   {u"1e3", 1000},        {u"1e", 1},          {u"1e+", 1},
              {u"2E-2x", 0.02},  {u"1.2.3", 1.2},       {u"1,5", 1},         {u"-", 0},
              {u"+-1", 0},       {u"- 1", 0},           {u".", 0},           {u"1e999", inf},
              {u"-1e999", -inf}, {u"1e-999", 0},        {u"inf", inf},       {u"-Infinity", -inf},
              {u"nan", std::numeric_limits<double>::quiet_NaN()},
              {u"0.1", 0.1},     {u"\u0661", 0},        {u"\uFF11", 0},
              {u"0x1A", 26},     {u"-0X.8p1", -1},      {u"0x1e+5", 30},     {u"0x", 0},
              {u"0xg", 0},       {u"0xinf", 0},         {u"0x1p99999", inf}, {u"0x1p-99999", 0}});
  EXPECT_EQ(ATOF(static_cast<const char16_t*>(nullptr)), 0.0);
  // 0.0 == -0.0 holds, so only the sign bit tells whether the minus was read as part of a number.
  EXPECT_TRUE(std::signbit(ATOF(u"-0x")));  // "-0", the 'x' not taken
  EXPECT_TRUE(std::signbit(ATOF(u"-0")));
  EXPECT_FALSE(std::signbit(ATOF(u"-")));
}

TEST(Atof, IgnoresADecimalCommaLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale may overwrite the string it returned.
  const std::string saved = old ? old : "C";
  // Any of these that the machine has; the C locale is the fallback and proves nothing more.
  for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "German_Germany.1252"})
    if (std::setlocale(LC_ALL, name)) break;
  EXPECT_EQ(ATOF(u"12.5"), 12.5);
  EXPECT_EQ(ATOF(u"12,5"), 12.0);
  EXPECT_EQ(gf_GetFloatStr(12.5, 2), u"12.50");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(GetFloatStr, FixedDecimalsRoundedToNearest) {
  struct Case {
    double value;
    int decimals;
    const char16_t* text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {{0, 2, u"0.00"},         {1.005, 2, u"1.00"},  // 1.005 is below 1.005
                        {2.675, 2, u"2.67"},      {0.125, 2, u"0.12"},  // ties to even
                        {-0.001, 2, u"-0.00"},    {12345.6789, 3, u"12345.679"},
                        {7.5, 0, u"8"},           {8.5, 0, u"8"},
                        {3.14159, -4, u"3"},      {1e20, 1, u"100000000000000000000.0"},
                        {inf, 2, u"inf"},         {-inf, 3, u"-inf"},
                        {std::nan(""), 2, u"nan"}, {-std::nan(""), 2, u"nan"}};
  for (const Case& c : cases) EXPECT_EQ(gf_GetFloatStr(c.value, c.decimals), c.text) << c.value;
  // "1", the point and 30 decimals make 32 characters.
  EXPECT_EQ(gf_GetFloatStr(1.0, 99).size(), 32u);  // decimals clamped to 30
  // The largest double has 309 digits before the point: with the minus 310, then the point and 30
  // decimals.
  EXPECT_EQ(gf_GetFloatStr(-std::numeric_limits<double>::max(), 30).size(), 310u + 31u);
}

TEST(AsciiToDoubleByte, OneCodePerUnitUpToTheSize) {
  uint16_t codes[8] = {};
  EXPECT_EQ(gf_AsciiToDoubleByte(u"\u5B57\u4F53Aa\u00E9", codes, 8), 5);
  const uint16_t expected[] = {0x5B57, 0x4F53, 'A', 'a', 0xE9};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(codes[i], expected[i]);
  // A marker in the first element past the size of 3 passed next.
  codes[3] = 0x7777;
  EXPECT_EQ(gf_AsciiToDoubleByte(u"abcdef", codes, 3), 3);
  EXPECT_EQ(codes[3], 0x7777);  // untouched past the size
  EXPECT_EQ(gf_AsciiToDoubleByte(u"", codes, 8), 0);
  EXPECT_EQ(gf_AsciiToDoubleByte(nullptr, codes, 8), 0);
  EXPECT_EQ(gf_AsciiToDoubleByte(u"x", nullptr, 8), 0);
  EXPECT_EQ(gf_AsciiToDoubleByte(u"x", codes, 0), 0);
  EXPECT_EQ(gf_AsciiToDoubleByte(u"x", codes, -1), 0);
}

}  // namespace
