// Writing and reading job files of 1,000 to 100,000 conditions, with the peak heap each
// needs (counter heap_peak_MiB, one operation's worth).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/heap_counter.h"
#include "model/job_file.h"

namespace {

// A job of n conditions of every kind, with two-line texts and a hatch; with manyLines the
// texts are 128 one-letter lines, as many as a condition's text holds.
CGradCondArray SampleJob(int n, bool manyLines = false) {
  CGradCondArray job;
  for (int i = 0; i < n; ++i) {
    GradCond c;
    // The kind repeats every 3 conditions and the hatch switch below every 2, so any 6 in a row
    // hold each kind both with and without a hatch.
    c.m_nType = i % 3;
    c.m_nPen = i % 256;
    c.m_dLongitude = i * 0.37;
    // Runs from -45 to 44 in whole degrees, then starts again at i = 90.
    c.m_dLatitude = -45.0 + i % 90;
    c.m_ptBase = Pt2d(i * 0.001, -1.25);
    c.m_dLineWidth = 0.05;
    std::u16string text = u"Mark " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                          u"\nline two of condition";
    if (manyLines) {
      // n lines take 2n - 1 characters, a letter each and a line break between them, so 128 lines
      // are 255. The size is tested before two more are added, so the text never passes
      // kCondTextMax.
      text = u"x";
      while (text.size() + 2 <= static_cast<size_t>(kCondTextMax)) text += u"\nx";
    }
    SetCondText(c.m_strText, text);
    SetCondText(c.m_strVectorFile, u"C:\\Marks\\logo.zrd");
    c.m_hatch.m_bHatchEnable = i % 2;
    c.m_hatch.m_dHatchLineDist = 0.05;
    job.Add(c);
  }
  return job;
}

std::u16string BenchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).u16string();
}

void BM_SaveJobFile(benchmark::State& state) {
  // Built ahead of the loop, so neither the time nor the peak includes making the job.
  CGradCondArray job = SampleJob(static_cast<int>(state.range(0)));
  std::u16string path = BenchPath("tavrel_bench_save.tavrel");
  int64_t peak = 0;
  for (auto _ : state) {
    bench::ResetHeapPeak();
    if (!WriteJobFile(path, job)) state.SkipWithError("write failed");
    // Overwritten on each pass: the counter shows the last write's need, measured from the heap in
    // use just before it, with the job itself already in that base.
    peak = bench::HeapPeakSinceReset();
  }
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  // Conditions per pass times passes, divided by the time: 10,000 conditions written 5 times in 2
  // s give 25,000.
  state.counters["conds/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  std::filesystem::remove(std::filesystem::path(path));
}

// Each text line is a key of its own: a condition's section gets 128 keys in a row.
void BM_SaveJobFileOfManyLineTexts(benchmark::State& state) {
  // The same job as above but for its long texts, so the two rates can be compared at 1,000 and
  // 10,000 conditions.
  CGradCondArray job = SampleJob(static_cast<int>(state.range(0)), true);
  std::u16string path = BenchPath("tavrel_bench_save_lines.tavrel");
  for (auto _ : state)
    if (!WriteJobFile(path, job)) state.SkipWithError("write failed");
  state.counters["conds/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  std::filesystem::remove(std::filesystem::path(path));
}

void BM_LoadJobFile(benchmark::State& state) {
  std::u16string path = BenchPath("tavrel_bench_load.tavrel");
  // The sample job is a temporary, freed before the loop starts. On failure the function returns
  // early, since file_size below throws when there is no file.
  if (!WriteJobFile(path, SampleJob(static_cast<int>(state.range(0))))) {
    state.SkipWithError("write failed");
    return;
  }
  int64_t peak = 0;
  for (auto _ : state) {
    // An empty job for every pass, so conditions cannot pile up from one read to the next; freeing
    // it at the end of the pass is part of the time.
    CGradCondArray job;
    bench::ResetHeapPeak();
    if (!ReadJobFile(path, job)) state.SkipWithError("read failed");
    peak = bench::HeapPeakSinceReset();
    benchmark::DoNotOptimize(job.GetSize());
  }
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["conds/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  // Must come before the removal below, as it asks the file system for the size.
  state.counters["file_MiB"] =
      static_cast<double>(std::filesystem::file_size(std::filesystem::path(path))) / (1 << 20);
  std::filesystem::remove(std::filesystem::path(path));
}

BENCHMARK(BM_SaveJobFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// 10,000 conditions of 128 lines already make 1,280,000 text lines.
BENCHMARK(BM_SaveJobFileOfManyLineTexts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJobFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
