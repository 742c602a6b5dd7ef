// The marking dialog's settings file "home.par" and device configuration file.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "device/sim_device.h"
#include "model/device_cfg_file.h"
#include "seam/host_file.h"
#include "tests/ui/mark_dlg_fixture.h"
#include "ui/path_message.h"

namespace {

// Adds nothing to the fixture; it gives the settings tests a suite name of their own.
class MarkDlgSettings : public MarkDlgTest {};

// A named document, the unnamed document and an unrelated section. The last one is there to show
// that closing keeps what the dialog does not use.
const std::string kOrigins =
    "[D:\\parts\\globe.zrd]\r\nHOMELONG=12.5\r\nHOMELAT=-3.25\r\n"
    "[NOTITLE]\r\nHOMELONG=1.5\r\nHOMELAT=2.5\r\n"
    "[OTHER]\r\nNOTE=kept\r\n";

struct OriginCase {
  const char* name;
  std::u16string doc;
  double homeLong, homeLat;
};

// The base fixture takes no parameter, so the parameter interface is mixed in beside it.
class MarkDlgOrigin : public MarkDlgSettings, public testing::WithParamInterface<OriginCase> {};

// The file and the document name are both set before Open(), because the origin is read during
// opening.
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

// An empty document name reads the NOTITLE section. A named document without a section gets 0,0
// and does not fall back to NOTITLE's 1.5,2.5.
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
  // The exact section list also rules out an origin section, which a first session without a set
  // origin must not create.
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"LASTGRADFILE", u"PARAM"}));
  EXPECT_EQ(ini.GetValue(u"LASTGRADFILE", u"NAME"), u"");
  EXPECT_EQ(ini.GetValue(u"PARAM", u"INVERTLONGLAT"), u"0");
}

TEST_F(MarkDlgSettings, CloseWritesTheJobFileAndInvertAndKeepsTheRest) {
  WriteBytes(SettingsPath(), kOrigins);
  std::u16string job = (m_dir / "saved.tavrel").u16string();
  // The answer is queued before the dialog runs, as Save as takes it when it asks for a file name.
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
  // Read as text rather than as numbers, so a changed number format would be noticed too.
  EXPECT_EQ(ini.GetValue(u"D:\\parts\\globe.zrd", u"HOMELONG"), u"12.5");
  EXPECT_EQ(ini.GetValue(u"D:\\parts\\globe.zrd", u"HOMELAT"), u"-3.25");
  EXPECT_EQ(ini.GetValue(u"NOTITLE", u"HOMELAT"), u"2.5");
  EXPECT_EQ(ini.GetValue(u"OTHER", u"NOTE"), u"kept");

  // The next opening starts from what was written.
  Then([&] {
    // The second opening has no setup of its own: the job path and the inverted axes can only come
    // from the file.
    EXPECT_EQ(dlg->m_strJobFile, job);
    EXPECT_EQ(dlg->m_bInvertLongLat, 1);
  });
  Open();
}

// A home.par that is there but no settings file (bytes before its text): the opening says
// so once, naming the file and what is wrong, and Mark by its button, by F2 and by the start
// input refuses with the same words, so nothing moves or marks at an origin that is not
// known. The rest of the dialog works, and closing leaves the file's bytes as they were.
TEST_F(MarkDlgSettings, ADamagedFileIsSaidAndMarkRefusesAndTheFileIsKept) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.nStartInBit = 2;
  ASSERT_TRUE(gf_SaveQtcCfg(cfg, DeviceCfgFileName(gf_GetPlugPath(), 0)));
  const std::string damaged = std::string("\x13\x9A\x55\x02", 4) + kOrigins;
  WriteBytes(SettingsPath(), damaged);
  host::SetCurFileName(u"D:\\parts\\globe.zrd");
  const std::u16string said = u"The settings in " + gf_GetPlugPath() +
                              u"home.par cannot be read: line 1 is neither blank, a [section], a key=value nor a ; "
                              u"comment. The origin of the axes is unknown, so nothing will be marked. The file is "
                              u"left as it was; repair it and open this dialog again.";
  Then([&] {
    ASSERT_EQ(1u, user.boxes.size());
    EXPECT_EQ(said, user.boxes[0].text);
    EXPECT_EQ(u"0.000,0.000", Text(IDC_ORIGIN_POS));
  });
  Click(IDC_ADD);  // a condition Mark would mark
  Click(IDOK);
  Click(IDC_MARK);
  Key(VK_F2);
  Then([&] {
    EXPECT_EQ(1, dlg->m_listCond.GetCount());
    gf_SetMarkWnd(dlg.get());
    CQtcDevSim(dev).SetInput(2, true);
    tk::Wait(100);
    CQtcDevSim(dev).SetInput(2, false);
    const std::set<std::string_view> moveOrMark = {"AxisMoveToGoal", "AxisGotoOrigin", "PrepareList",
                                                   "MarkEntArray", "WritePort"};
    std::vector<std::string> sent;
    for (const device::TraceEntry& e : CQtcDevSim(dev).Trace())
      if (moveOrMark.count(e.op)) sent.emplace_back(e.op);
    EXPECT_TRUE(sent.empty()) << testing::PrintToString(sent);
    EXPECT_EQ(u"0", Text(IDC_PART_COUNT));
    EXPECT_EQ(u"Ready", Text(IDC_STATUS));
    ASSERT_EQ(4u, user.boxes.size());
    for (const tk::MessageBoxInfo& box : user.boxes) EXPECT_EQ(said, box.text);
  });
  Click(IDC_QUIT);
  EXPECT_EQ(IDOK, Open());
  gf_SetMarkWnd(nullptr);
  EXPECT_EQ(4u, user.boxes.size());
  EXPECT_EQ(damaged, ReadBytes(SettingsPath()));
}

TEST_F(MarkDlgSettings, DeviceConfigurationFileIsNamedByTheDeviceNumber) {
  // The number becomes the end of the file name: device 1 uses markcfg1, and markcfg0 must not
  // appear.
  dev.nDevIndex = 1;
  Then([&] { EXPECT_EQ(dlg->DeviceCfgPath(), gf_GetPlugPath() + u"markcfg1"); });
  Open();
  // Absent at the first opening: the defaults were saved under that name.
  EXPECT_TRUE(Exists(PlugPath("markcfg1")));
  EXPECT_FALSE(Exists(PlugPath("markcfg0")));
  QtcCfg saved, defaults;
  gf_InitQtcCfg(defaults);
  ASSERT_TRUE(gf_ReadQtcCfg(saved, PlugPath("markcfg1")));
  // Compares the whole structure byte for byte, so a field lost in saving or reading fails the
  // test without being listed here.
  EXPECT_EQ(0, std::memcmp(&saved, &defaults, sizeof saved));
}

TEST_F(MarkDlgSettings, OpeningReadsTheDeviceConfigurationFile) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.nListDelay = 250;
  ASSERT_TRUE(gf_SaveQtcCfg(cfg, PlugPath("markcfg0")));
  // Opening passes the configuration on to the device, so the saved delay must show up there.
  Then([&] { EXPECT_EQ(dev.cfg.nListDelay, 250); });
  Open();
}

// A configuration that does not read is kept beside it before the defaults replace it, and
// the opening says where; a second one is kept under the next free name.
TEST_F(MarkDlgSettings, AnUnreadableDeviceConfigurationIsKeptAndShown) {
  dev.nDevIndex = 2;
  // The passes depend on their order: the first leaves markcfg2.bad in place, which forces the
  // second to take markcfg2-2.bad.
  for (const char* keptAs : {"markcfg2.bad", "markcfg2-2.bad"}) {
    SCOPED_TRACE(keptAs);
    // The content names the file it should end up in, so the check below can tell the two kept
    // copies apart. The write also breaks the defaults that the previous pass saved.
    WriteBytes(std::filesystem::path(PlugPath("markcfg2")), std::string("broken ") + keptAs);
    // Boxes add up over openings; cleared so that the count of one is for this pass alone.
    user.boxes.clear();
    Open();
    ASSERT_EQ(user.boxes.size(), 1u);
    const std::string name = keptAs;
    EXPECT_EQ(user.boxes[0].text, u"The parameters in " + gf_GetPlugPath() + u"markcfg2 could not be read. The file "
                                  u"was kept as " + gf_GetPlugPath() + std::u16string(name.begin(), name.end()) +
                                  u", and the default parameters are used.");
    EXPECT_EQ(ReadBytes(std::filesystem::path(PlugPath(keptAs))), std::string("broken ") + keptAs);
    // The file under the original name must be readable again, which shows that the defaults
    // replaced the broken one.
    QtcCfg saved;
    EXPECT_TRUE(gf_ReadQtcCfg(saved, PlugPath("markcfg2")));
  }
}

// A message names its files where its %s stand, even when a path holds a %s of its own.
TEST(PathMessage, FillsEachPlaceholderOnceInOrder) {
  struct Case {
    std::u16string text, path, second, expected;
  };
  for (const Case& c : {
           Case{u"in %s, kept as %s.", u"C:\\plug\\markcfg0", u"C:\\plug\\markcfg0.bad",
                u"in C:\\plug\\markcfg0, kept as C:\\plug\\markcfg0.bad."},
           Case{u"in %s, kept as %s.", u"C:\\100%s\\markcfg0", u"C:\\100%s\\markcfg0.bad",
                u"in C:\\100%s\\markcfg0, kept as C:\\100%s\\markcfg0.bad."},
           Case{u"no place", u"a", u"b", u"no place"},
           Case{u"only %s", u"%s", u"b", u"only %s"},
       }) {
    EXPECT_EQ(WithPath(c.text, c.path, c.second), c.expected) << std::string(c.path.begin(), c.path.end());
  }
}

}  // namespace
