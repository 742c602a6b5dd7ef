/*
 * Measures, shifts, joins and draws glyphs as plain values: arguments are copied and results
 * returned, so a caller's glyph is never changed in place.
 */
#include "host/tools/hershey_strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hershey {
Box BoxOf(const Glyph& g) {
  // Without points the box stays inverted, x0 = 1e9 and x1 = -1e9, and its Mid is 0.
  Box b;
  for (const Stroke& s : g)
    for (const Point& p : s) {
      b.x0 = std::min(b.x0, p.x);
      b.x1 = std::max(b.x1, p.x);
      b.y0 = std::min(b.y0, p.y);
      b.y1 = std::max(b.y1, p.y);
    }
  return b;
}

Stroke Moved(Stroke s, float dx, float dy) {
  for (Point& p : s) {
    p.x += dx;
    p.y += dy;
  }
  return s;
}

Glyph Moved(Glyph g, float dx, float dy) {
  for (Stroke& s : g) s = Moved(std::move(s), dx, dy);
  return g;
}

Glyph With(Glyph g, const Glyph& more) {
  g.insert(g.end(), more.begin(), more.end());
  return g;
}

Stroke Dot(float x, float y) { return {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}}; }

Stroke Circle(float x, float y, float r, int sides) {
  Stroke s;
  // The end is inclusive to close the ring: 8 sides give 9 points.
  for (int i = 0; i <= sides; ++i) {
    const double a = 2 * std::numbers::pi * i / sides;
    s.push_back({x + r * static_cast<float>(std::cos(a)), y + r * static_cast<float>(std::sin(a))});
  }
  return s;
}
}  // namespace hershey
