#pragma once
// The DXF reader with its options, for callers that need more than ReadDxf
// (vector_readers.h) gives: a comparison with another reader that has no text outlines.

#include <string_view>
#include <vector>

#include "host/geometry/import_report.h"
#include "host/geometry/polyline.h"
#include "host/geometry/vector_readers.h"

namespace host::geo::dxf {
struct Options {
  bool bTexts = true;  // TEXT, MTEXT, ATTRIB and ATTDEF drawn as outlines
  // Drawn as CAD programs show it: a HATCH of a pattern as the pattern's lines, lines and
  // curves in their line type's dashes (LTYPE), wide polylines as the outline of their
  // width. Else the geometry alone, as a reader that gives no styles has it: a hatch by its
  // boundary, lines solid, polylines by their centre line.
  bool bStyles = true;
  size_t nMaxPoints = MaxImportPoints();  // more points refuse the file
};

// Read(bytes, options, out, report): as ReadDxf.
bool Read(std::string_view bytes, const Options& options, std::vector<Polyline>& out, ImportReport& report);
}  // namespace host::geo::dxf
