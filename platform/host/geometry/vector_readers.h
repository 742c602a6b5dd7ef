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
// Limits that keep a hostile file from taking unbounded memory, scaled to the machine's
// memory (host/machine_memory.h): a file may take an eighth of it, up to the 4 GB the
// readers' offsets address; its drawing a point for each 64 bytes of that. Never less than
// kMinVectorFileBytes and kMinImportPoints, for a machine that does not say.
constexpr uint64_t kMinVectorFileBytes = 32ull << 20;
constexpr size_t kMinImportPoints = 1'000'000;
uint64_t MaxVectorFileBytes();
size_t MaxImportPoints();

// ReadDxf(bytes, out, report) -> true when bytes is a DXF file, ASCII or binary, of any
// release, whose ENTITIES section was read whole. Its model space is drawn as seen from
// above, in millimetres by $INSUNITS (the report names the unit): lines, polylines (with
// bulges, 3-D, meshes; wide ones as fills of their band), arcs, circles, ellipses, splines,
// in the dashes of their line types; hatches (solid ones as fills, patterns by their
// lines), solids and traces as fills, the outlines of faces, points as dots, blocks where
// INSERT, DIMENSION and their rows and columns put them (a linear DIMENSION without its
// block from its points; another kind named by its kind), LEADER, MULTILEADER (with its
// text or its block), and texts in their style's font (dxf_text_font.h; the stroke font
// "Roman Simplex" where the host lacks it). Arcs come in chords within 0.001 mm, or a 100,000th of the drawing's size
// where that is more. Entities in paper space, on frozen or off layers and of kinds not
// drawn are counted in the report as skipped. Refused, with the reason in the report: a
// pair that is not a group code and value, a missing or unterminated section, a value that
// should be a number and is not, blocks nested too deep or inserting themselves, inserts
// that multiply past the work limit, more than MaxImportPoints() points. out is filled
// only on success.
bool ReadDxf(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report);

// ReadHpgl(bytes, out, report) -> true when bytes is HPGL or HP-GL/2 text, perhaps
// wrapped in PJL or PCL: two-letter commands with their parameters. Drawn: pen moves (PU,
// PD, PA, PR, PE) in the dashes of LT and UL, arcs, circles, Bezier curves, rectangles
// and wedges (filled ones as fills), polygons (PM with FP as a fill, EP as outlines, each
// buffer drawn once), ticks (XT, YT) and labels (LB, PB, SM) in the stroke font "Roman
// Simplex"; in plotter units of 0.025 mm, or user units after SC mapped onto P1 and P2
// (IP, IR), clipped to IW (in the units it was given in), turned by RO. The report counts each drawing command
// read, each command of unknown effect and PCL content skipped, the characters the font
// lacks, and the stray bytes passed over between commands (as a plotter passes them).
// Refused: a file of more stray bytes than others, a parameter beyond +-2^30, an odd
// number of coordinates, more than MaxImportPoints() points.
bool ReadHpgl(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report);
}  // namespace host::geo
