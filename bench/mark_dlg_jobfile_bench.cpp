// The marking dialog's LoadJobFile and SaveJobFile on 1,000 to 100,000 conditions: the job
// file with the condition list refilled from it, in an open dialog of the headless toolkit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bench/heap_counter.h"
#include "host/sim_host.h"
#include "model/job_file.h"
#include "plugin/device.h"
#include "plugin/host.h"
#include "toolkit/clock.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

namespace {

// Runs one function on the open dialog, then lets it close.
class RunOnce : public tk::SessionDriver {
public:
  explicit RunOnce(std::function<void(CMarkDlg&)> fn) : m_fn(std::move(fn)) {}
  CMarkDlg* pDlg = nullptr;
  void OnModalOpened(CWnd&) override {}
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd&) override {
    if (!m_fn) return false;
    auto fn = std::move(m_fn);
    m_fn = nullptr;
    fn(*pDlg);
    return true;
  }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo&) override { return IDOK; }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override { return std::nullopt; }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }

private:
  std::function<void(CMarkDlg&)> m_fn;
};

// Opens the marking dialog in a fresh plug-in folder and runs fn on it.
void WithDialog(const std::function<void(CMarkDlg&)>& fn) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tavrel_bench_dlg";
  std::filesystem::create_directories(dir / "plug");
  host::SetWorkPath(dir.u16string());
  gf_SetPlugPath((dir / "plug").u16string() + u"/");
  tk::UseVirtualClock(true);
  RunOnce driver(fn);
  tk::SessionDriver* prev = tk::SetSessionDriver(&driver);
  {
    CResourceScope resources(TavrelResources());
    CQtcDev dev(0);
    CMarkDlg dlg(nullptr);
    dlg.m_pDev = &dev;
    driver.pDlg = &dlg;
    dlg.DoModal();
  }
  tk::SetSessionDriver(prev);
  std::filesystem::remove_all(dir);
}

CGradCondArray SampleJob(int n) {
  CGradCondArray job;
  for (int i = 0; i < n; ++i) {
    GradCond c;
    c.m_nType = i % 3;
    c.m_dLongitude = i * 0.37;
    c.m_dLatitude = -45.0 + i % 90;
    SetCondText(c.m_strText, u"Mark\nline two of condition");
    SetCondText(c.m_strVectorFile, u"C:\\Marks\\logo.zrd");
    job.Add(c);
  }
  return job;
}

std::u16string BenchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).u16string();
}

void BM_MarkDlgLoadJobFile(benchmark::State& state) {
  std::u16string path = BenchPath("tavrel_bench_dlg_load.tavrel");
  if (!WriteJobFile(path, SampleJob(static_cast<int>(state.range(0))))) {
    state.SkipWithError("write failed");
    return;
  }
  int64_t peak = 0;
  WithDialog([&](CMarkDlg& dlg) {
    for (auto _ : state) {
      bench::ResetHeapPeak();
      dlg.LoadJobFile(path);
      peak = bench::HeapPeakSinceReset();
    }
  });
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  std::filesystem::remove(std::filesystem::path(path));
}

void BM_MarkDlgSaveJobFile(benchmark::State& state) {
  std::u16string path = BenchPath("tavrel_bench_dlg_save.tavrel");
  int64_t peak = 0;
  WithDialog([&](CMarkDlg& dlg) {
    dlg.m_condArray = SampleJob(static_cast<int>(state.range(0)));
    for (auto _ : state) {
      bench::ResetHeapPeak();
      dlg.SaveJobFile(path);
      peak = bench::HeapPeakSinceReset();
    }
  });
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  std::filesystem::remove(std::filesystem::path(path));
}

BENCHMARK(BM_MarkDlgSaveJobFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkDlgLoadJobFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
