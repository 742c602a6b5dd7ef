#include "host/geometry/glyph_cache.h"

#include <unordered_map>

namespace host::geo {
namespace {
// Enough for every character of several large fonts; a text asks for 255 at most.
constexpr size_t kMaxGlyphs = 8192;

struct Cache {
  std::mutex lock;
  std::unordered_map<uint64_t, Glyph> glyphs;  // font number << 32 | code; nodes stay put
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}
}  // namespace

std::unique_lock<std::mutex> LockGlyphCache() {
  Cache& cache = TheCache();
  std::unique_lock<std::mutex> hold(cache.lock);
  if (cache.glyphs.size() > kMaxGlyphs) cache.glyphs.clear();
  return hold;
}

const Glyph& CachedGlyph(int font, GlyphSource& source, uint32_t code) {
  const uint64_t key = uint64_t{static_cast<uint32_t>(font)} << 32 | code;
  auto [it, fresh] = TheCache().glyphs.try_emplace(key);
  if (fresh) source.GetGlyph(code, it->second);
  return it->second;
}

void ForgetGlyphs() {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> hold(cache.lock);
  cache.glyphs.clear();
}
}  // namespace host::geo
