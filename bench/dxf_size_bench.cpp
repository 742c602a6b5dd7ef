// Large DXF drawings: generated files of 10, 50 and 100 MB (lines alone, a mix of kinds,
// and one POLYLINE of VERTEXes) read from the disk as the import reads them, with the time
// and the peak heap (file included, counter heap_peak_MiB, and as a multiple of the file,
// heap_per_file), beside GDAL's ogr2ogr converting the same file to CSV (its wall time and
// peak resident memory, rss_peak_MiB, as GNU time measures it: a process started from this
// one would count this one's memory as its own until it runs ogr2ogr). ogr2ogr is skipped
// where it or /usr/bin/time is not installed.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/dxf_generated.h"
#include "bench/heap_counter.h"
#include "host/geometry/vector_readers.h"
#include "host/native_file.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// The file of a kind and size, written once per run.
fs::path File(const std::string& kind, int mb) {
  static std::map<std::string, fs::path> written;
  const std::string key = kind + std::to_string(mb);
  if (auto it = written.find(key); it != written.end()) return it->second;
  const size_t bytes = size_t(mb) << 20;
  const std::string text = kind == "lines" ? bench::LinesDxf(bytes) : kind == "mixed" ? bench::MixedDxf(bytes)
                                                                                     : bench::PolylineDxf(bytes);
  const fs::path dir = fs::temp_directory_path() / "tavrel_dxf_size_bench";
  fs::create_directories(dir);
  const fs::path path = dir / (key + ".dxf");
  std::ofstream(path, std::ios::binary) << text;
  return written[key] = path;
}

void BM_Tavrel(benchmark::State& state, const char* kind) {
  const fs::path path = File(kind, static_cast<int>(state.range(0)));
  const std::u16string u16 = path.u16string();
  int64_t peak = 0;
  double fileBytes = 0;
  for (auto _ : state) {
    bench::ResetHeapPeak();
    std::string bytes;
    std::vector<host::geo::Polyline> out;
    host::geo::ImportReport report;
    if (!host::ReadWholeFile(u16, host::geo::MaxVectorFileBytes(), bytes) || !host::geo::ReadDxf(bytes, out, report))
      state.SkipWithError(("not read: " + report.Text()).c_str());
    peak = bench::HeapPeakSinceReset();
    fileBytes = static_cast<double>(bytes.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["heap_per_file"] = static_cast<double>(peak) / fileBytes;
  state.SetBytesProcessed(static_cast<int64_t>(fileBytes) * state.iterations());
}

void BM_Ogr2ogr(benchmark::State& state, const char* kind) {
  if (std::system("ogr2ogr --version >/dev/null 2>&1 && test -x /usr/bin/time") != 0)
    return state.SkipWithError("ogr2ogr or /usr/bin/time is not installed");
  const fs::path path = File(kind, static_cast<int>(state.range(0)));
  const fs::path dir = path.parent_path();
  const std::string csv = (dir / "out.csv").string(), in = path.string(), kb = (dir / "rss.txt").string();
  double rss = 0;
  for (auto _ : state) {
    fs::remove(csv);
    const char* argv[] = {"/usr/bin/time", "-f", "%M", "-o", kb.c_str(), "ogr2ogr", "-f", "CSV", "-lco",
                          "GEOMETRY=AS_WKT", csv.c_str(), in.c_str(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      return state.SkipWithError("ogr2ogr did not start");
    int status = 0;
    waitpid(pid, &status, 0);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("ogr2ogr failed");
    std::ifstream(kb) >> rss;
    rss /= 1024;  // kilobytes
  }
  state.counters["rss_peak_MiB"] = rss;
  state.SetBytesProcessed(static_cast<int64_t>(fs::file_size(path)) * state.iterations());
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond); }
void OgrSizes(benchmark::internal::Benchmark* b) { Sizes(b); b->UseManualTime()->Iterations(1); }

BENCHMARK_CAPTURE(BM_Tavrel, lines, "lines")->Apply(Sizes)->Iterations(3);
BENCHMARK_CAPTURE(BM_Ogr2ogr, lines, "lines")->Apply(OgrSizes);
BENCHMARK_CAPTURE(BM_Tavrel, mixed, "mixed")->Apply(Sizes)->Iterations(3);
BENCHMARK_CAPTURE(BM_Ogr2ogr, mixed, "mixed")->Apply(OgrSizes);
// 24 MB: a POLYLINE of a million VERTEXes.
BENCHMARK_CAPTURE(BM_Tavrel, polyline, "polyline")->Arg(24)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Ogr2ogr, polyline, "polyline")->Arg(24)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}  // namespace
