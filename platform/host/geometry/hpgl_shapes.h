#pragma once
// HPGL's curves and outlines, drawn through the plotter in current units: arcs (AA, AR,
// AT, RT), circles (CI), Bezier curves (BZ, BR), rectangles (EA, ER, RA, RR) and wedges
// (EW, WG). Filled shapes (RA, RR, WG) are drawn as fills. Arcs are cut into chords within
// 0.001 mm of the arc, or a 100,000th of the plot's size (P1..P2) where that is more; at
// most 1024 an arc.

#include <string_view>
#include <vector>

namespace host::geo {
class HpglPlotter;

// DrawShape(name, params, plotter) -> 1 when the command drew something, 0 when it only
// moved the pen or had too few parameters, -1 when name is not a shape command.
int DrawShape(std::string_view name, const std::vector<double>& params, HpglPlotter& plotter);
}  // namespace host::geo
