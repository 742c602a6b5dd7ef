#pragma once
// The engine under test: a marking dialog opened on the simulated device in a fresh work
// folder, on the virtual clock, with a user who runs the test's steps inside the open
// dialog and answers message boxes from a queue. The device trace is the record of what
// the engine sent.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/sim_device.h"
#include "host/sim_host.h"
#include "model/device_cfg_file.h"
#include "seam/device.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"
#include "toolkit/clock.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

// The controls a run locks.
inline constexpr int kRunControls[] = {IDC_MARK, IDC_PARAM, IDC_MARK_SELECTED, IDC_CONTINUOUS, IDC_RESET_COUNT,
                                       IDC_QUIT};

// Tries the marking mutex from another thread, waiting up to ms; -> whether it got it.
// Other processes of the user may hold it for a moment.
inline bool MutexIsFree(MutexHandle mutex, uint32_t ms) {
  bool bFree = false;
  std::thread([&] {
    const uint32_t r = gf_WaitForMutex(mutex, ms);
    bFree = r == MUTEX_WAIT_OBJECT_0 || r == MUTEX_WAIT_ABANDONED;
    if (bFree) gf_ReleaseMutex(mutex);
  }).join();
  return bFree;
}

class EngineUser : public tk::SessionDriver {
public:
  std::deque<std::function<void()>> steps;  // run one per Step on the dialog
  std::vector<tk::MessageBoxInfo> boxes;
  std::deque<int> answers;  // for message boxes; IDOK when none is left

  void OnModalOpened(CWnd&) override {}
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd&) override {
    if (steps.empty()) return false;
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
  }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override {
    boxes.push_back(box);
    if (answers.empty()) return IDOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override { return std::nullopt; }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }
};

class EngineTest : public WorkFolderTest {
protected:
  void SetUp() override {
    WorkFolderTest::SetUp();
    UseAsWorkPath();
    // The marking mutex is shared by every process of the user; only the tests of it
    // take it.
    gf_GetCfg()->m_nMode = 0;
    gf_GetCfg()->m_bMarkMutex = 0;
    tk::UseVirtualClock(true);
    CMarkDlg::s_bContinuous = 0;
    gf_InitQtcCfg(cfg);
    m_pPrevDriver = tk::SetSessionDriver(&user);
  }
  void TearDown() override {
    tk::SetSessionDriver(m_pPrevDriver);
    gf_SetMarkWnd(nullptr);
    gf_GetDataMgr()->Clear();
    WorkFolderTest::TearDown();
  }

  // Opens the dialog (of type Dlg) with the device configuration cfg, runs body in it
  // with a clean trace, then closes it.
  template <class Dlg = CMarkDlg>
  void Run(const std::function<void()>& body) {
    gf_SaveQtcCfg(cfg, DeviceCfgFileName(gf_GetPlugPath(), dev.nDevIndex));
    CResourceScope resources(TavrelResources());
    dlg = std::make_unique<Dlg>(nullptr);
    dlg->m_pDev = &dev;
    gf_SetMarkWnd(dlg.get());
    user.steps.push_back([&] {
      sim.ClearTrace();
      user.boxes.clear();
      body();
    });
    dlg->DoModal();
    gf_SetMarkWnd(nullptr);
  }

  // A job of n default lines (two-point curves), each at its own longitude, selected.
  void SetJob(int n) {
    dlg->m_condArray.RemoveAll();
    for (int i = 0; i < n; ++i) {
      GradCond cond;
      cond.m_dLongitude = 10.0 * (i + 1);
      cond.m_dLatitude = 5.0;
      cond.m_nPen = i + 1;
      dlg->m_condArray.Add(cond);
    }
    dlg->RefreshCondList();
    dlg->m_listCond.SetCurSel(0);
  }

  // The calls of the trace as "Op(arg,arg)"; an entity argument shows as its point count
  // ("ent2"), a matrix as its JSON.
  std::vector<std::string> Calls(const std::vector<std::string>& only = {}) const {
    std::vector<std::string> out;
    for (const device::TraceEntry& e : sim.Trace()) {
      const std::string op(e.op);
      if (!only.empty() && std::find(only.begin(), only.end(), op) == only.end()) continue;
      std::string text = op + "(";
      for (size_t i = 0; i < e.args.size(); ++i) {
        if (i) text += ",";
        const std::string& a = e.args[i];
        const size_t pts = a.find("\"points\":");
        text += a.front() == '{' && pts != std::string::npos
                    ? "ent" + a.substr(pts + 9, a.find_first_of(",}", pts + 9) - pts - 9)
                    : a;
      }
      out.push_back(text + ")");
    }
    return out;
  }
  int Count(const std::string& op) const { return static_cast<int>(Calls({op}).size()); }

  std::vector<std::u16string> BoxTexts() const {
    std::vector<std::u16string> out;
    for (const auto& box : user.boxes) out.push_back(box.text);
    return out;
  }
  std::u16string Text(int id) const { return dlg->GetDlgItemText(id); }
  bool Enabled(int id) const { return dlg->GetDlgItem(id)->IsWindowEnabled(); }

  QtcCfg cfg{};  // saved as the device's configuration file before the dialog opens
  CQtcDev dev{0};
  CQtcDevSim sim{dev};
  EngineUser user;
  std::unique_ptr<CMarkDlg> dlg;

private:
  tk::SessionDriver* m_pPrevDriver = nullptr;
};
