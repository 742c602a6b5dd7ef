// Any bytes as a DXF file: refused, or read into polylines of finite points within the
// limits.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "host/geometry/vector_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<host::geo::Polyline> out;
  if (!host::geo::ReadDxf(std::string_view(reinterpret_cast<const char*>(data), size), out))
    return 0;
  size_t points = 0;
  for (const host::geo::Polyline& p : out) {
    if (p.pts.size() < 2) std::abort();
    for (const Pt2d& q : p.pts)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) std::abort();
    points += p.pts.size();
  }
  if (points > host::geo::kMaxImportPoints) std::abort();
  return 0;
}
