#pragma once
// Glyphs in Hershey's units and the few operations the added characters are built with.

#include <cstdint>
#include <vector>

namespace hershey {
// A point in Hershey's units: x from the glyph's middle, y growing downwards, the base line
// at 9, capitals from -12, small letters from -5.
struct Point {
  float x = 0, y = 0;
};
using Stroke = std::vector<Point>;
using Glyph = std::vector<Stroke>;

// The ink's extent.
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  float Mid() const { return (x0 + x1) / 2; }
};
Box BoxOf(const Glyph& g);

Stroke Moved(Stroke s, float dx, float dy);
Glyph Moved(Glyph g, float dx, float dy);
Glyph With(Glyph g, const Glyph& more);
// A dot as Hershey draws one: a small closed loop about (x, y).
Stroke Dot(float x, float y);
Stroke Circle(float x, float y, float r, int sides);
}  // namespace hershey
