// The font preview's paint: a stroke font read straight from its Vxt file on every paint,
// into a 198 x 38 raster, as the pointer moving over the font list repaints it.
#include <benchmark/benchmark.h>

#include "bench/heap_counter.h"
#include "seam/host_font.h"
#include "toolkit/headless/raster.h"
#include "ui/text_preview_wnd.h"

namespace {
void BM_PreviewStrokeFont(benchmark::State& state) {
  CFontMgr* fonts = gf_GetFontMgr();
  fonts->Clear();
  const int id = fonts->AddFont(
      FontRecord{u"Roman Simplex", FONT_ATTRIB_STROKE, TAVREL_SOURCE_DIR_U16 u"/platform/host/fonts/rowmans.vxt", 0});
  CTextPreviewWnd wnd;
  if (!wnd.Create()) state.SkipWithError("no preview window");
  wnd.MoveWindow(0, 0, 198, 38, false);
  Raster raster;
  raster.Reset(198, 38, 0xFFFFFF);
  int64_t peak = 0;
  for (auto _ : state) {
    tk::headless::CRasterDC dc(raster);
    bench::ResetHeapPeak();
    wnd.DrawSample(id, u"A1B2C3gjy", &dc);
    peak = bench::HeapPeakSinceReset();
  }
  if (raster.At(0, 0) != 0) state.SkipWithError("nothing drawn");
  state.counters["heap_peak_KiB"] = double(peak) / 1024;
  wnd.DestroyWindow();
}
BENCHMARK(BM_PreviewStrokeFont)->Unit(benchmark::kMicrosecond);
}  // namespace
