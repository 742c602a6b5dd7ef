#pragma once
// Laying a text out in character curves.

#include <vector>

#include "host/geometry/polyline.h"

class CEntText;

namespace host::geo {
class ImportReport;

// LayoutText(text) -> the character curves of the text, placed in drawing units.
//
// The font's design height becomes m_dHeight and the advance of a single-byte character
// m_dWidth (for a TrueType font half the em is taken as that advance, so a width of half
// the height keeps the glyphs' own proportions; a width that is not positive keeps them
// for either kind). Each character advances by its own advance, scaled, plus
// m_dCharSpace. Lines (LF; a CR before it is ignored) step down by m_dHeight +
// m_dLineSpace. Each line is placed by m_nAlignType on the base line through the base
// point: 0 starts there, 1 is centred on it, any other value ends there. The first line's
// base line passes through m_ptBase, and the turns kept in m_matPlace apply about it.
//
// Closed contours come back closed (last point = first), open strokes open, and each dot
// of a dot font as a two-point curve of zero length. Empty when the font cannot be read
// or the height is not a positive finite number.
//
// Characters the font has no glyph for take their advance and draw nothing; with a report
// they are noted in it ("Roman Simplex has no glyph for °, Ł").
std::vector<Polyline> LayoutText(const CEntText& text, ImportReport* report = nullptr);
}  // namespace host::geo
