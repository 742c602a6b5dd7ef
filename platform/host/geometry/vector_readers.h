#pragma once
// Readers of the vector formats that CEntVectorFile imports. Each takes the whole file and
// gives its drawing as polylines in drawing units (millimetres), or refuses it; beside the
// polylines it counts in report what it drew and what it left out, by kind, and says why
// when it refuses the file.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/geometry/import_report.h"
#include "host/geometry/polyline.h"

namespace host::geo {
// Limits that keep a hostile file from taking unbounded memory or time.
constexpr uint64_t kMaxVectorFileBytes = 32ull << 20;
constexpr size_t kMaxImportPoints = 1'000'000;

// ReadDxf(bytes, out) -> true when bytes is an ASCII DXF file whose ENTITIES section was
// read whole: LINE, LWPOLYLINE (with bulges), POLYLINE with its VERTEX list, ARC and
// CIRCLE become polylines (arcs in chords within 0.001 of the arc, at most 1024 chords an
// arc); other entities are skipped. Refused: binary DXF, a group code that is not a
// number, a missing or unterminated ENTITIES section, a value that should be a number and
// is not (or is not finite), more than kMaxImportPoints points. out is filled only on
// success.
bool ReadDxf(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report);

// ReadHpgl(bytes, out) -> true when bytes is HPGL text: two-letter commands with numeric
// parameters, separated by ';', ',' or blanks. PU and PD lift and lower the pen and move
// through their points, PA and PR switch to absolute and relative points (and move), IN
// resets; LB text (up to ETX) and other commands are skipped. Plotter units of 0.025 mm.
// Refused: a byte that fits no command, a parameter that is not a number or beyond
// +-2^30, an odd number of coordinates, more than kMaxImportPoints points.
bool ReadHpgl(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report);
}  // namespace host::geo
