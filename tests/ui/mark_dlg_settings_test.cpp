// The marking dialog's settings file "home.par" and device configuration file.
#include <gtest/gtest.h>

#include <cstring>

#include "seam/host_file.h"
#include "tests/ui/mark_dlg_fixture.h"

namespace {

class MarkDlgSettings : public MarkDlgTest {};

const std::string kOrigins =
    "[D:\\parts\\globe.zrd]\r\nHOMELONG=12.5\r\nHOMELAT=-3.25\r\n"
    "[NOTITLE]\r\nHOMELONG=1.5\r\nHOMELAT=2.5\r\n"
    "[OTHER]\r\nNOTE=kept\r\n";

struct OriginCase {
  const char* name;
  std::u16string doc;
  double homeLong, homeLat;
};

class MarkDlgOrigin : public MarkDlgSettings, public testing::WithParamInterface<OriginCase> {};

TEST_P(MarkDlgOrigin, IsReadForTheHostDocumentAtOpening) {
  const OriginCase& k = GetParam();
  WriteBytes(SettingsPath(), kOrigins);
  host::SetCurFileName(k.doc);
  Then([&] {
    EXPECT_EQ(dlg->m_dHomeLong, k.homeLong);
    EXPECT_EQ(dlg->m_dHomeLat, k.homeLat);
  });
  Open();
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkDlgOrigin,
                         testing::Values(OriginCase{"NamedDocument", u"D:\\parts\\globe.zrd", 12.5, -3.25},
                                         OriginCase{"NoName", u"", 1.5, 2.5},
                                         OriginCase{"NoSection", u"E:\\new.zrd", 0.0, 0.0}),
                         [](const testing::TestParamInfo<OriginCase>& i) { return i.param.name; });

TEST_F(MarkDlgSettings, FirstCloseCreatesTheFileWithoutOrigins) {
  ASSERT_FALSE(Exists(SettingsPath()));
  Open();
  CQIniFile ini(SettingsPath());
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"LASTGRADFILE", u"PARAM"}));
  EXPECT_EQ(ini.GetValue(u"LASTGRADFILE", u"NAME"), u"");
  EXPECT_EQ(ini.GetValue(u"PARAM", u"INVERTLONGLAT"), u"0");
}

TEST_F(MarkDlgSettings, CloseWritesTheJobFileAndInvertAndKeepsTheRest) {
  WriteBytes(SettingsPath(), kOrigins);
  std::u16string job = (m_dir / "saved.tavrel").u16string();
  user.fileAnswers.push_back(job);
  Click(IDC_SAVE_AS);
  Click(IDC_INVERT);
  Then([&] {
    // Nothing reaches the file before closing.
    CQIniFile ini(SettingsPath());
    ASSERT_TRUE(ini.ReadFile());
    EXPECT_EQ(ini.GetValue(u"LASTGRADFILE", u"NAME"), u"");
  });
  Open();

  CQIniFile ini(SettingsPath());
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetValue(u"LASTGRADFILE", u"NAME"), job);
  EXPECT_EQ(ini.GetValue(u"PARAM", u"INVERTLONGLAT"), u"1");
  EXPECT_EQ(ini.GetValue(u"D:\\parts\\globe.zrd", u"HOMELONG"), u"12.5");
  EXPECT_EQ(ini.GetValue(u"D:\\parts\\globe.zrd", u"HOMELAT"), u"-3.25");
  EXPECT_EQ(ini.GetValue(u"NOTITLE", u"HOMELAT"), u"2.5");
  EXPECT_EQ(ini.GetValue(u"OTHER", u"NOTE"), u"kept");

  // The next opening starts from what was written.
  Then([&] {
    EXPECT_EQ(dlg->m_strJobFile, job);
    EXPECT_EQ(dlg->m_bInvertLongLat, 1);
  });
  Open();
}

TEST_F(MarkDlgSettings, DeviceConfigurationFileIsNamedByTheDeviceNumber) {
  dev.nDevIndex = 1;
  Then([&] { EXPECT_EQ(dlg->DeviceCfgPath(), gf_GetPlugPath() + u"markcfg1"); });
  Open();
  // Absent at the first opening: the defaults were saved under that name.
  EXPECT_TRUE(Exists(PlugPath("markcfg1")));
  EXPECT_FALSE(Exists(PlugPath("markcfg0")));
  QtcCfg saved, defaults;
  gf_InitQtcCfg(defaults);
  ASSERT_TRUE(gf_ReadQtcCfg(saved, PlugPath("markcfg1")));
  EXPECT_EQ(0, std::memcmp(&saved, &defaults, sizeof saved));
}

TEST_F(MarkDlgSettings, OpeningReadsTheDeviceConfigurationFile) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.nListDelay = 250;
  ASSERT_TRUE(gf_SaveQtcCfg(cfg, PlugPath("markcfg0")));
  Then([&] { EXPECT_EQ(dev.cfg.nListDelay, 250); });
  Open();
}

// A configuration that does not read is kept beside it before the defaults replace it, and
// the opening says where; a second one is kept under the next free name.
TEST_F(MarkDlgSettings, AnUnreadableDeviceConfigurationIsKeptAndShown) {
  dev.nDevIndex = 2;
  for (const char* keptAs : {"markcfg2.bad", "markcfg2-2.bad"}) {
    SCOPED_TRACE(keptAs);
    WriteBytes(std::filesystem::path(PlugPath("markcfg2")), std::string("broken ") + keptAs);
    user.boxes.clear();
    Open();
    ASSERT_EQ(user.boxes.size(), 1u);
    const std::string name = keptAs;
    EXPECT_EQ(user.boxes[0].text, u"The parameters in " + gf_GetPlugPath() + u"markcfg2 could not be read. The file "
                                  u"was kept as " + gf_GetPlugPath() + std::u16string(name.begin(), name.end()) +
                                  u", and the default parameters are used.");
    EXPECT_EQ(ReadBytes(std::filesystem::path(PlugPath(keptAs))), std::string("broken ") + keptAs);
    QtcCfg saved;
    EXPECT_TRUE(gf_ReadQtcCfg(saved, PlugPath("markcfg2")));
  }
}

}  // namespace
