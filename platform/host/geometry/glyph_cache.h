#pragma once
// Glyph outlines kept once read, per font and character, for every text laid out after:
// a job marks the same few characters thousands of times. An outline is kept in the font's
// design units, flattened at a tolerance of the font's own, so one copy serves every size.
// Registering the fonts again (CFontMgr::Clear, Reload) forgets them all.

#include <cstdint>
#include <mutex>

#include "host/geometry/glyph_source.h"

namespace host::geo {
// Held while the glyphs of CachedGlyph are in use.
std::unique_lock<std::mutex> LockGlyphCache();
// CachedGlyph(font, source, code) -> the glyph of code in font number font, read from
// source the first time. It stays valid while the lock is held. Past a few thousand glyphs
// the cache starts again, at the next lock.
const Glyph& CachedGlyph(int font, GlyphSource& source, uint32_t code);
void ForgetGlyphs();
}  // namespace host::geo
