// Marking a mixed job of 1,000 and 10,000 conditions (a wide line, a hatched two-line
// TrueType text, a vector file, in turn) through the open marking dialog on the simulated
// device and the virtual clock: CPU per condition (counter us_per_cond), and the entity
// builder alone over the same job.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "host/sim_host.h"
#include "plugin/device.h"
#include "plugin/host.h"
#include "toolkit/clock.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

namespace {

// Runs one function on the open dialog, answering every question yes, then lets it close.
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
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo&) override { return IDYES; }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override { return std::nullopt; }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }

private:
  std::function<void(CMarkDlg&)> m_fn;
};

const std::filesystem::path kSource(TAVREL_SOURCE_DIR_U16);

// Opens the marking dialog in a fresh work folder holding the host's fonts and runs fn on it.
void WithDialog(const std::function<void(CMarkDlg&)>& fn) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tavrel_bench_mark";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "plug");
  std::filesystem::copy(kSource / "platform/host/fonts", dir / "fonts", std::filesystem::copy_options::recursive);
  host::SetWorkPath(dir.u16string() + u"/");
  gf_SetPlugPath((dir / "plug").u16string() + u"/");
  gf_GetFontMgr()->Reload();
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
  WithDialog([&](CMarkDlg& dlg) {
    dlg.m_condArray = MixedJob(static_cast<int>(state.range(0)));
    dlg.RefreshCondList();
    dlg.m_listCond.SetCurSel(0);  // a run needs a selected line
    for (auto _ : state) dlg.OnMark();
  });
  PerCond(state);
}

void BM_BuildMixedJob(benchmark::State& state) {
  WithDialog([&](CMarkDlg& dlg) {
    const CGradCondArray job = MixedJob(static_cast<int>(state.range(0)));
    for (auto _ : state)
      for (int i = 0; i < job.GetSize(); ++i) dlg.BuildCondEntities(job.ElementAt(i));
  });
  PerCond(state);
}

BENCHMARK(BM_MarkMixedJob)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BuildMixedJob)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
