#pragma once
// A vector-file reader as a benchmark: one read of the bytes per iteration, with the peak
// heap it needs (counter heap_peak_MiB), the file's size and the bytes read per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "bench/heap_counter.h"
#include "host/geometry/import_report.h"
#include "host/geometry/vector_readers.h"

namespace bench {
using VectorReader = bool (*)(std::string_view, std::vector<host::geo::Polyline>&, host::geo::ImportReport&);

// Fixture(folder, name) -> the bytes of tests/fixtures/folder/name.
inline std::string Fixture(const char* folder, const std::string& name) {
  std::ifstream f(std::filesystem::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / folder / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void ReadVectorFile(benchmark::State& state, VectorReader read, const std::string& bytes) {
  int64_t peak = 0;
  for (auto _ : state) {
    std::vector<host::geo::Polyline> out;
    host::geo::ImportReport report;
    ResetHeapPeak();
    if (!read(bytes, out, report)) state.SkipWithError(report.Text().c_str());
    peak = HeapPeakSinceReset();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["file_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
}

// ReadGenerated(state, read, generate): reads a file that generate makes of about
// state.range(0) bytes, the file's size being the N of the time's growth.
inline void ReadGenerated(benchmark::State& state, VectorReader read, std::string (*generate)(size_t)) {
  const std::string bytes = generate(static_cast<size_t>(state.range(0)));
  ReadVectorFile(state, read, bytes);
  state.SetComplexityN(static_cast<int64_t>(bytes.size()));
}

// The sizes of the generated files, 1 to 10 MB, and the linear growth they are held to.
inline void GeneratedSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1 << 20)->Arg(2 << 20)->Arg(5 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
}  // namespace bench
