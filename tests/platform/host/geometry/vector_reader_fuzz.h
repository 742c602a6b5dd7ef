#pragma once
// Any bytes to a reader of outside vector files: refused, or read into polylines of at
// least two finite points each, within the import limit. Anything else aborts, which stops
// the fuzzer on the input.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "host/geometry/vector_readers.h"

using VectorReader = bool (*)(std::string_view bytes, std::vector<host::geo::Polyline>& out,
                              host::geo::ImportReport& report);

inline int FuzzVectorReader(VectorReader read, const uint8_t* data, size_t size) {
  std::vector<host::geo::Polyline> out;
  host::geo::ImportReport report;
  if (!read(std::string_view(reinterpret_cast<const char*>(data), size), out, report)) return 0;
  report.Text();
  size_t points = 0;
  for (const host::geo::Polyline& p : out) {
    if (p.pts.size() < 2) std::abort();
    for (const Pt2d& q : p.pts)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) std::abort();
    points += p.pts.size();
  }
  if (points > host::geo::MaxImportPoints()) std::abort();
  return 0;
}
