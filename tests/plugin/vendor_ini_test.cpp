// The plug-in's INI files as a build against the host's libraries runs them: the image is
// the host's object, made through the adapter in the host vendor's ABI and served by the
// stand-in DataMgr.dll. A fault of the crossing (a text cut or not copied, a name list
// misread, the object's size or this pointer wrong) shows as a value that does not come
// back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "seam/host_file.h"

namespace {

using namespace std::string_literals;

// A file of the temporary folder, by its narrow and its UTF-16 path (ASCII names only).
std::string TempFile(const char* name) {
  const char* dir = std::getenv("TEMP");
  return std::string(dir ? dir : ".") + "\\" + name;
}
std::u16string Wide(const std::string& path) { return std::u16string(path.begin(), path.end()); }
std::u16string TempPath(const char* name) { return Wide(TempFile(name)); }

TEST(VendorIni, ValuesAndNamesRoundTripThroughTheHostsFile) {
  const std::string file = TempFile("vendor_ini_test.ini");
  const std::u16string path = Wide(file);
  {
    CQIniFile ini(path);
    EXPECT_NE(ini.SetValue(u"Job", u"Name", u"Gr\u00e4te \u00bd\r\nline two"), 0);
    EXPECT_NE(ini.SetValueI(u"Job", u"Count", -42), 0);
    EXPECT_NE(ini.SetValueF(u"Cond1", u"Step", 0.1), 0);
    EXPECT_EQ(ini.SetValue(u"Cond1", u"Absent", u"x", 0), 0);
    EXPECT_NE(ini.WriteFile(), 0);
  }
  CQIniFile ini(path);
  ASSERT_NE(ini.ReadFile(), 0);
  EXPECT_EQ(ini.GetValue(u"job", u"NAME"), u"Gr\u00e4te \u00bd\r\nline two");
  EXPECT_EQ(ini.GetValueI(u"Job", u"Count"), -42);
  EXPECT_EQ(ini.GetValueF(u"Cond1", u"Step"), 0.1);
  EXPECT_EQ(ini.GetValue(u"Cond1", u"Absent"), u"");
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"Job", u"Cond1"}));
  EXPECT_EQ(ini.GetKeyNames(u"Job"), (std::vector<std::u16string>{u"Name", u"Count"}));
  EXPECT_TRUE(ini.GetKeyNames(u"None").empty());
  std::remove(file.c_str());
}

TEST(VendorIni, AZeroUnitIsRefusedNotCut) {
  CQIniFile ini(TempPath("vendor_ini_zero.ini"));
  EXPECT_EQ(ini.SetValue(u"S", u"K", u"before\0after"s), 0);
  EXPECT_EQ(ini.SetValue(u"S", u"K\0X"s, u"v"), 0);
  EXPECT_EQ(ini.SetValueI(u"S\0T"s, u"K", 1), 0);
  EXPECT_TRUE(ini.GetSectionNames().empty());
  EXPECT_NE(ini.SetValue(u"S", u"K", u"v"), 0);
  EXPECT_EQ(ini.GetValue(u"S", u"K\0X"s), u"");
  EXPECT_EQ(ini.GetValue(u"S", u"K"), u"v");

  // A path cut at its zero unit would name the file before it: such an image has no file.
  const std::string cut = TempFile("vendor_ini_cut.ini");
  std::FILE* before = std::fopen(cut.c_str(), "wb");
  ASSERT_NE(before, nullptr);
  std::fputs("[S]\r\nK=before\r\n", before);
  std::fclose(before);
  CQIniFile zero(Wide(cut) + u"\0.bak"s);
  EXPECT_EQ(zero.ReadFile(), 0);
  EXPECT_NE(zero.SetValue(u"S", u"K", u"after"), 0);
  EXPECT_EQ(zero.WriteFile(), 0);
  CQIniFile kept(Wide(cut));
  ASSERT_NE(kept.ReadFile(), 0);
  EXPECT_EQ(kept.GetValue(u"S", u"K"), u"before");
  std::remove(cut.c_str());
}

TEST(VendorIni, AMissingFileIsNotRead) {
  CQIniFile ini(TempPath("no_such_folder\\missing.ini"));
  EXPECT_EQ(ini.ReadFile(), 0);
  EXPECT_EQ(ini.GetValueI(u"S", u"K"), 0);
}

}  // namespace
