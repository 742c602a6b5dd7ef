/*
 * Checks how the plug-in's settings file is read and written: the origin stored per host document,
 * the last job file and the longitude/latitude flag. A test puts exact bytes into home.par in its
 * own work folder, then calls ReadPlugSettings with a document name or WritePlugSettings with the
 * two entries it may change. Results are checked through the returned record, through CQIniFile or
 * as raw bytes. The tests pin one boundary above others: a file that is absent may be created,
 * while one that is present but unreadable must stay as it is.
 */
#include "model/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "seam/host_file.h"
#include "tests/model/model_test_files.h"

namespace {

class SettingsFile : public FileTest {};

// The folder is expected to end in its backslash, since the file name is simply appended. A host
// document without a name gets the section NOTITLE; a named one is its own section name, path
// included.
TEST_F(SettingsFile, PathIsThePlugInFolderFollowedByHomePar) {
  EXPECT_EQ(SettingsFilePath(u"C:\\Zorat\\plug\\"), u"C:\\Zorat\\plug\\home.par");
  EXPECT_EQ(OriginSection(u""), u"NOTITLE");
  EXPECT_EQ(OriginSection(u"D:\\parts\\globe.zrd"), u"D:\\parts\\globe.zrd");
}

// Origins prepared outside the plug-in, one section per host document.
const std::string kOrigins =
    "[D:\\parts\\globe.zrd]\r\nHOMELONG=12.5\r\nHOMELAT=-3.25\r\n"
    "[other.zrd]\r\nHOMELONG=-90\r\n"
    "[NOTITLE]\r\nHOMELONG=1.5\r\nHOMELAT=2.5\r\n"
    "[LASTGRADFILE]\r\nNAME=C:\\jobs\\last \u00e9.tavrel\r\n"
    "[PARAM]\r\nINVERTLONGLAT=1\r\n";

// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only.
struct OriginCase {
  const char* name;
  std::u16string doc;
  double homeLong, homeLat;
};

class SettingsOrigin : public SettingsFile, public testing::WithParamInterface<OriginCase> {};

// Section names match without regard to case. Nothing falls back to NOTITLE: other.zrd has no
// HOMELAT, so its latitude is 0 and not the 2.5 stored there, and a document without a section
// gets 0 for both.
TEST_P(SettingsOrigin, ComesFromTheSectionOfTheHostDocument) {
  const OriginCase& k = GetParam();
  WriteBytes(Path("home.par"), kOrigins);
  PlugSettings s = ReadPlugSettings(Path("home.par"), k.doc);
  EXPECT_EQ(s.m_dHomeLong, k.homeLong);
  EXPECT_EQ(s.m_dHomeLat, k.homeLat);
  // The rest does not depend on the document.
  EXPECT_EQ(s.m_strJobFile, u"C:\\jobs\\last \u00e9.tavrel");
  EXPECT_EQ(s.m_bInvertLongLat, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsOrigin,
    testing::Values(OriginCase{"NamedDocument", u"D:\\parts\\globe.zrd", 12.5, -3.25},
                    OriginCase{"NameInOtherCase", u"d:\\PARTS\\Globe.zrd", 12.5, -3.25},
                    OriginCase{"OneKeyOnly", u"other.zrd", -90.0, 0.0},
                    OriginCase{"NoName", u"", 1.5, 2.5},
                    OriginCase{"NoSection", u"new.zrd", 0.0, 0.0}),
    [](const testing::TestParamInfo<OriginCase>& i) { return i.param.name; });

// Absence is no error: a first start gets usable zeros.
TEST_F(SettingsFile, AbsentFileReadsAsZerosAndEmpty) {
  PlugSettings s = ReadPlugSettings(Path("home.par"), u"");
  EXPECT_EQ(s.m_dHomeLong, 0.0);
  EXPECT_EQ(s.m_dHomeLat, 0.0);
  EXPECT_EQ(s.m_strJobFile, u"");
  EXPECT_EQ(s.m_bInvertLongLat, 0);
}

TEST_F(SettingsFile, FirstWriteCreatesTheFileWithoutOrigins) {
  ASSERT_TRUE(WritePlugSettings(Path("home.par"), u"", 0));
  CQIniFile ini(Path("home.par"));
  ASSERT_TRUE(ini.ReadFile());
  // The whole section list is compared, so a NOTITLE section written with zero origins would fail
  // here.
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"LASTGRADFILE", u"PARAM"}));
  EXPECT_EQ(ini.GetKeyNames(u"LASTGRADFILE"), std::vector<std::u16string>{u"NAME"});
  EXPECT_EQ(ini.GetValue(u"LASTGRADFILE", u"NAME"), u"");
  EXPECT_EQ(ini.GetValue(u"PARAM", u"INVERTLONGLAT"), u"0");
}

TEST_F(SettingsFile, WriteKeepsEverythingElseAndReadsBack) {
  // MINE is a section the plug-in does not know, placed after PARAM to show that the order of
  // sections survives as well.
  WriteBytes(Path("home.par"), kOrigins + "[MINE]\r\nNOTE=kept\r\n");
  // The two leading spaces belong to the path and must not be trimmed. The flag goes from 1 to 0,
  // so reading 0 back proves that the entry was rewritten.
  ASSERT_TRUE(WritePlugSettings(Path("home.par"), u"  /jobs/new job.tavrel", 0));

  CQIniFile ini(Path("home.par"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetSectionNames(),
            (std::vector<std::u16string>{u"D:\\parts\\globe.zrd", u"other.zrd", u"NOTITLE",
                                         u"LASTGRADFILE", u"PARAM", u"MINE"}));
  EXPECT_EQ(ini.GetValue(u"D:\\parts\\globe.zrd", u"HOMELONG"), u"12.5");
  EXPECT_EQ(ini.GetValue(u"D:\\parts\\globe.zrd", u"HOMELAT"), u"-3.25");
  EXPECT_EQ(ini.GetValue(u"NOTITLE", u"HOMELAT"), u"2.5");
  EXPECT_EQ(ini.GetValue(u"MINE", u"NOTE"), u"kept");

  PlugSettings s = ReadPlugSettings(Path("home.par"), u"D:\\parts\\globe.zrd");
  EXPECT_EQ(s.m_dHomeLong, 12.5);
  EXPECT_EQ(s.m_strJobFile, u"  /jobs/new job.tavrel");
  EXPECT_EQ(s.m_bInvertLongLat, 0);
}

// The parent folders do not exist, and the writer must return false instead of passing over the
// failure.
TEST_F(SettingsFile, FailedWriteIsReported) {
  EXPECT_FALSE(WritePlugSettings(Path("no/such/folder/home.par"), u"x", 1));
}

// A file that is there but cannot be read is never replaced: writing the two entries over
// it would lose the origins it holds.
TEST_F(SettingsFile, FileThatCannotBeReadIsNotReplaced) {
  // UTF-16 text cut in the middle of a unit: the INI reader refuses it.
  std::string broken = "\xFF\xFE";
  // Each character becomes a little-endian unit, low byte first: 'H' is 48 00. Appending a braced
  // pair keeps the zero byte, which a C string would end at.
  for (char ch : std::string("[NOTITLE]\r\nHOMELONG=12.5\r\n")) broken += {ch, '\0'};
  // Half a unit: the byte count is now odd, which is what kCutShort reports.
  broken += 'H';
  WriteBytes(Path("home.par"), broken);
  EXPECT_EQ(SettingsFault::kCutShort, ReadPlugSettings(Path("home.par"), u"").m_check.m_fault);
  EXPECT_FALSE(WritePlugSettings(Path("home.par"), u"C:\\jobs\\a.tavrel", 1));
  EXPECT_EQ(ReadBytes(Path("home.par")), broken);
}

// Correct for ASCII only, because the high byte of each unit is written as zero.
std::string Utf16(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char ch : ascii) out += {ch, '\0'};
  return out;
}

// Content the INI reader would take as a file without origins, which is not one: it is as
// unreadable as a file that cannot be read, says what is wrong and where, and is never
// replaced.
TEST_F(SettingsFile, ContentThatIsNoSettingsFileIsNotReadAsEmpty) {
  const std::string good = "[NOTITLE]\r\nHOMELONG=12\r\nHOMELAT=3\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    SettingsFault fault;
    int line;
  } cases[] = {
      {"UTF-16 as the plug-in writes it", Utf16(good), SettingsFault::kNone, 0},
      {"8-bit text, comments, blank lines", "; origins\r\n\r\n  [NOTITLE]\nHOMELONG=12\nHOMELAT=3\n", SettingsFault::kNone, 0},
      {"UTF-8 with its BOM", "\xEF\xBB\xBF" + good, SettingsFault::kNone, 0},
      {"random bytes before UTF-16 text", std::string("\x13\x9A\x55\x02\xC4\x7E\x21\x80\x44\x19\xE3\x6B\x0F\x91\x3C\xD7", 16) + Utf16(good), SettingsFault::kNul, 1},
      {"all NUL", std::string(64, '\0'), SettingsFault::kNul, 1},
      {"empty", "", SettingsFault::kNoSettings, 0},
      {"only blank lines", "\r\n  \r\n", SettingsFault::kNoSettings, 0},
      {"a line that is none of a settings file's", good + "garbage\r\n", SettingsFault::kBadLine, 4},
      {"such a line after lone CRs and LFs, in UTF-16", Utf16("[A]\rX=1\n\n\r\nHOMELONG 12"), SettingsFault::kBadLine, 5},
      {"a NUL in the third line of UTF-16", Utf16("[A]\r\nX=1\r\nY=") + std::string(2, '\0'), SettingsFault::kNul, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Path("home.par"), c.bytes);
    const PlugSettings read = ReadPlugSettings(Path("home.par"), u"");
    EXPECT_EQ(c.fault, read.m_check.m_fault);
    EXPECT_EQ(c.line, read.m_check.m_nLine);
    const bool bGood = c.fault == SettingsFault::kNone;
    EXPECT_EQ(bGood ? 12.0 : 0.0, read.m_dHomeLong);
    // The writer has to judge the content as the reader did: it succeeds exactly when the read
    // found no fault. After a refusal the bytes are compared, as the return value alone would not
    // show a damaged file.
    EXPECT_EQ(bGood, WritePlugSettings(Path("home.par"), u"a.tavrel", 0));
    if (!bGood) {
      EXPECT_EQ(c.bytes, ReadBytes(Path("home.par")));
    }
  }
}

// The inner folder makes home.par a folder with content, so its survival shows that nothing was
// removed to make room. The last check sets the absent file apart, which does not count as
// damaged.
TEST_F(SettingsFile, SomethingThatCannotBeOpenedIsNotReplaced) {
  // A folder in the file's place cannot be opened, as a file without read access cannot.
  std::filesystem::create_directories(m_dir / "home.par" / "inside");
  EXPECT_EQ(SettingsFault::kCannotOpen, ReadPlugSettings(Path("home.par"), u"").m_check.m_fault);
  EXPECT_FALSE(WritePlugSettings(Path("home.par"), u"a.tavrel", 1));
  EXPECT_TRUE(std::filesystem::is_directory(m_dir / "home.par" / "inside"));
  EXPECT_FALSE(ReadPlugSettings(Path("absent.par"), u"").m_check.IsDamaged());
}

}  // namespace
