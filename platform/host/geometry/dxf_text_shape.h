#pragma once
// Texts of DXF files built as outlines in the font of their style (dxf_text_font.h), and
// the plain text of their control codes.

#include <string>
#include <string_view>
#include <vector>

#include "host/geometry/dxf_draw.h"

namespace host::geo::dxf {
// The font DXF texts are drawn in when their style's is not to be had.
inline constexpr std::u16string_view kTextFont = u"Roman Simplex";

// ShapeText(d, text, height, align, lineStep, lines) -> false (with a note in the report)
// when the host has not even the stroke font. In the font of d.textStyle. lines get the outlines in text coordinates: the first
// base line on y = 0, lines (LF) stepping down by lineStep, each line starting at x = 0
// (align 0), centred on it (1) or ending there (2).
bool ShapeText(Drawing& d, const std::u16string& text, double height, int align, double lineStep,
               std::vector<Polyline>& lines);
// Draws lines through local (text coordinates to the entity's) and then m: a TrueType
// font's outlines as one fill, a stroke font's strokes as lines.
void DrawShape(Drawing& d, const std::vector<Polyline>& lines, const Affine& local, const Affine& m);
// Width of the ink of lines (0 for none).
double InkWidth(const std::vector<Polyline>& lines);
// Advance(d, line, height): how far the font moves over one line of text (0 when it has
// no font, or the line draws nothing).
double Advance(Drawing& d, const std::u16string& line, double height);

// TextCodes(text): a TEXT's value with its %% codes (%%d degree, %%p plus-minus, %%c
// diameter, %%%, %%nnn) and \U+XXXX escapes made characters; underline and overline
// switches dropped.
std::u16string TextCodes(std::u16string_view text);
}  // namespace host::geo::dxf
