/*
 * Checks that a device configuration is read when it can be, and otherwise kept under a free .bad
 * name and replaced by the defaults. The tests of ReadOrResetDeviceCfg build the path with
 * DeviceCfgFileName inside the test folder, then compare the returned DeviceCfgLoad, the record
 * and the bytes on disk. The rule behind the cases is that unreadable content must survive: the
 * defaults are saved in its place only if the old content could be kept.
 */
#include "model/device_cfg_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "seam/device.h"
#include "tests/model/model_test_files.h"

namespace {

class DeviceCfgFile : public FileTest {};

TEST_F(DeviceCfgFile, NameIsMarkcfgAndTheDeviceNumber) {
  EXPECT_EQ(DeviceCfgName(0), u"markcfg0");
  EXPECT_EQ(DeviceCfgName(1), u"markcfg1");
  EXPECT_EQ(DeviceCfgName(12), u"markcfg12");
  EXPECT_EQ(DeviceCfgFileName(u"C:\\Zorat\\plug\\", 1), u"C:\\Zorat\\plug\\markcfg1");
  EXPECT_EQ(DeviceCfgFileName(u"/opt/zorat/plug/", 0), u"/opt/zorat/plug/markcfg0");
}

TEST_F(DeviceCfgFile, ReadableFileIsReadAndLeftAsItWas) {
  std::u16string path = DeviceCfgFileName(m_dir.u16string() + u"/", 0);
  QtcCfg saved;
  gf_InitQtcCfg(saved);
  saved.nListDelay = 250;
  saved.dStepPerRotation[1] = 7200.0;
  ASSERT_TRUE(gf_SaveQtcCfg(saved, path));
  std::string before = ReadBytes(path);

  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  EXPECT_EQ(ReadOrResetDeviceCfg(cfg, path), DeviceCfgLoad::kRead);
  EXPECT_EQ(cfg.nListDelay, 250);
  EXPECT_EQ(cfg.dStepPerRotation[1], 7200.0);
  EXPECT_EQ(ReadBytes(path), before);
}

// An empty content is not the same as a null one: the empty file exists, so it is kept as
// markcfg1.bad and gives kKept, while no file gives kNew.
struct UnreadableCase {
  const char* name;
  const char* content;              // null: no file at all
  std::vector<const char*> taken;   // kept names already in use
  const char* keptAs;               // null: nothing kept
};

class DeviceCfgUnreadable : public DeviceCfgFile,
                            public testing::WithParamInterface<UnreadableCase> {};

TEST_P(DeviceCfgUnreadable, IsKeptAsideThenResetToDefaultsAndSaved) {
  const UnreadableCase& k = GetParam();
  std::u16string path = DeviceCfgFileName(m_dir.u16string() + u"/", 1);
  if (k.content) WriteBytes(path, k.content);
  // The marker text shows afterwards whether an earlier kept file was overwritten.
  for (const char* taken : k.taken) WriteBytes(m_dir / taken, "taken");
  QtcCfg defaults;
  gf_InitQtcCfg(defaults);
  QtcCfg cfg = defaults;
  cfg.nListDelay = 77;  // what the record held before must not survive

  // Starts non-empty so that the case without a file shows the name being cleared, not just left
  // alone.
  std::u16string kept = u"stale";
  EXPECT_EQ(ReadOrResetDeviceCfg(cfg, path, &kept), k.content ? DeviceCfgLoad::kKept : DeviceCfgLoad::kNew);
  EXPECT_EQ(0, std::memcmp(&cfg, &defaults, sizeof cfg));
  const std::string keptName = k.keptAs ? k.keptAs : "";
  EXPECT_EQ(kept, k.keptAs ? m_dir.u16string() + u"/" + std::u16string(keptName.begin(), keptName.end()) : u"");
  if (k.keptAs) {
    EXPECT_EQ(ReadBytes(m_dir / k.keptAs), k.content);
  }
  for (const char* taken : k.taken) EXPECT_EQ(ReadBytes(m_dir / taken), "taken") << taken;

  // The next opening reads the file it saved.
  cfg.nListDelay = 77;
  // With nListDelay at 77 again, the match with the defaults shows that they were saved and came
  // back from the file.
  EXPECT_EQ(ReadOrResetDeviceCfg(cfg, path), DeviceCfgLoad::kRead);
  EXPECT_EQ(0, std::memcmp(&cfg, &defaults, sizeof cfg));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceCfgUnreadable,
    testing::Values(UnreadableCase{"Absent", nullptr, {}, nullptr},
                    UnreadableCase{"Empty", "", {}, "markcfg1.bad"},
                    UnreadableCase{"Garbage", "not a configuration", {}, "markcfg1.bad"},
                    UnreadableCase{"KeptNamesTaken", "not a configuration", {"markcfg1.bad", "markcfg1-2.bad"},
                                   "markcfg1-3.bad"}),
    [](const testing::TestParamInfo<UnreadableCase>& i) { return i.param.name; });

TEST_F(DeviceCfgFile, AFileThatCannotBeKeptIsNotReplaced) {
  std::u16string path = DeviceCfgFileName(m_dir.u16string() + u"/", 0);
  WriteBytes(path, "not a configuration");
  // Uses up markcfg0.bad, markcfg0-2.bad and so on to markcfg0-100.bad; with these taken the
  // search gives up and returns kNotKept.
  for (int k = 1; k <= 100; ++k)
    WriteBytes(m_dir / (k == 1 ? std::string("markcfg0.bad") : "markcfg0-" + std::to_string(k) + ".bad"), "");
  QtcCfg cfg, defaults;
  gf_InitQtcCfg(defaults);
  std::u16string kept;
  EXPECT_EQ(ReadOrResetDeviceCfg(cfg, path, &kept), DeviceCfgLoad::kNotKept);
  // The record gets the defaults even here, but they are not saved over the unreadable file.
  EXPECT_EQ(0, std::memcmp(&cfg, &defaults, sizeof cfg));
  EXPECT_EQ(kept, u"");
  EXPECT_EQ(ReadBytes(path), "not a configuration");
}

}  // namespace
