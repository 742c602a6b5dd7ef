// The plug-in's command: its state in the host's menu, and a start that runs the marking
// dialog as the host's marking window and always ends the command.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>

#include "device/sim_device.h"
#include "host/sim_host.h"
#include "seam/device.h"
#include "seam/host.h"
#include "plugin/mark_command.h"
#include "tests/fixtures/work_folder.h"
#include "toolkit/clock.h"
#include "toolkit/session.h"
#include "ui/mark_dlg.h"

namespace {
// The allocation of exactly this many bytes fails once (0: none).
size_t g_nFailNewOfSize = 0;
}  // namespace

void* operator new(size_t size) {
  if (size && size == g_nFailNewOfSize) {
    g_nFailNewOfSize = 0;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {
// The command's base fields as the host reads them, at the host's offsets on the 32-bit
// target (table pointer, 4, 8, name 12, manager 16, count 20, state 24).
struct HostCommandView {
  void* table;
  int32_t nCmdType;
  int32_t nCmdFlags;
  char16_t* pszName;
  CCmdMgr* pCmdMgr;
  int32_t nSubCmdCount;
  int32_t nSubCmdState;
};

HostCommandView& HostView(CCommand* cmd) { return *reinterpret_cast<HostCommandView*>(cmd); }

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
    if (bThrow) throw std::runtime_error("a step failed");  // as a failing step of the dialog would
    return false;
  }
  bool bThrow = false;
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override {
    boxes.push_back(box.caption + u": " + box.text);
    return IDOK;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override { return std::nullopt; }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }

  std::vector<std::u16string> boxes;  // "caption: text"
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
    gf_GetCmdMgr()->Delete(&cmd);
    device::SetQtcDev(nullptr);
    gf_SetMarkWnd(nullptr);
    tk::SetSessionDriver(m_pPrevDriver);
    WorkFolderTest::TearDown();
  }

  CQtcDev dev{0};
  LookingUser user;
  CMarkCommand& cmd = *new CMarkCommand(u"Tavrel", gf_GetCmdMgr());

private:
  tk::SessionDriver* m_pPrevDriver = nullptr;
};
}  // namespace

TEST_F(MarkCommandTest, StateIsTheBaseFieldForTheCommandWhileADeviceExists) {
  HostView(&cmd).nSubCmdState = 7;
  const struct {
    bool device;
    int32_t index;
    int32_t state;
  } cases[] = {{true, 0, 7}, {true, -3, 7}, {true, 1, 0}, {false, 0, 0}, {false, -1, 0}, {false, 2, 0}};
  for (const auto& c : cases) {
    device::SetQtcDev(c.device ? &dev : nullptr);
    EXPECT_EQ(c.state, gf_GetCmdMgr()->GetSubCmdState(&cmd, c.index)) << c.device << " " << c.index;
  }
  EXPECT_EQ(4, HostView(&cmd).nCmdType);
  EXPECT_EQ(5, HostView(&cmd).nCmdFlags);
  EXPECT_EQ(std::u16string(u"Tavrel"), HostView(&cmd).pszName);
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

// When the dialog cannot be allocated, no exception reaches the host: the user is told once,
// the command still ends and the host's marking window is the one it had.
TEST_F(MarkCommandTest, ADialogWithoutMemoryEndsTheCommandAndKeepsTheMarkingWindow) {
  CWnd previous;
  gf_SetMarkWnd(&previous);
  const int stops = gf_GetCmdMgr()->GetStopCount();
  g_nFailNewOfSize = sizeof(CMarkDlg);
  gf_GetCmdMgr()->Start(&cmd, 0);
  EXPECT_EQ(0u, g_nFailNewOfSize) << "the dialog was not allocated";
  EXPECT_TRUE(user.opened.empty());
  EXPECT_EQ(&previous, gf_GetMarkWnd());
  EXPECT_EQ(stops + 1, gf_GetCmdMgr()->GetStopCount());
  EXPECT_EQ(nullptr, gf_GetCmdMgr()->GetCurCmd());
  ASSERT_EQ(1u, user.boxes.size());
  EXPECT_EQ(u"Tavrel: Tavrel stopped what it was doing after an error: out of memory", user.boxes[0]);
}

// Any exception from inside the open dialog is caught at the command: told once, the
// dialog gone, the marking window given back, the command ended, and the next start opens.
TEST_F(MarkCommandTest, AnExceptionInTheDialogIsToldOnceAndEndsTheCommand) {
  user.bThrow = true;
  CWnd previous;
  gf_SetMarkWnd(&previous);
  const int stops = gf_GetCmdMgr()->GetStopCount();
  EXPECT_NO_THROW(gf_GetCmdMgr()->Start(&cmd, 0));
  EXPECT_EQ(1u, user.opened.size());
  ASSERT_EQ(1u, user.boxes.size());
  EXPECT_EQ(u"Tavrel: Tavrel stopped what it was doing after an error: a step failed", user.boxes[0]);
  EXPECT_EQ(&previous, gf_GetMarkWnd());
  EXPECT_EQ(stops + 1, gf_GetCmdMgr()->GetStopCount());
  EXPECT_EQ(nullptr, gf_GetCmdMgr()->GetCurCmd());
  user.bThrow = false;
  gf_GetCmdMgr()->Start(&cmd, 0);
  EXPECT_EQ(2u, user.opened.size()) << "the next start opens the dialog";
}
