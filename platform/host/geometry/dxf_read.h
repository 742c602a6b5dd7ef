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
  // A HATCH of a pattern drawn as the pattern's lines, as CAD programs show it; else as its
  // boundary, as a reader that gives a hatch as a polygon has it.
  bool bPatterns = true;
  // Lines and curves drawn in their line type's dashes (LTYPE), as CAD programs show them;
  // else solid, as a reader of the geometry alone has them.
  bool bLineTypes = true;
};

// Read(bytes, options, out, report): as ReadDxf.
bool Read(std::string_view bytes, const Options& options, std::vector<Polyline>& out, ImportReport& report);
}  // namespace host::geo::dxf
