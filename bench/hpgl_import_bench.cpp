// Reading HPGL files: the largest plot file of the corpus (tests/fixtures/plt) and
// generated plots of 1 to 10 MB, with the peak heap each read needs (counter heap_peak_MiB)
// and the time's growth with the file's size (BigO of the generated ones).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/vector_read.h"

namespace {
std::string Corpus(const std::string& name) { return bench::Fixture("plt", name); }

// A plot of about bytes bytes in user units: small squares, every 20th an arc, every 100th
// a label.
std::string Generated(size_t bytes) {
  std::string s = "IN;IP0,0,40000,40000;SC0,100000,0,100000;SP1;SI0.2,0.3;";
  for (int i = 0; s.size() < bytes; ++i) {
    const int x = 10000 + i % 800 * 100, y = 10000 + i / 800 % 800 * 100;
    s += "PU" + std::to_string(x) + "," + std::to_string(y) + ";PD" + std::to_string(x + 50) + "," +
         std::to_string(y) + "," + std::to_string(x + 50) + "," + std::to_string(y + 50) + ";";
    if (i % 20 == 0) s += "AR-25,0,90;";
    if (i % 100 == 0) s += "LB" + std::to_string(i % 1000) + "\x03";
  }
  return s + "PU;SP0;";
}

void Read(benchmark::State& state, const std::string& bytes) {
  bench::ReadVectorFile(state, host::geo::ReadHpgl, bytes);
}

void BM_ReadCorpusHpgl(benchmark::State& state, const char* name) { Read(state, Corpus(name)); }
BENCHMARK_CAPTURE(BM_ReadCorpusHpgl, bf_iso_pe, "ezdxf_BF_ISO.plt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCorpusHpgl, dsn_antenna, "vk2bea_DSN-antenna.hpgl")->Unit(benchmark::kMillisecond);

void BM_ReadGeneratedHpgl(benchmark::State& state) { bench::ReadGenerated(state, host::geo::ReadHpgl, Generated); }
BENCHMARK(BM_ReadGeneratedHpgl)->Apply(bench::GeneratedSizes);
}  // namespace
