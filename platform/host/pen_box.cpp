#include <algorithm>
#include <string>

#include "seam/host_doc.h"

namespace {
// The colour of pen n: the host's 16 classic pen colours, then hues around the colour
// circle at four brightness levels, so that no two pens share a colour.
uint32_t PenColour(int n) {
  static const uint32_t kClassic[16] = {
      0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080,
      0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x4080FF};
  if (n < 16) return kClassic[n];
  const int i = n - 16;              // 0..239
  const int hue = (i % 60) * 6;      // 0..354 degrees
  // Brightest channel 245, 205, 165 or 125: never that of a classic colour.
  const int level = 245 - (i / 60) * 40;
  auto channel = [&](int offset) {
    int h = (hue + offset) % 360;
    double v;
    if (h < 60) v = h / 60.0;
    else if (h < 180) v = 1.0;
    else if (h < 240) v = (240 - h) / 60.0;
    else v = 0.0;
    return static_cast<uint32_t>(v * level + 0.5);
  };
  const uint32_t r = channel(120), g = channel(0), b = channel(240);
  return r | (g << 8) | (b << 16);
}
}  // namespace

CPenBox::CPenBox() {
  for (int n = 0; n < PEN_COUNT; ++n) {
    m_pens[n].m_color = PenColour(n);
    const std::string name = "Pen " + std::to_string(n);
    std::copy(name.begin(), name.end(), m_pens[n].m_szName);
  }
}

CMarkPen* CPenBox::GetPen(int n) { return n >= 0 && n < PEN_COUNT ? &m_pens[n] : nullptr; }
const CMarkPen* CPenBox::GetPen(int n) const {
  return n >= 0 && n < PEN_COUNT ? &m_pens[n] : nullptr;
}
