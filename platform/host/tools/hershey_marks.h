#pragma once
// The characters the stroke fonts add to Hershey's printable ASCII: accented Latin letters
// (Latin-1 and Latin Extended-A) built from a base letter and an accent, the letters with
// a stroke or a bar (Ø, Ł, Đ, Ħ, Ŧ, ı), and the signs graduations use (° ′ ″ ± × µ ‰),
// all drawn as Hershey-style strokes.

#include <cstdint>
#include <map>

#include "host/tools/hershey_strokes.h"

namespace hershey {
// AddMarks(glyphs): glyphs holds the printable ASCII glyphs by code; the added characters
// are put beside them, by their Unicode code.
void AddMarks(std::map<uint32_t, Glyph>& glyphs);
}  // namespace hershey
