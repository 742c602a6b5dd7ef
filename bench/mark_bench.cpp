// Marking a mixed job of 1,000 and 10,000 conditions (a wide line, a hatched two-line
// TrueType text, a vector file, in turn) through the open marking dialog on the simulated
// device and the virtual clock: CPU per condition (counter us_per_cond), and the entity
// builder alone over the same job.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/dialog_session.h"
#include "bench/mixed_job.h"
#include "ui/mark_dlg.h"

namespace {

void PerCond(benchmark::State& state) {
  state.counters["us_per_cond"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_MarkMixedJob(benchmark::State& state) {
  bench::WithDialog(
      [&](CMarkDlg& dlg) {
        dlg.m_condArray = bench::MixedJob(static_cast<int>(state.range(0)));
        dlg.RefreshCondList();
        dlg.m_listCond.SetCurSel(0);  // a run needs a selected line
        for (auto _ : state) dlg.OnMark();
      },
      true);
  PerCond(state);
}

void BM_BuildMixedJob(benchmark::State& state) {
  bench::WithDialog(
      [&](CMarkDlg& dlg) {
        const CGradCondArray job = bench::MixedJob(static_cast<int>(state.range(0)));
        for (auto _ : state)
          for (int i = 0; i < job.GetSize(); ++i) dlg.BuildCondEntities(job.ElementAt(i));
      },
      true);
  PerCond(state);
}

BENCHMARK(BM_MarkMixedJob)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BuildMixedJob)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
