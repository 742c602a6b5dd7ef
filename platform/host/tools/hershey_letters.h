#pragma once
// The Latin letters that are no base letter with an accent: the ligatures Æ æ Œ œ Ĳ ĳ and
// ŉ, Ŀ ŀ with their middle dot, made of the font's own letters, and ß Þ þ ð Ŋ ŋ ĸ ſ from
// the strokes of the letters they grew from (ſ from f, a script ß from ſ and s, þ from b
// and p, Þ from P, ĸ from n and k, ŋ Ŋ from n N and the tail of j, ð from o); the upright
// ß is drawn anew.

#include <cstdint>
#include <map>

#include "host/tools/hershey_strokes.h"

namespace hershey {
// AddLetters(glyphs): glyphs holds the printable ASCII glyphs by code; the letters are put
// beside them, by their Unicode code.
void AddLetters(std::map<uint32_t, Glyph>& glyphs);
}  // namespace hershey
