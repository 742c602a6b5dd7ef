#pragma once
// The DXF reader with its options, for callers that need more than ReadDxf
// (vector_readers.h) gives: a comparison with another reader that has no text outlines.

#include <string_view>
#include <vector>

#include "host/geometry/import_report.h"
#include "host/geometry/polyline.h"

namespace host::geo::dxf {
struct Options {
  bool bTexts = true;  // TEXT, MTEXT, ATTRIB and ATTDEF drawn as outlines
};

// Read(bytes, options, out, report): as ReadDxf.
bool Read(std::string_view bytes, const Options& options, std::vector<Polyline>& out, ImportReport& report);
}  // namespace host::geo::dxf
