// The device configuration file: what is written reads back whole, and a file that is
// missing, cut, garbled or out of range is refused without touching the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "device/cfg_text.h"
#include "host/sim_host.h"
#include "device/param_password.h"
#include "seam/device.h"
#include "seam/param_password.h"
#include "tests/model/model_test_files.h"

namespace {
// The capacity is in UTF-16 units, not bytes. The whole array is cleared first because records are
// compared with memcmp, where leftovers behind the terminator would count. The text must be
// shorter than the capacity to keep a terminating zero.
void SetText(char16_t* dst, size_t cap, const std::u16string& text) {
  std::memset(dst, 0, cap * sizeof(char16_t));
  std::memcpy(dst, text.data(), text.size() * sizeof(char16_t));
}

// A record that differs from the defaults in every kind of member.
QtcCfg MakeSample() {
  // Several tests search the saved text for values set here, such as nSleepTime = 600000 or
  // nRunCounter = 123456. Changing one means changing those search strings too.
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  cfg.nHoldOutBit = 7;
  cfg.bHoldOutInvert = 1;
  cfg.nEndPulseBit = 3;
  cfg.nEndPulseMs = 50;
  cfg.wStopHighMask = 0x0004;
  cfg.wStopLowMask = 0x8020;
  cfg.nListDelay = -5;
  cfg.nRunCounter = 123456;
  cfg.nSleepTime = 600000;
  cfg.nHomeMode[1] = -1;
  cfg.nDirSign[0] = -1;
  cfg.dStepPerRotation[1] = 720.5;
  cfg.dMinSpeed[0] = 0.1 + 1;  // not exact in binary: must come back bit for bit
  cfg.dHomeOffset[1] = -12.25;
  cfg.nHomeTimeout[0] = -1;
  cfg.bNoReturnToStart[1] = 1;
  // Covers what the quoted form has to carry: a quote, a backslash, a line feed, a tab, and
  // characters of two, three and four UTF-8 bytes, the last a surrogate pair.
  SetText(cfg.szInputName[2], 256, u"Door \"A\"\\back\nline\t\u00e9\u4e2d\U0001F600");
  // Half a surrogate pair is not valid Unicode, yet the 16-bit unit must come back unchanged.
  SetText(cfg.szInputName[5], 256, std::u16string(1, u'\xD800') + u"lone");
  // The longest name that fits: 255 units plus the terminating zero fill the 256. The case with a
  // name of 256 units looks for this run of x.
  SetText(cfg.szInputName[15], 256, std::u16string(255, u'x'));
  EXPECT_TRUE(gf_SetParamPassword(cfg, u"SECRET"));
  return cfg;
}

// Returns a copy, so a test can edit its record without affecting the next one, and every call in
// the process starts from the same bytes, password hash included.
QtcCfg Sample() {
  static const QtcCfg sample = MakeSample();  // hashing takes a while: once
  return sample;
}

class DeviceCfgFileTest : public FileTest {
 protected:
  // The write limit is global to the process. It is lifted here too, since a failed ASSERT leaves
  // a test early and would let later tests run with failing writes.
  void TearDown() override {
    host::FailWritesAfter(-1);
    FileTest::TearDown();
  }
  // Saves Sample() and returns the file's text.
  std::string SavedText() {
    EXPECT_TRUE(gf_SaveQtcCfg(Sample(), Path("markcfg0")));
    return ReadBytes(Path("markcfg0"));
  }
};

TEST_F(DeviceCfgFileTest, SavedRecordReadsBackBitForBit) {
  const QtcCfg saved = Sample();
  ASSERT_TRUE(gf_SaveQtcCfg(saved, Path("markcfg0")));
  QtcCfg read;
  std::memset(&read, 0xAB, sizeof read);  // reserved bytes too come back as written (0)
  ASSERT_TRUE(gf_ReadQtcCfg(read, Path("markcfg0")));
  EXPECT_EQ(0, std::memcmp(&saved, &read, sizeof read));
  // The password was set as SECRET, so the check ignores case.
  EXPECT_TRUE(gf_CheckParamPassword(read, u"secret"));
}

TEST_F(DeviceCfgFileTest, FileIsReadableTextWithoutThePassword) {
  const std::string text = SavedText();
  // The line feeds around the searched text make it match a whole line, not the start or tail of a
  // longer one.
  EXPECT_NE(text.find("\ndStepPerRotation[1] = 720.5\n"), std::string::npos);
  EXPECT_NE(text.find("\nwStopLowMask = 0x8020\n"), std::string::npos);
  EXPECT_NE(text.find("\nszParamPassword = \"pbkdf2-sha256$"), std::string::npos);
  EXPECT_EQ(text.find("SECRET"), std::string::npos);
  // The closing line is what lets the reader notice a file cut between two complete lines.
  EXPECT_EQ(text.substr(text.size() - 5), "\nend\n");
}

TEST_F(DeviceCfgFileTest, DefaultsAreARotaryTableWithNothingWired) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  for (int a = 0; a < kQtcAxisCount; ++a) {
    EXPECT_EQ(cfg.dStepPerRotation[a], 3600.0);
    EXPECT_EQ(cfg.nHomeMode[a], 0);
    EXPECT_LE(cfg.dMinSpeed[a], cfg.dMaxSpeed[a]);
  }
  // The ports have 16 bits, 0 to 15, so a bit number outside that range selects none.
  for (int bit :
       {cfg.nHoldOutBit, cfg.nMarkingOutBit, cfg.nEndPulseBit, cfg.nStartInBit, cfg.nLightInBit})
    EXPECT_TRUE(bit < 0 || bit > 15);
  EXPECT_EQ(cfg.szParamPassword[0], 0);
  // The defaults must also pass the checks made on saving and reading, or a fresh record could not
  // be stored.
  ASSERT_TRUE(gf_SaveQtcCfg(cfg, Path("markcfg0")));
  QtcCfg read;
  ASSERT_TRUE(gf_ReadQtcCfg(read, Path("markcfg0")));
  EXPECT_EQ(0, std::memcmp(&cfg, &read, sizeof read));
}

// Each case edits one line of a good file; every one must be refused.
TEST_F(DeviceCfgFileTest, RefusesBadFilesAndLeavesTheRecord) {
  const std::string good = SavedText();
  // Edits the first occurrence only. The expectation catches a search text that is no longer in
  // the file, where the case would otherwise test the good text unchanged.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
  };
  // The cuts are placed by length. Dropping 4 characters removes just "end" and its line feed, so
  // all members are still complete. "nSleepTime = " has 13 characters, so 14 leave the number 6,
  // which is valid by itself. Twenty from szInputName[2] stop after "Do", inside the open quote.
  // Numeric cases sit just past a limit: 2147483648 is one more than a 32-bit int holds, and 60001
  // ms is one more than a minute.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"garbage",
       "\x7f"
       "ELF\x01\x02 binary"},
      {"cut before the end line", good.substr(0, good.size() - 4)},
      {"cut inside a value", good.substr(0, good.find("nSleepTime = ") + 14)},
      {"cut inside a text", good.substr(0, good.find("szInputName[2]") + 20)},
      {"negative pulses per turn",
       replace("dStepPerRotation[1] = 720.5", "dStepPerRotation[1] = -720")},
      {"NaN speed", replace("dMaxSpeed[0] = 2000", "dMaxSpeed[0] = nan")},
      {"infinite speed", replace("dMaxSpeed[0] = 2000", "dMaxSpeed[0] = 1e999")},
      {"home mode 2", replace("nHomeMode[0] = 0", "nHomeMode[0] = 2")},
      {"direction 0", replace("nDirSign[1] = 1", "nDirSign[1] = 0")},
      {"flag 2", replace("bStartInEdge = 0", "bStartInEdge = 2")},
      {"int overflow", replace("nSleepTime = 600000", "nSleepTime = 2147483648")},
      {"number with junk", replace("nRunCounter = 123456", "nRunCounter = 12x")},
      {"negative run counter", replace("nRunCounter = 123456", "nRunCounter = -1")},
      {"end pulse over a minute", replace("nEndPulseMs = 50", "nEndPulseMs = 60001")},
      {"mask not hex", replace("wStopLowMask = 0x8020", "wStopLowMask = 32800")},
      {"axis index 2", replace("bDirInvert[1]", "bDirInvert[2]")},
      {"index on a single member", replace("nSleepTime =", "nSleepTime[0] =")},
      {"unknown member", replace("nSleepTime =", "nSleepTimes =")},
      {"member twice", replace("nSleepTime = 600000", "nListDelay = 3")},
      {"member missing", replace("nSleepTime = 600000\n", "")},
      {"line without =", replace("nSleepTime = 600000", "nSleepTime 600000")},
      {"no format line", replace("format = 1\n", "")},
      {"another format", replace("format = 1", "format = 2")},
      {"text after the end", good + "nSleepTime = 1\n"},
      {"unquoted text", replace("szInputName[0] = \"Input 0\"", "szInputName[0] = Input 0")},
      {"text past its quote",
       replace("szInputName[0] = \"Input 0\"", "szInputName[0] = \"In\"put 0\"")},
      {"raw control character",
       replace("szInputName[0] = \"Input 0\"", "szInputName[0] = \"In\tput\"")},
      {"escaped NUL", replace("szInputName[0] = \"Input 0\"", "szInputName[0] = \"In\\u0000\"")},
      {"unknown escape", replace("szInputName[0] = \"Input 0\"", "szInputName[0] = \"In\\q\"")},
      {"name of 256 units", replace(std::string(255, 'x'), std::string(256, 'x'))},
      {"invalid UTF-8", replace("Input 0", "Input \xC3")},
      {"password not a hash", replace("szParamPassword = \"pbkdf2", "szParamPassword = \"plain")},
      {"password of ten million iterations", replace("$100000$", "$10000000$")},
  };
  for (const auto& c : cases) {
    WriteBytes(Path("bad"), c.text);
    QtcCfg cfg = Sample();
    const QtcCfg before = cfg;
    EXPECT_FALSE(gf_ReadQtcCfg(cfg, Path("bad"))) << c.what;
    EXPECT_EQ(0, std::memcmp(&cfg, &before, sizeof cfg)) << c.what;
  }
  // A missing file and an empty path are failures as well; the reader does not supply defaults for
  // them.
  QtcCfg cfg;
  EXPECT_FALSE(gf_ReadQtcCfg(cfg, Path("missing")));
  EXPECT_FALSE(gf_ReadQtcCfg(cfg, u""));
}

TEST_F(DeviceCfgFileTest, AcceptsHandEditing) {
  std::string text = SavedText();
  // The step of 2 passes the inserted CR and LF. With a step of 1 the search would find the same
  // line feed again and never finish.
  for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
    text.replace(at, 1, "\r\n");  // line ends of a Windows editor
  // A byte order mark, a comment and an empty line may stand before the format line. These two
  // lines end in a bare LF, so the file also mixes line ends.
  text = "\xEF\xBB\xBF# edited by hand\n\n" + text;
  // 19 is the length of "nSleepTime = 600000". The new line has leading spaces, none around the
  // equals sign and a tab at its end, all of which must be accepted.
  text.replace(text.find("nSleepTime = 600000"), 19, "  nSleepTime=42\t");
  WriteBytes(Path("markcfg0"), text);
  QtcCfg cfg;
  ASSERT_TRUE(gf_ReadQtcCfg(cfg, Path("markcfg0")));
  EXPECT_EQ(cfg.nSleepTime, 42);
  EXPECT_EQ(cfg.dStepPerRotation[1], 720.5);
}

TEST_F(DeviceCfgFileTest, SaveRefusesARecordItCouldNotReadBack) {
  ASSERT_TRUE(gf_SaveQtcCfg(Sample(), Path("markcfg0")));
  const std::string old = ReadBytes(Path("markcfg0"));
  // Takes a plain function pointer, so the edits passed in must be lambdas without captures. Each
  // makes one change to a fresh copy of the sample.
  const auto bad = [](void (*edit)(QtcCfg&)) {
    QtcCfg cfg = Sample();
    edit(cfg);
    return cfg;
  };
  const QtcCfg cases[] = {
      bad([](QtcCfg& c) { c.dMinSpeed[1] = std::numeric_limits<double>::quiet_NaN(); }),
      bad([](QtcCfg& c) { c.dStepPerRotation[0] = 0; }),
      bad([](QtcCfg& c) { c.nDirSign[0] = 0; }),
      bad([](QtcCfg& c) {
        // Fills all units, which leaves no terminating zero to end the name.
        std::fill(std::begin(c.szInputName[3]), std::end(c.szInputName[3]), u'y');
      }),
      bad([](QtcCfg& c) { SetText(c.szParamPassword, 128, u"SECRET"); }),  // in the clear
  };
  for (const QtcCfg& cfg : cases) {
    EXPECT_FALSE(gf_SaveQtcCfg(cfg, Path("markcfg0")));
    // Saving goes to the path of a good file, so a refusal that came only after opening it for
    // writing would show as lost content.
    EXPECT_EQ(ReadBytes(Path("markcfg0")), old);
  }
}

TEST_F(DeviceCfgFileTest, FailedWriteKeepsTheOldFileWhole) {
  ASSERT_TRUE(gf_SaveQtcCfg(Sample(), Path("markcfg0")));
  const std::string old = ReadBytes(Path("markcfg0"));
  QtcCfg changed = Sample();
  // The new record must differ from the stored one; otherwise equal bytes at the end would not
  // prove that the old file survived.
  changed.nRunCounter = 7;
  // Set after the first save, which has to succeed. The text is longer than 100 bytes, as one
  // input name alone has 255 characters, so the limit is reached within the file.
  host::FailWritesAfter(100);  // the disk fills up in the middle of the file
  EXPECT_FALSE(gf_SaveQtcCfg(changed, Path("markcfg0")));
  host::FailWritesAfter(-1);
  EXPECT_EQ(ReadBytes(Path("markcfg0")), old);
}
}  // namespace
