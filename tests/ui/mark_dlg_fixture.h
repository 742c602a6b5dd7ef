#pragma once
// The marking dialog under test: a fresh work folder and plug-in folder per test, the
// simulated device, the plug-in's resources, the virtual clock, and a user who performs a
// queue of actions on whatever modal window is on top, answers boxes and file dialogs,
// and records what was shown.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sim_host.h"
#include "seam/device.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"
#include "toolkit/clock.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"
#include "toolkit/user_input.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

// A user of the headless backend: each Step runs the next queued action on the top-most
// modal window; with none left the backend cancels what is open.
class QueuedUser : public tk::SessionDriver {
public:
  using Action = std::function<void(CWnd& top)>;

  std::deque<Action> actions;
  std::vector<CWnd*> opened;                       // modal windows, in the order they opened
  std::vector<std::pair<CWnd*, intptr_t>> closed;  // and how they closed
  std::vector<tk::MessageBoxInfo> boxes;
  std::vector<tk::FileDialogInfo> fileDialogs;
  std::deque<std::optional<std::u16string>> fileAnswers;  // none left: Cancel
  std::vector<tk::InputBoxInfo> inputBoxes;
  std::deque<std::optional<std::u16string>> inputAnswers;  // none left: Cancel

  void OnModalOpened(CWnd& wnd) override { opened.push_back(&wnd); }
  void OnModalClosed(CWnd& wnd, intptr_t result) override { closed.emplace_back(&wnd, result); }
  bool Step(CWnd& top) override {
    if (actions.empty()) return false;
    Action action = std::move(actions.front());
    actions.pop_front();
    action(top);
    return true;
  }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override {
    boxes.push_back(box);
    return IDOK;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo& dlg) override {
    fileDialogs.push_back(dlg);
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo& box) override {
    inputBoxes.push_back(box);
    if (inputAnswers.empty()) return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
  }
};

class MarkDlgTest : public WorkFolderTest {
protected:
  void SetUp() override {
    WorkFolderTest::SetUp();
    UseAsWorkPath();
    host::SetCurFileName(u"");
    tk::UseVirtualClock(true);
    CMarkDlg::s_bContinuous = 0;
    m_pPrevDriver = tk::SetSessionDriver(&user);
  }
  void TearDown() override {
    EXPECT_TRUE(user.actions.empty()) << user.actions.size() << " user actions were never performed";
    tk::SetSessionDriver(m_pPrevDriver);
    WorkFolderTest::TearDown();
  }

  // Queues a user action on the top-most window; a refused action fails the test.
  void Do(std::function<std::string(CWnd& top)> action) {
    user.actions.push_back([action](CWnd& top) { EXPECT_EQ("", action(top)); });
  }
  void Click(int id) {
    Do([id](CWnd& top) { return tk::user::Click(top, id); });
  }
  void Key(int vk, bool bCtrl = false, bool bAlt = false) {
    Do([=](CWnd& top) { return tk::user::Key(top, vk, bCtrl, bAlt); });
  }
  void Type(int id, std::u16string text) {
    Do([id, text](CWnd& top) { return tk::user::Type(top, id, text); });
  }
  // A look at (or a direct call into) the state between two user actions.
  void Then(std::function<void()> check) {
    user.actions.push_back([check](CWnd&) { check(); });
  }

  // Opens a new dialog on the device and runs the queued actions; -> its result.
  intptr_t Open() {
    CResourceScope resources(TavrelResources());
    dlg = std::make_unique<CMarkDlg>(nullptr);
    dlg->m_pDev = &dev;
    return dlg->DoModal();
  }

  std::u16string PlugPath(const std::string& name) const { return (m_dir / "plug" / name).u16string(); }
  std::u16string SettingsPath() const { return PlugPath("home.par"); }
  bool Exists(const std::u16string& path) const { return std::filesystem::exists(std::filesystem::path(path)); }

  std::u16string Text(int id) const { return dlg->GetDlgItemText(id); }
  bool Enabled(int id) const { return dlg->GetDlgItem(id)->IsWindowEnabled(); }

  CQtcDev dev{0};
  QueuedUser user;
  std::unique_ptr<CMarkDlg> dlg;

private:
  tk::SessionDriver* m_pPrevDriver = nullptr;
};
