// Any bytes as an HPGL file: refused, or read into polylines of finite points within the
// limits.
#include "tests/platform/host/geometry/vector_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzVectorReader(host::geo::ReadHpgl, data, size);
}
