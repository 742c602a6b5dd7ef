// Marking a mixed job of 1,000 and 10,000 conditions (a wide line, a hatched two-line
// TrueType text, a vector file, in turn) through the open marking dialog on the simulated
// device and the virtual clock: CPU per condition (counter us_per_cond), and the entity
// builder alone over the same job.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/dialog_session.h"
#include "ui/mark_dlg.h"

namespace {

const std::filesystem::path kSource(TAVREL_SOURCE_DIR_U16);

// Line, hatched two-line text (twelve labels in turn, as a dial's), vector file.
CGradCondArray MixedJob(int n) {
  const std::u16string compass = (kSource / "examples/compass.dxf").u16string();
  CGradCondArray job;
  for (int i = 0; i < n; ++i) {
    GradCond c;
    c.m_nType = i % 3;
    c.m_nPen = 1;
    c.m_dLongitude = (i * 7.3) - 360.0 * static_cast<int>(i * 7.3 / 360.0);
    c.m_dLatitude = i % 60 - 30;
    if (c.m_nType == kCondLine) c.m_dLineWidth = 0.5;
    if (c.m_nType == kCondText) {
      SetCondText(c.m_strText, std::u16string(u"") + std::u16string(1, char16_t(u'0' + i % 12 / 10)) +
                                   char16_t(u'0' + i % 12 % 10) + u"0\ndeg");
      SetCondText(c.m_strFontName, u"DejaVu Sans");
      c.m_dTextWidth = 2.5;
      c.m_bContour = 1;
      c.m_hatch.m_bHatchEnable = 1;
      c.m_hatch.m_nHatchPen = 2;
      c.m_hatch.m_nHatchAttrib = 9;
      c.m_hatch.m_dHatchLineDist = 0.2;
      c.m_hatch.m_dHatchAngle = 45;
    }
    if (c.m_nType == kCondVectorFile) SetCondText(c.m_strVectorFile, compass);
    job.Add(c);
  }
  return job;
}

void PerCond(benchmark::State& state) {
  state.counters["us_per_cond"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_MarkMixedJob(benchmark::State& state) {
  bench::WithDialog(
      [&](CMarkDlg& dlg) {
        dlg.m_condArray = MixedJob(static_cast<int>(state.range(0)));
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
        const CGradCondArray job = MixedJob(static_cast<int>(state.range(0)));
        for (auto _ : state)
          for (int i = 0; i < job.GetSize(); ++i) dlg.BuildCondEntities(job.ElementAt(i));
      },
      true);
  PerCond(state);
}

BENCHMARK(BM_MarkMixedJob)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BuildMixedJob)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
