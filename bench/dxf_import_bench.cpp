// Reading DXF files: the largest files of the corpus (tests/fixtures/dxf) and generated
// drawings of 1 to 10 MB, with the peak heap each read needs (counter heap_peak_MiB) and
// the time's growth with the file's size (BigO of the generated ones).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/dxf_generated.h"
#include "bench/vector_read.h"

namespace {
std::string Corpus(const std::string& name) { return bench::Fixture("dxf", name); }

void Read(benchmark::State& state, const std::string& bytes) {
  bench::ReadVectorFile(state, host::geo::ReadDxf, bytes);
}

void BM_ReadCorpusDxf(benchmark::State& state, const char* name) { Read(state, Corpus(name)); }
BENCHMARK_CAPTURE(BM_ReadCorpusDxf, closed_loop_with_arcs, "ezdxf_6_closed_loop_with_arcs.dxf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCorpusDxf, usa, "ezdxf_usa.dxf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCorpusDxf, gear, "bremner_Gear_Sample-iss4.DXF")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCorpusDxf, text_negative_extrusion, "ezdxf_text_negative_extrusion.dxf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCorpusDxf, spline, "ezdxf_Spline_R2000.dxf")->Unit(benchmark::kMillisecond);

void BM_ReadGeneratedDxf(benchmark::State& state) { bench::ReadGenerated(state, host::geo::ReadDxf, bench::MixedDxf); }
BENCHMARK(BM_ReadGeneratedDxf)->Apply(bench::GeneratedSizes);
}  // namespace
