/*
 * Checks CQIniFile on both sides of the disk: values set in one image are written and read back by
 * a second, and hand-made bytes are read and looked up. WriteFile and ReadFile use the path the
 * object holds, given to the constructor or to SetPath. SetValue changes the image in memory, so a
 * test has to write before a second image can see the change. The failure tests check that a
 * failed write leaves the old file and a failed read leaves the old image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "seam/host_file.h"
#include "tests/fixtures/work_folder.h"

namespace {
using namespace std::string_literals;

// Utf16LeText(bytes) -> the UTF-16 units of little-endian bytes, the BOM included.
std::u16string Utf16LeText(const std::string& bytes) {
  std::u16string text;
  // An odd last byte is dropped, since a unit needs two. Each byte goes through uint8_t first:
  // where char is signed, 0xE9 would otherwise widen to 0xFFE9 and spoil the high half.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                  (static_cast<uint8_t>(bytes[i + 1]) << 8));
  return text;
}

class IniFile : public WorkFolderTest {
protected:
  // RoundTrip(value) -> the value as a fresh image reads it back from the written file.
  std::u16string RoundTrip(const std::u16string& value) {
    CQIniFile out(Path("rt.ini"));
    EXPECT_TRUE(out.SetValue(u"S", u"K", value));
    // A second key follows the value under test, so a value that swallowed its line end or spilled
    // into the next line would show up in NEXT or in the key list.
    EXPECT_TRUE(out.SetValue(u"S", u"NEXT", u"after"));
    EXPECT_TRUE(out.WriteFile());
    // A separate image does the reading; asking the first one would return what was set in memory
    // and prove nothing about the file.
    CQIniFile in(Path("rt.ini"));
    EXPECT_TRUE(in.ReadFile());
    EXPECT_EQ(in.GetValue(u"S", u"NEXT"), u"after");
    EXPECT_EQ(in.GetSectionNames(), std::vector<std::u16string>{u"S"});
    EXPECT_EQ(in.GetKeyNames(u"S"), (std::vector<std::u16string>{u"K", u"NEXT"}));
    return in.GetValue(u"S", u"K");
  }
};

TEST_F(IniFile, EveryValueReadsBackUnchanged) {
  // Built by count, because a literal holding just a null would convert to an empty string.
  const std::u16string nul(1, u'\0');
  // Each group endangers the line format in its own way: blanks at the ends, which reading trims;
  // quotes; line breaks; the 0x1B escape character itself; and unpaired surrogates, which must
  // pass through as plain units. The literal before "e" is split because the compiler would take
  // that letter as another hex digit of \x1B.
  const std::vector<std::u16string> values = {
      u"", u"plain", u"  lead", u"trail\t", u" both ", u"\"quoted\"", u"\"", u"\"\"",
      u"\"half", u"a=b=c", u";not a comment", u"[NOT]", u"x\r\ny", u"\r", u"\n", u"\r\n",
      u"\n[EVIL]\nK=injected", u"\x1B", u"\x1Br", u"\x1B" u"e\x1Bn", u"\"\x1B\"",
      u"a" + nul + u"b", u"\xD83D\xDE00 smile", u"\xD800", u"\xDC00 lone low", u"\xFFFF\xFEFF",
      u"\u00E9\u4E2D\u6587", u"tab\tinside", std::u16string(100000, u'x')};
  for (const std::u16string& v : values) EXPECT_EQ(RoundTrip(v), v) << "value of length " << v.size();
}

TEST_F(IniFile, LineBreaksInAValueCannotAddKeysOrSections) {
  CQIniFile out(Path("inj.ini"));
  // Mixes CR LF, a lone LF and a lone CR, since the reader ends a line at any of the three and
  // each must be escaped.
  out.SetValue(u"S", u"K", u"1\r\n[EVIL]\r\nMODE=3\nK=2\r");
  ASSERT_TRUE(out.WriteFile());
  const std::string bytes = ReadBytes(Path("inj.ini"));
  CQIniFile in(Path("inj.ini"));
  ASSERT_TRUE(in.ReadFile());
  EXPECT_EQ(in.GetSectionNames(), std::vector<std::u16string>{u"S"});
  EXPECT_EQ(in.GetKeyNames(u"S"), std::vector<std::u16string>{u"K"});
  // A missing key reads as 0, so 3 here would mean that the text inside the value had become a
  // real section.
  EXPECT_EQ(in.GetValueI(u"EVIL", u"MODE"), 0);
  // The file holds exactly two lines: the section and the key.
  const std::u16string text = Utf16LeText(bytes);
  EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 2);
  EXPECT_EQ(std::count(text.begin(), text.end(), u'\r'), 2);
}

TEST_F(IniFile, WritesUtf16LeWithBomAndCrLf) {
  CQIniFile ini(Path("w.ini"));
  ini.SetValue(u"A", u"k", u"\u00E9\u4E2D");
  ini.SetValueI(u"B", u"n", -7);
  ASSERT_TRUE(ini.WriteFile());
  // The blank line stands between sections, with none before the first or after the last. The
  // leading U+FEFF is the BOM, stored as the bytes FF FE.
  EXPECT_EQ(Utf16LeText(ReadBytes(Path("w.ini"))),
            u"\xFEFF[A]\r\nk=\u00E9\u4E2D\r\n\r\n[B]\r\nn=-7\r\n");
}

TEST_F(IniFile, ReadsEveryEncodingItAccepts) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::u16string expected = u"caf\u00E9";
  // The UTF-16 cases pass a length because their zero bytes would end a plain literal: 2 bytes of
  // BOM and 10 units of 2 bytes make 22. The cases also vary the line ends between LF, CR LF, a
  // lone CR and none after the last line. In the last case E9 followed by CR is not valid UTF-8,
  // so the bytes fall back to 8-bit text.
  const std::vector<Case> cases = {
      {"UTF-16LE with BOM", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0c\0a\0f\0\xE9\0", 22)},
      {"UTF-16BE with BOM", std::string("\xFE\xFF\0[\0S\0]\0\n\0K\0=\0c\0a\0f\0\xE9", 22)},
      {"UTF-8 with BOM", "\xEF\xBB\xBF[S]\r\nK=caf\xC3\xA9\r\n"},
      {"UTF-8 without BOM", "[S]\nK=caf\xC3\xA9"},
      {"8-bit text", "[S]\rK=caf\xE9\r"},
  };
  for (const Case& c : cases) {
    WriteBytes(Path("enc.ini"), c.bytes);
    CQIniFile ini(Path("enc.ini"));
    ASSERT_TRUE(ini.ReadFile()) << c.what;
    EXPECT_EQ(ini.GetValue(u"S", u"K"), expected) << c.what;
  }
}

// 8-bit text is code page 1252 on every target: the row 0x80..0x9F holds the euro sign,
// quotes and dashes; its five undefined bytes stay the C1 controls Windows gives them.
TEST_F(IniFile, EightBitTextIsCodePage1252) {
  // 0x80 cannot start a UTF-8 character, which sends the whole file down the 8-bit path.
  WriteBytes(Path("ansi.ini"), "[S]\r\nK=\x80 \x85\x91\x92\x93\x94\x96\x97 \x8A\x9E\x9F \x81\x8D\x8F\x90\x9D \xE9\xFF\r\n");
  CQIniFile ini(Path("ansi.ini"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetValue(u"S", u"K"),
            u"\u20AC \u2026\u2018\u2019\u201C\u201D\u2013\u2014 \u0160\u017E\u0178 "
            u"\u0081\u008D\u008F\u0090\u009D \u00E9\u00FF");
}

TEST_F(IniFile, NamesAndLinesFollowTheWindowsRules) {
  // Each line tries one rule: a key before any section is dropped, blanks around names and
  // unquoted values are trimmed, the first of two equal keys wins, lines that are neither key nor
  // section are skipped, and a repeated section continues the earlier one.
  WriteBytes(Path("rules.ini"),
             "orphan=before any section\r\n"
             "[Cond1]\r\n"
             "  Name  =  first value  \r\n"
             "NAME=second value\r\n"
             "; Comment=not a key\r\n"
             "a line without an equals sign\r\n"
             "[broken\r\n"
             "Quoted=\"  kept blanks \"\r\n"
             "[OTHER]\r\n"
             "x=1\r\n"
             "[cond1]\r\n"
             "Later=continues the first section\r\n");
  CQIniFile ini(Path("rules.ini"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetValue(u"COND1", u"name"), u"first value");
  // Names passed to a lookup are trimmed as well, and letter case is ignored.
  EXPECT_EQ(ini.GetValue(u" cond1 ", u"NAME "), u"first value");
  EXPECT_EQ(ini.GetValue(u"Cond1", u"; Comment"), u"");
  EXPECT_EQ(ini.GetValue(u"Cond1", u"Quoted"), u"  kept blanks ");
  EXPECT_EQ(ini.GetValue(u"cond1", u"later"), u"continues the first section");
  EXPECT_EQ(ini.GetValue(u"", u"orphan"), u"");
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"Cond1", u"OTHER"}));
  // The second NAME adds no entry, and Later joins the end of the first section although OTHER
  // stands between them in the file.
  EXPECT_EQ(ini.GetKeyNames(u"COND1"),
            (std::vector<std::u16string>{u"Name", u"Quoted", u"Later"}));
}

TEST_F(IniFile, MissingValuesAndIntegerPrefixes) {
  CQIniFile ini;
  EXPECT_EQ(ini.GetValue(u"S", u"K"), u"");
  EXPECT_EQ(ini.GetValueI(u"S", u"K"), 0);
  EXPECT_EQ(ini.GetValueF(u"S", u"K"), 0.0);
  struct Case {
    std::u16string text;
    int value;
  };
  // Leading blanks and a sign are accepted and reading stops at the first character that is no
  // digit, so "  -5x" gives -5 and "12.7" gives 12. Numbers outside int are clamped, not wrapped:
  // 99999999999 becomes INT_MAX.
  const std::vector<Case> cases = {{u"12.7", 12},         {u"  -5x", -5},
                                   {u"+8", 8},            {u"letters", 0},
                                   {u"", 0},              {u"99999999999", INT_MAX},
                                   {u"-99999999999", INT_MIN}, {u"-2147483648", INT_MIN}};
  for (const Case& c : cases) {
    ini.SetValue(u"S", u"K", c.text);
    EXPECT_EQ(ini.GetValueI(u"S", u"K"), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(IniFile, FloatsAreWrittenShortestAndReadInAnyDecimalForm) {
  // The range runs from the smallest subnormal, 5e-324, to the largest double. The comparison
  // below is exact, so the written text must carry enough digits to restore the same bits.
  const double values[] = {0.1, 1e-7, 1.0 / 3, -2.5, 1e300, 5e-324, 12.34, 0.0,
                           std::numeric_limits<double>::max()};
  for (double v : values) {
    CQIniFile ini(Path("f.ini"));
    ini.SetValueF(u"S", u"F", v);
    ASSERT_TRUE(ini.WriteFile());
    CQIniFile in(Path("f.ini"));
    ASSERT_TRUE(in.ReadFile());
    EXPECT_EQ(in.GetValueF(u"S", u"F"), v);
  }
  CQIniFile ini;
  ini.SetValueF(u"S", u"F", 0.1);
  EXPECT_EQ(ini.GetValue(u"S", u"F"), u"0.1");
  ini.SetValueF(u"S", u"F", 1e-7);
  EXPECT_EQ(ini.GetValue(u"S", u"F"), u"1e-07");
  struct Case {
    std::u16string text;
    double value;
  };
  // The decimal sign is a point whatever the locale: "1,5" stops at the comma and gives 1.0.
  const std::vector<Case> cases = {{u"12.340000", 12.34}, {u"1e-7", 1e-7}, {u" 3.5 ", 3.5},
                                   {u"1,5", 1.0},         {u".5", 0.5},    {u"-1E+2", -100.0}};
  for (const Case& c : cases) {
    ini.SetValue(u"S", u"F", c.text);
    EXPECT_EQ(ini.GetValueF(u"S", u"F"), c.value);
  }
}

TEST_F(IniFile, SetValueRefusesNamesThatCannotBeReadBack) {
  CQIniFile ini;
  // Reading would trim, cut or reclassify each of these names: "]" closes a section name early,
  // "=" ends a key early, and a leading ";" or "[" makes the line something other than a key. The
  // last key has an explicit length so that its null is kept.
  const std::vector<std::pair<std::u16string, std::u16string>> refused = {
      {u"", u"k"},     {u"  ", u"k"},    {u"a]b", u"k"},  {u"a\nb", u"k"},
      {u"S", u""},     {u"S", u"a=b"},   {u"S", u";k"},   {u"S", u"[k"},
      {u"S", u"k\r"},  {u"S", std::u16string(u"k\0", 2)}};
  for (const auto& [section, key] : refused) EXPECT_FALSE(ini.SetValue(section, key, u"v"));
  // Several refused pairs have the valid section S, so this also proves that a refused key leaves
  // no empty section behind.
  EXPECT_TRUE(ini.GetSectionNames().empty());

  EXPECT_FALSE(ini.SetValue(u"S", u"k", u"v", 0));  // create 0 makes nothing
  EXPECT_TRUE(ini.SetValue(u"S", u"k", u"v"));
  EXPECT_TRUE(ini.SetValue(u"s", u"K", u"w", 0));   // changes the existing key
  EXPECT_EQ(ini.GetValue(u"S", u"k"), u"w");
  EXPECT_EQ(ini.GetKeyNames(u"S"), std::vector<std::u16string>{u"k"});
}

TEST_F(IniFile, FailedWriteLeavesTheOldFileWhole) {
  CQIniFile ini(Path("job.ini"));
  ini.SetValue(u"S", u"K", u"old");
  ASSERT_TRUE(ini.WriteFile());
  const std::string before = ReadBytes(Path("job.ini"));

  // At two bytes a unit this value needs over 10000 bytes, far past the limit set next, so the
  // write breaks off midway.
  ini.SetValue(u"S", u"K", std::u16string(5000, u'n'));
  host::FailWritesAfter(100);
  EXPECT_FALSE(ini.WriteFile());
  // The limit belongs to the host, not to this object, and has to be lifted before the later write
  // can succeed.
  host::FailWritesAfter(-1);
  EXPECT_EQ(ReadBytes(Path("job.ini")), before);
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(m_dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);

  // The failed write did not touch the image, so the same object can simply write again and store
  // the new value.
  EXPECT_TRUE(ini.WriteFile());
  CQIniFile in(Path("job.ini"));
  ASSERT_TRUE(in.ReadFile());
  EXPECT_EQ(in.GetValue(u"S", u"K").size(), 5000u);
}

TEST_F(IniFile, WriteFailsWhereNoFileCanBe) {
  CQIniFile ini;
  ini.SetValue(u"S", u"K", u"v");
  // The second path shows that WriteFile does not create missing folders; the third names a folder
  // instead of a file.
  for (const std::u16string& path : {std::u16string(), Path("missing/folder/x.ini"), Folder()}) {
    ini.SetPath(path);
    EXPECT_FALSE(ini.WriteFile());
  }
}

TEST_F(IniFile, FailedReadKeepsTheImage) {
  WriteBytes(Path("odd.ini"), std::string("\xFF\xFE[\0S\0]", 7));  // UTF-16 cut mid-unit
  // Just over the 256 MiB limit, UTF-16LE by its BOM; sparse, so it costs no disk.
  WriteBytes(Path("huge.ini"), "\xFF\xFE");
  // The extra 2 bytes keep the size even, so the file is refused for its length and not for a cut
  // unit like odd.ini.
  std::filesystem::resize_file(std::filesystem::path(Path("huge.ini")), (256u << 20) + 2);
  CQIniFile ini;
  ini.SetValue(u"KEEP", u"K", u"1");
  // One image goes through all four failures, so each read must fail before it replaces anything.
  for (const std::u16string& path : {Path("none.ini"), Path("odd.ini"), Path("huge.ini"), Folder()}) {
    ini.SetPath(path);
    EXPECT_FALSE(ini.ReadFile());
    EXPECT_EQ(ini.GetValue(u"KEEP", u"K"), u"1");
  }
}

TEST_F(IniFile, HostileBytesReadWithoutHarm) {
  // The s suffix keeps the bytes after the embedded null, which a plain char pointer would lose.
  std::string bytes = "[S]\nA=1\0two\n"s;
  bytes += "B=" + std::string(3 << 20, 'm') + "\n";  // a line of megabytes
  bytes += "C=\xC0\xAF\xFF\n";                       // not UTF-8: read as 8-bit text
  // Adds 1000 empty lines, an unclosed section line of 5001 brackets, and a line with nulls on
  // both sides of "=".
  bytes += std::string(1000, '\n') + "[" + std::string(5000, '[') + "\n\0\0\0=\0\n"s;
  WriteBytes(Path("bad.ini"), bytes);
  CQIniFile ini(Path("bad.ini"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetValue(u"S", u"A"), std::u16string(u"1\0two", 5));
  EXPECT_EQ(ini.GetValue(u"S", u"B").size(), size_t{3} << 20);
  EXPECT_EQ(ini.GetValue(u"S", u"C"), u"\u00C0\u00AF\u00FF");
}

TEST_F(IniFile, ChangingAReadImageKeepsOrderAndValues) {
  // The quoted q holds 0x1B followed by n, the written form of a line feed, so it reads as x, LF,
  // y.
  WriteBytes(Path("edit.ini"),
             "[A]\r\nq=\"x\x1Bny\"\r\nk=first\r\nK=dup\r\n[B]\r\nb=1\r\n[a]\r\nlate=2\r\n");
  CQIniFile ini(Path("edit.ini"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetValue(u"A", u"q"), u"x\ny");
  EXPECT_EQ(ini.GetValue(u"A", u"K"), u"first");
  EXPECT_TRUE(ini.SetValue(u"a", u"K", u"a much longer value"));
  EXPECT_TRUE(ini.SetValue(u"A", u"Q", u"s"));
  EXPECT_TRUE(ini.SetValue(u"A", u"more", u"3"));
  EXPECT_TRUE(ini.SetValue(u"B", u"new", u" n"));
  EXPECT_TRUE(ini.SetValue(u"C", u"c", u""));
  EXPECT_EQ(ini.GetValue(u"A", u"late"), u"2");
  ASSERT_TRUE(ini.WriteFile());
  // The duplicate K line is gone, and late from the second [a] now stands under [A], ahead of the
  // newly added more. Changed keys keep their place and spelling. Only " n" needs quotes, for its
  // leading blank; the empty value is written bare.
  EXPECT_EQ(Utf16LeText(ReadBytes(Path("edit.ini"))),
            u"\xFEFF[A]\r\nq=s\r\nk=a much longer value\r\nlate=2\r\nmore=3\r\n"
            u"\r\n[B]\r\nb=1\r\nnew=\" n\"\r\n\r\n[C]\r\nc=\r\n");
}

// Key names are kept once for the whole image: each section still answers to any letter
// case and keeps its own spelling, and a value changes between one-byte and wider units.
TEST_F(IniFile, EachSectionKeepsItsOwnSpellingOfASharedKeyName) {
  WriteBytes(Path("case.ini"), "[A]\r\nTYPE=1\r\n[B]\r\ntype=\xC3\xA9\xE2\x82\xAC\r\nTyPe=dup\r\n");
  CQIniFile ini(Path("case.ini"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetKeyNames(u"a"), std::vector<std::u16string>{u"TYPE"});
  EXPECT_EQ(ini.GetKeyNames(u"b"), std::vector<std::u16string>{u"type"});
  EXPECT_EQ(ini.GetValue(u"B", u"Type"), u"\u00E9\u20AC");
  // B goes from wide units to one-byte ones and A the other way, under one shared key name, so
  // neither change may disturb the other section's value or spelling.
  EXPECT_TRUE(ini.SetValue(u"B", u"TYPE", u"ab"));
  EXPECT_TRUE(ini.SetValue(u"A", u"type", u"\u20AC"));
  EXPECT_EQ(ini.GetValue(u"b", u"type"), u"ab");
  EXPECT_EQ(ini.GetValue(u"a", u"type"), u"\u20AC");
  EXPECT_EQ(ini.GetKeyNames(u"b"), std::vector<std::u16string>{u"type"});
  // A mere prefix of a stored name must not match.
  EXPECT_EQ(ini.GetValue(u"a", u"typ"), u"");
}

// Many sections, one of them large, and values changed over and over to longer, shorter
// and equal lengths: every lookup by any letter case, the key order and a written and
// read copy agree with a plain map of what was set.
TEST_F(IniFile, ManyKeysAndChangedValuesStayFindable) {
  auto text = [](const std::string& s) { return std::u16string(s.begin(), s.end()); };
  auto upper = [](std::u16string s) {
    for (char16_t& c : s) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    return s;
  };
  std::map<std::pair<int, int>, std::u16string> expected;
  std::vector<std::vector<int>> order(200);
  CQIniFile ini(Path("many.ini"));
  // A fixed seed makes each run set the same keys and values; the unsigned arithmetic wraps by
  // definition.
  uint32_t seed = 12345;
  for (int step = 0; step < 60000; ++step) {
    seed = seed * 1103515245u + 12345u;
    // The first 6000 steps give section 0 the keys 0 to 5999. The other 54000 fall on at most 200
    // * 60 = 12000 pairs, so values are replaced many times over.
    const int section = step < 6000 ? 0 : static_cast<int>((seed >> 8) % 200);
    const int key = step < 6000 ? step : static_cast<int>((seed >> 16) % 60);
    const std::u16string value =
        text(std::to_string(step)) + std::u16string((seed >> 4) % 40, u'v');
    ASSERT_TRUE(ini.SetValue(text("sec" + std::to_string(section)),
                             text("key" + std::to_string(key)), value));
    // emplace succeeds only for a new pair, so order records a key once, at its first setting;
    // later changes must not move it.
    if (expected.emplace(std::make_pair(section, key), value).second)
      order[section].push_back(key);
    else
      expected[{section, key}] = value;
  }
  ASSERT_TRUE(ini.WriteFile());
  CQIniFile back(Path("many.ini"));
  ASSERT_TRUE(back.ReadFile());
  for (const CQIniFile* image : {&ini, &back}) {
    for (const auto& [names, value] : expected) {
      const std::u16string section = upper(text("sec" + std::to_string(names.first)));
      ASSERT_EQ(image->GetValue(section, upper(text("key" + std::to_string(names.second)))), value);
    }
    for (int section = 0; section < 200; ++section) {
      std::vector<std::u16string> keys;
      for (int key : order[section]) keys.push_back(text("key" + std::to_string(key)));
      ASSERT_EQ(image->GetKeyNames(text("sec" + std::to_string(section))), keys);
    }
    // One past the highest key ever set in section 0.
    EXPECT_EQ(image->GetValue(u"sec0", u"key6000"), u"");
  }
}

}  // namespace
