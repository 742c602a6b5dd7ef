// Reading DXF files: the largest files of the corpus (tests/fixtures/dxf) and generated
// drawings of 1 to 10 MB, with the peak heap each read needs (counter heap_peak_MiB) and
// the time's growth with the file's size (BigO of the generated ones).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/vector_read.h"

namespace {
std::string Corpus(const std::string& name) { return bench::Fixture("dxf", name); }

// A drawing of about bytes bytes: lines, bulged polylines, arcs, splines and inserts of a
// small block, in equal shares.
std::string Generated(size_t bytes) {
  std::string s = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                  "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nMARK\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
                  "0\nCIRCLE\n8\n0\n10\n0.5\n20\n0.5\n40\n0.02\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; s.size() < bytes; ++i) {
    const std::string x = std::to_string(i % 1000 * 0.25), y = std::to_string(i / 1000 * 0.25 + 0.05);
    switch (i % 5) {
      case 0: s += "0\nLINE\n8\n0\n10\n" + x + "\n20\n" + y + "\n11\n" + x + "5\n21\n" + y + "1\n"; break;
      case 1:
        s += "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n" + x + "\n20\n" + y + "\n42\n0.4\n10\n" + x + "01\n20\n" + y +
             "\n10\n" + x + "\n20\n" + y + "01\n";
        break;
      case 2: s += "0\nARC\n8\n0\n10\n" + x + "\n20\n" + y + "\n40\n0.05\n50\n10\n51\n200\n"; break;
      case 3:
        s += "0\nSPLINE\n8\n0\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
             "10\n" + x + "\n20\n" + y + "\n10\n" + x + "2\n20\n" + y + "3\n10\n" + x + "4\n20\n" + y +
             "\n10\n" + x + "6\n20\n" + y + "2\n";
        break;
      default: s += "0\nINSERT\n8\n0\n2\nMARK\n10\n" + x + "\n20\n" + y + "\n41\n2\n42\n2\n50\n30\n"; break;
    }
  }
  return s + "0\nENDSEC\n0\nEOF\n";
}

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

void BM_ReadGeneratedDxf(benchmark::State& state) { bench::ReadGenerated(state, host::geo::ReadDxf, Generated); }
BENCHMARK(BM_ReadGeneratedDxf)->Apply(bench::GeneratedSizes);
}  // namespace
