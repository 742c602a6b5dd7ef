// The device library's password and start dialogs, answered by a session driver, and the
// script verb that acts on the device.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "device/sim_device.h"
#include "seam/device.h"
#include "toolkit/clock.h"
#include "toolkit/defs.h"
#include "toolkit/script.h"
#include "toolkit/session.h"

namespace {
// Answers every box from its fields and remembers what it was shown.
class Answers : public tk::SessionDriver {
 public:
  // Left empty, the message box gets no answer, which the start dialog treats like Cancel.
  std::optional<int> button;
  // Left empty, the input box counts as cancelled.
  std::optional<std::u16string> typed;
  tk::MessageBoxInfo box{};
  tk::InputBoxInfo input{};

  void OnModalOpened(CWnd&) override {}
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd&) override { return false; }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& b) override {
    box = b;
    return button;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override {
    return std::nullopt;
  }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo& b) override {
    input = b;
    return typed;
  }
};

class DeviceDialogsTest : public testing::Test {
 protected:
  void SetUp() override { m_pOld = tk::SetSessionDriver(&answers); }
  // Puts the former driver back while answers still exists, so the session is never left pointing
  // at a destroyed object.
  void TearDown() override { tk::SetSessionDriver(m_pOld); }
  Answers answers;
  tk::SessionDriver* m_pOld = nullptr;
};

TEST_F(DeviceDialogsTest, StartDialogAsksTheQuestion) {
  answers.button = IDOK;
  EXPECT_EQ(gf_StartMarkDlg(u"Prompt", u"Is Realy start marking?"), 1);
  EXPECT_EQ(answers.box.caption, u"Prompt");
  EXPECT_EQ(answers.box.text, u"Is Realy start marking?");
  EXPECT_EQ(answers.box.type & MB_TYPEMASK, MB_OKCANCEL);
  // Pressing Cancel and getting no answer at all must both come back as 2, never as consent to
  // start.
  for (std::optional<int> no : {std::optional<int>(IDCANCEL), std::optional<int>()}) {
    answers.button = no;
    EXPECT_EQ(gf_StartMarkDlg(u"Prompt", u"?"), 2);
  }
}

TEST_F(DeviceDialogsTest, PasswordEntryIsMaskedAndReportsCancel) {
  std::u16string text = u"before";
  answers.typed = u"abc";
  EXPECT_EQ(gf_DlgInputPassword(text), 1);
  EXPECT_EQ(text, u"abc");
  EXPECT_TRUE(answers.input.bMasked);
  answers.typed.reset();
  // Set again so that a cancelled dialog which cleared or replaced the text would be noticed.
  text = u"before";
  EXPECT_EQ(gf_DlgInputPassword(text), 0);
  EXPECT_EQ(text, u"before");
}
}  // namespace

namespace {
// A script acts on the host's device, an initialised one on the virtual clock, while it
// answers the start dialog.
class DeviceScriptTest : public testing::Test {
protected:
  // The virtual clock goes on before InitQtc, so that device time is virtual from the start. The
  // host's device is remembered first, since SetQtcDev replaces it.
  void SetUp() override {
    tk::UseVirtualClock(true);
    m_pOld = gf_GetQtcDev();
    device::SetQtcDev(&dev);
    device::RegisterScriptVerbs();
    dev.InitQtc(1, 0);
  }
  void TearDown() override {
    // dev dies with the fixture, so the host must get its own device back before that.
    device::SetQtcDev(m_pOld);
    tk::UseVirtualClock(false);
  }

  CQtcDev dev;
  // Declared after dev because it is built on it; members are destroyed in reverse order, so the
  // simulator goes first.
  CQtcDevSim sim{dev};

private:
  CQtcDev* m_pOld = nullptr;
};

TEST_F(DeviceScriptTest, ScriptSetsInputsFaultsAndStops) {
  const int64_t t0 = tk::NowMs();
  int answer = 0;
  const tk::ScriptResult r = tk::RunScript(
      "device inputs 0x0101\n"
      "device input 8 0\n"
      "device input 2 1 after 50\n"
      "device fault WritePort 1 9\n"
      "device stop after 30\n"
      "answer ok\n",
      [&] { answer = gf_StartMarkDlg(u"Prompt", u"Start?"); });
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(sim.Inputs(), 0x0001);
  EXPECT_EQ(dev.WritePort(1), 9);
  dev.PrepareList(1);
  dev.listDelayTime(1000);
  EXPECT_EQ(dev.WaitForMarkFinish(), 100);
  EXPECT_EQ(tk::NowMs(), t0 + 30);
  dev.AxisMoveToGoal(0, 1000, 0, 0);
  EXPECT_EQ(sim.Inputs(), 0x0005);

  // A bit out of range, and the arguments' order of old scripts, which is not read.
  for (const char* line : {"device input 16 1\n", "device fail WritePort 9 1\n"}) {
    const tk::ScriptResult bad =
        tk::RunScript(std::string(line) + "answer ok\n", [&] { gf_StartMarkDlg(u"P", u"?"); });
    EXPECT_FALSE(bad.ok) << line;
    EXPECT_NE(bad.error.find("device takes"), std::string::npos) << bad.error;
  }
}

// The short lines of the script language: "input BIT 0|1" and "fault OP N CODE".
TEST_F(DeviceScriptTest, ShortInputAndFaultLines) {
  const tk::ScriptResult r = tk::RunScript("input 3 1\nfault WritePort 2 7\nanswer ok\n",
                                           [&] { gf_StartMarkDlg(u"Prompt", u"Start?"); });
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(sim.Inputs(), 0x0008);
  // The fault was set for the second call, so the first one still succeeds.
  EXPECT_EQ(dev.WritePort(1), 0);
  EXPECT_EQ(dev.WritePort(1), 7);
  // Without the code the line is incomplete and the script is refused.
  EXPECT_FALSE(tk::RunScript("fault WritePort 2\nanswer ok\n", [&] { gf_StartMarkDlg(u"P", u"?"); }).ok);
}
}  // namespace
