// The plug-in's command: its state in the host's menu, and a start that runs the marking
// dialog as the host's marking window and always ends the command.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>

#include "device/sim_device.h"
#include "host/sim_host.h"
#include "plugin/device.h"
#include "plugin/host.h"
#include "plugin/mark_command.h"
#include "tests/fixtures/work_folder.h"
#include "toolkit/clock.h"
#include "toolkit/session.h"
#include "ui/mark_dlg.h"

namespace {
class CommandProbe : public CMarkCommand {
public:
  CommandProbe() : CMarkCommand(u"Tavrel", gf_GetCmdMgr()) {}
  void SetState(int32_t state) { m_nSubCmdState = state; }
  ptrdiff_t StateOffset() const { return OffsetOf(&m_nSubCmdState); }
  // The first two fields of the base: their values and where they sit.
  int32_t Type() const { return m_nCmdType; }
  int32_t Flags() const { return m_nCmdFlags; }
  ptrdiff_t TypeOffset() const { return OffsetOf(&m_nCmdType); }
  ptrdiff_t FlagsOffset() const { return OffsetOf(&m_nCmdFlags); }

private:
  ptrdiff_t OffsetOf(const int32_t* field) const {
    return reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(this);
  }
};

// Looks at the open dialog once, then leaves it (the backend cancels it).
class LookingUser : public tk::SessionDriver {
public:
  std::vector<CWnd*> opened;  // destroyed by now: compared, never used
  bool openedMarkDlg = false;
  CWnd* markWndWhileOpen = nullptr;
  CQtcDev* devWhileOpen = nullptr;

  void OnModalOpened(CWnd& wnd) override {
    opened.push_back(&wnd);
    openedMarkDlg = dynamic_cast<CMarkDlg*>(&wnd) != nullptr;
  }
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd& top) override {
    markWndWhileOpen = gf_GetMarkWnd();
    if (auto* dlg = dynamic_cast<CMarkDlg*>(&top)) devWhileOpen = dlg->m_pDev;
    return false;
  }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo&) override { return IDOK; }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override { return std::nullopt; }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }
};

class MarkCommandTest : public WorkFolderTest {
protected:
  void SetUp() override {
    WorkFolderTest::SetUp();
    UseAsWorkPath();
    tk::UseVirtualClock(true);
    m_pPrevDriver = tk::SetSessionDriver(&user);
    device::SetQtcDev(&dev);
  }
  void TearDown() override {
    device::SetQtcDev(nullptr);
    gf_SetMarkWnd(nullptr);
    tk::SetSessionDriver(m_pPrevDriver);
    WorkFolderTest::TearDown();
  }

  CQtcDev dev{0};
  LookingUser user;
  CommandProbe cmd;

private:
  tk::SessionDriver* m_pPrevDriver = nullptr;
};
}  // namespace

TEST_F(MarkCommandTest, StateIsTheBaseFieldForTheCommandWhileADeviceExists) {
  cmd.SetState(7);
  const struct {
    bool device;
    int32_t index;
    int32_t state;
  } cases[] = {{true, 0, 7}, {true, -3, 7}, {true, 1, 0}, {false, 0, 0}, {false, -1, 0}, {false, 2, 0}};
  for (const auto& c : cases) {
    device::SetQtcDev(c.device ? &dev : nullptr);
    EXPECT_EQ(c.state, cmd.GetSubCmdState(c.index)) << c.device << " " << c.index;
  }
  EXPECT_EQ(4, cmd.Type());
  EXPECT_EQ(5, cmd.Flags());
  if (sizeof(void*) == 4) {
    EXPECT_EQ(4, cmd.TypeOffset());
    EXPECT_EQ(8, cmd.FlagsOffset());
    EXPECT_EQ(24, cmd.StateOffset());
  }
}

TEST_F(MarkCommandTest, StartRunsTheDialogAsMarkingWindowAndRestoresThePreviousOne) {
  CWnd previous;
  for (CWnd* before : {&previous, static_cast<CWnd*>(nullptr)}) {
    user = LookingUser();
    gf_SetMarkWnd(before);
    const int stops = gf_GetCmdMgr()->GetStopCount();
    gf_GetCmdMgr()->Start(&cmd, 0);

    ASSERT_EQ(1u, user.opened.size());
    EXPECT_TRUE(user.openedMarkDlg);
    EXPECT_EQ(user.opened[0], user.markWndWhileOpen);
    EXPECT_EQ(&dev, user.devWhileOpen);
    EXPECT_EQ(before, gf_GetMarkWnd());
    EXPECT_EQ(stops + 1, gf_GetCmdMgr()->GetStopCount());
    EXPECT_EQ(nullptr, gf_GetCmdMgr()->GetCurCmd());
  }
}

TEST_F(MarkCommandTest, ASubCommandOtherThanZeroOpensNothingAndEndsTheCommand) {
  CWnd previous;
  gf_SetMarkWnd(&previous);
  const int stops = gf_GetCmdMgr()->GetStopCount();
  gf_GetCmdMgr()->Start(&cmd, 1);
  EXPECT_TRUE(user.opened.empty());
  EXPECT_EQ(&previous, gf_GetMarkWnd());
  EXPECT_EQ(stops + 1, gf_GetCmdMgr()->GetStopCount());
}
