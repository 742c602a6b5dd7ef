// Any bytes as a DXF file: refused, or read into polylines of finite points within the
// limits.
//
// The reader's point limit scales with the machine's memory (an eighth of it, a point per
// 64 bytes), and a few hundred bytes of nested inserts can reach it; the fuzzer reads with
// the smallest limit a machine gets, so that a drawing at the limit stays inside the
// fuzzer's own memory limit on any machine.
#include "host/geometry/dxf_read.h"
#include "tests/platform/host/geometry/vector_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzVectorReader(
      [](std::string_view bytes, std::vector<host::geo::Polyline>& out, host::geo::ImportReport& report) {
        host::geo::dxf::Options options;
        options.nMaxPoints = host::geo::kMinImportPoints;
        return host::geo::dxf::Read(bytes, options, out, report);
      },
      data, size);
}
