#pragma once
// A picture of a window: an RGB raster of COLORREF pixels, and a record of every text drawn
// into it; and its image files. The headless backend draws into it, the win32 backend copies
// the screen into it.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/dc.h"
#include "toolkit/types.h"

struct TextRecord {
  std::u16string text;
  FontDesc font;   // the selected font; the default face when none was selected
  CRect rect;      // the rectangle given to DrawText, in raster coordinates
  unsigned format = 0;
  COLORREF color = 0;
};

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row by row, top row first
  std::vector<TextRecord> texts;

  // The largest side of a raster: a window larger than any screen is drawn in part.
  static constexpr int kMaxSide = 4096;
  // Resizes to w x h (negative sizes count as 0, larger ones as kMaxSide), every pixel
  // fill, no texts.
  void Reset(int w, int h, COLORREF fill);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  COLORREF At(int x, int y) const { return Contains(x, y) ? pixels[size_t(y) * width + x] : CLR_INVALID; }
  void Put(int x, int y, COLORREF c) {
    if (Contains(x, y)) pixels[size_t(y) * width + x] = c & 0xFFFFFF;
  }
};

namespace tk {
// Writes the raster as a binary PPM (P6) or a PNG file; false when the file cannot be
// written (nothing is left behind).
bool WritePpm(const Raster& raster, const std::string& path);
bool WritePng(const Raster& raster, const std::string& path);
// WritePpm when path ends in ".ppm", else WritePng.
bool WriteImage(const Raster& raster, const std::string& path);
}  // namespace tk
