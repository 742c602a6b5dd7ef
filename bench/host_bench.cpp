// The simulated host's INI service on a job-sized file (10,000 sections of 33 keys), and
// font look-ups by name over 500 registered fonts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/heap_counter.h"
#include "seam/host.h"

namespace {
constexpr int kSections = 10000;
constexpr int kKeys = 33;

std::u16string Num(int n) {
  const std::string s = std::to_string(n);
  // Decimal digits and the minus sign are ASCII, so widening char by char gives valid UTF-16.
  return std::u16string(s.begin(), s.end());
}

std::u16string BenchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).u16string();
}

// An image shaped like a job file: numbers, reals and a text in every section.
void FillJobImage(CQIniFile& ini) {
  // The 33 keys split by k % 3 into 11 integers, 11 reals and 11 texts a section. Section 2, key 4
  // is a real: 2 * 0.37 + 4 / 7.0, about 1.31. The texts carry two characters outside ASCII, so
  // they are not plain single-byte data.
  for (int s = 0; s < kSections; ++s) {
    const std::u16string section = u"COND" + Num(s);
    for (int k = 0; k < kKeys; ++k) {
      const std::u16string key = u"KEY" + Num(k);
      if (k % 3 == 0)
        ini.SetValueI(section, key, s * k);
      else if (k % 3 == 1)
        ini.SetValueF(section, key, s * 0.37 + k / 7.0);
      else
        ini.SetValue(section, key, u"Mark text " + Num(s) + u" \u00E9\u4E2D");
    }
  }
}

void CountItems(benchmark::State& state, double perIteration) {
  // kIsRate divides the total by the elapsed time, so the total has to be items per iteration
  // times iterations; for the INI runs that is 330,000 an iteration.
  state.counters["items/s"] = benchmark::Counter(
      perIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_IniWrite(benchmark::State& state) {
  CQIniFile ini(BenchPath("zorat_bench_write.ini"));
  // Filled once ahead of the loop, so the timing covers WriteFile alone.
  FillJobImage(ini);
  for (auto _ : state)
    if (!ini.WriteFile()) state.SkipWithError("write failed");
  CountItems(state, kSections * kKeys);
}
BENCHMARK(BM_IniWrite)->Unit(benchmark::kMillisecond);

void BM_IniRead(benchmark::State& state) {
  const std::u16string path = BenchPath("zorat_bench_read.ini");
  {
    // The writing object is gone before the loop starts, and the reads share only the file with
    // it.
    CQIniFile ini(path);
    FillJobImage(ini);
    if (!ini.WriteFile()) state.SkipWithError("write failed");
  }
  int64_t peak = 0;
  for (auto _ : state) {
    // A new object each time, so no read starts with the values of the one before. It is built
    // before the reset, which keeps its construction out of the peak, and the counter reports the
    // last iteration's peak.
    CQIniFile ini(path);
    bench::ResetHeapPeak();
    if (!ini.ReadFile()) state.SkipWithError("read failed");
    peak = bench::HeapPeakSinceReset();
  }
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  CountItems(state, kSections * kKeys);
}
BENCHMARK(BM_IniRead)->Unit(benchmark::kMillisecond);

// Every key of every section read back, as loading a job does.
void BM_IniLookupAll(benchmark::State& state) {
  CQIniFile ini;
  FillJobImage(ini);
  std::vector<std::u16string> sections, keys;
  // Lower case on purpose of the look-up: the image was filled with COND and KEY, so each name is
  // asked for in another case than it was stored.
  for (int s = 0; s < kSections; ++s) sections.push_back(u"cond" + Num(s));
  for (int k = 0; k < kKeys; ++k) keys.push_back(u"key" + Num(k));
  for (auto _ : state)
    for (const auto& s : sections)
      for (const auto& k : keys) benchmark::DoNotOptimize(ini.GetValueF(s, k));
  CountItems(state, kSections * kKeys);
}
BENCHMARK(BM_IniLookupAll)->Unit(benchmark::kMillisecond);

void BM_FontIdByName(benchmark::State& state) {
  CFontMgr fonts;
  std::vector<std::u16string> names;
  for (int i = 0; i < 500; ++i) {
    names.push_back(u"Font Family " + Num(i));
    fonts.AddFont(FontRecord{names.back(), FONT_ATTRIB_TRUETYPE, u"", 1});
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fonts.GetFontID(names[i]));
    // 7 and 500 share no factor, so the index visits all 500 names before one repeats: 0, 7, ...
    // 497, then 504 % 500 = 4.
    i = (i + 7) % names.size();
  }
}
BENCHMARK(BM_FontIdByName);

}  // namespace
