#pragma once
// The font a DXF text style draws in: the TrueType font it names when the host has it,
// else a metric-compatible one the host has (Liberation for Arial, Times New Roman and
// Courier New; Carlito and Caladea for Calibri and Cambria), else the stroke font "Roman
// Simplex"; an SHX font is drawn in the stroke font. The report says which font stood in
// for which ("style NOTES: Arial drawn in Roman Simplex").

#include "host/geometry/dxf_draw.h"

namespace host::geo::dxf {
// StyleFont(d) -> the font of d.textStyle, found once a drawing; nFont -1 when the host
// has not even the stroke font.
const Drawing::TextFont& StyleFont(Drawing& d);
}  // namespace host::geo::dxf
