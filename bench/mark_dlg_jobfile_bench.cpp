// The marking dialog's LoadJobFile and SaveJobFile on 1,000 to 100,000 conditions: the job
// file with the condition list refilled from it, in an open dialog of the headless toolkit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/dialog_session.h"
#include "bench/heap_counter.h"
#include "model/job_file.h"
#include "ui/mark_dlg.h"

namespace {

CGradCondArray SampleJob(int n) {
  CGradCondArray job;
  for (int i = 0; i < n; ++i) {
    GradCond c;
    c.m_nType = i % 3;
    c.m_dLongitude = i * 0.37;
    c.m_dLatitude = -45.0 + i % 90;
    // Set for every condition whatever its kind, so all of them carry the same text and path.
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
  // Written without the dialog and before it opens, so only the loading is timed.
  if (!WriteJobFile(path, SampleJob(static_cast<int>(state.range(0))))) {
    state.SkipWithError("write failed");
    return;
  }
  int64_t peak = 0;
  // The loop runs inside the callback: one dialog serves all passes, and opening and closing it
  // stay outside the time.
  bench::WithDialog([&](CMarkDlg& dlg) {
    for (auto _ : state) {
      // What the dialog holds at this point, from a previous pass too, belongs to the base; the
      // peak is only the growth above it.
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
  bench::WithDialog([&](CMarkDlg& dlg) {
    // Placed straight in the dialog's array before the loop, so each pass saves the same
    // conditions and building them is not timed.
    dlg.m_condArray = SampleJob(static_cast<int>(state.range(0)));
    for (auto _ : state) {
      bench::ResetHeapPeak();
      dlg.SaveJobFile(path);
      peak = bench::HeapPeakSinceReset();
    }
  });
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  // Removed only after WithDialog has returned, when the dialog is done with the path.
  std::filesystem::remove(std::filesystem::path(path));
}

BENCHMARK(BM_MarkDlgSaveJobFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkDlgLoadJobFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
