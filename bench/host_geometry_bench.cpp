// The host's geometry on a 20-character text 4 high and 2 wide: rebuilding its curves in a
// stroke font (Roman Simplex) and in a TrueType font (DejaVu Sans), and hatching the
// TrueType outlines at line distance 0.05 in lines and in rings.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/heap_counter.h"
#include "seam/host.h"

namespace {
constexpr const char16_t* kText = u"SPHERE MARK 12345678";

int StrokeFont() {
  static const int id = gf_GetFontMgr()->AddFont(
      {u"Roman Simplex", FONT_ATTRIB_STROKE,
       std::u16string(TAVREL_SOURCE_DIR_U16) + u"/platform/host/fonts/rowmans.vxt", 0});
  return id;
}

int TrueTypeFont() {
  static const int id =
      gf_GetFontMgr()->AddFont({u"DejaVu Sans", FONT_ATTRIB_TRUETYPE,
                                u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 1});
  return id;
}

void SetUpText(CEntText& text, int font) {
  text.m_nFont = font;
  text.m_strText = kText;
  text.m_dHeight = 4.0;
  text.m_dWidth = 2.0;
  text.m_nAlignType = 1;
}

int CountCurves(const CEntity* e) {
  int n = e->GetKind() == ENT_CURVE ? 1 : 0;
  for (const CEntity* c = e->GetFirstChild(); c; c = c->GetNextSibling()) n += CountCurves(c);
  return n;
}

void Report(benchmark::State& state, const CEntity& e) {
  state.counters["curves"] = CountCurves(&e);
  state.counters["peak_heap_B"] = static_cast<double>(bench::HeapPeakSinceReset());
}

void Rebuild(benchmark::State& state, int font) {
  CEntText text;
  SetUpText(text, font);
  bench::ResetHeapPeak();
  for (auto _ : state) text.RebuildAllCurve(0, 1);
  if (text.GetChildCount() == 0) state.SkipWithError("no curves");
  Report(state, text);
}

void BM_TextRebuildStroke(benchmark::State& state) { Rebuild(state, StrokeFont()); }
void BM_TextRebuildTrueType(benchmark::State& state) { Rebuild(state, TrueTypeFont()); }

// state.range(0): the m_nHatchAttrib of the fill.
void BM_HatchTrueTypeText(benchmark::State& state) {
  CEntText text;
  SetUpText(text, TrueTypeFont());
  text.RebuildAllCurve(0, 1);
  CEntHatchGroup hatch;
  hatch.m_hatch.m_nHatchAttrib = static_cast<int>(state.range(0));
  hatch.m_hatch.m_dHatchLineDist = 0.05;
  while (CEntity* c = text.GetFirstChild()) c->InsertToChildTail(&hatch);
  bench::ResetHeapPeak();
  for (auto _ : state) hatch.ReHatchFill();
  Report(state, hatch);
}

BENCHMARK(BM_TextRebuildStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextRebuildTrueType)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HatchTrueTypeText)
    ->Arg(0x01)
    ->Arg(0x11)
    ->ArgName("attrib")
    ->Unit(benchmark::kMicrosecond);
}  // namespace
