#include "model/device_cfg_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "plugin/device.h"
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
  EXPECT_TRUE(ReadOrResetDeviceCfg(cfg, path));
  EXPECT_EQ(cfg.nListDelay, 250);
  EXPECT_EQ(cfg.dStepPerRotation[1], 7200.0);
  EXPECT_EQ(ReadBytes(path), before);
}

struct UnreadableCase {
  const char* name;
  const char* content;  // null: no file at all
};

class DeviceCfgUnreadable : public DeviceCfgFile,
                            public testing::WithParamInterface<UnreadableCase> {};

TEST_P(DeviceCfgUnreadable, IsResetToDefaultsAndSaved) {
  const UnreadableCase& k = GetParam();
  std::u16string path = DeviceCfgFileName(m_dir.u16string() + u"/", 1);
  if (k.content) WriteBytes(path, k.content);
  QtcCfg defaults;
  gf_InitQtcCfg(defaults);
  QtcCfg cfg = defaults;
  cfg.nListDelay = 77;  // what the record held before must not survive

  EXPECT_FALSE(ReadOrResetDeviceCfg(cfg, path));
  EXPECT_EQ(0, std::memcmp(&cfg, &defaults, sizeof cfg));

  // The next opening reads the file it saved.
  cfg.nListDelay = 77;
  EXPECT_TRUE(ReadOrResetDeviceCfg(cfg, path));
  EXPECT_EQ(0, std::memcmp(&cfg, &defaults, sizeof cfg));
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceCfgUnreadable,
                         testing::Values(UnreadableCase{"Absent", nullptr},
                                         UnreadableCase{"Empty", ""},
                                         UnreadableCase{"Garbage", "not a configuration"}),
                         [](const testing::TestParamInfo<UnreadableCase>& i) {
                           return i.param.name;
                         });

}  // namespace
