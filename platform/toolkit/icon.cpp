/*
 * Turns the character maps of icons into colours and checks them. IconPixel draws leniently: an
 * unknown character or a short row counts as transparent. IsValidIcon is strict and uses
 * CharColor's separate known flag to tell a transparent pixel from a wrong character.
 */
#include "toolkit/icon.h"

#include <cstring>

#include "toolkit/resources.h"

namespace tk {
namespace {
// The colour of an icon character; false for transparent or unknown characters.
bool CharColor(char c, COLORREF* color, bool* known) {
  *known = true;
  switch (c) {
    // No colour is set, but known stays true: transparency is valid.
    case '.': case ' ': return false;
    case '#': *color = RGB(0, 0, 0); return true;
    case 'w': *color = RGB(255, 255, 255); return true;
    case 'd': *color = RGB(128, 128, 128); return true;
    case 'l': *color = RGB(192, 192, 192); return true;
    case 'r': *color = RGB(255, 0, 0); return true;
    case 'g': *color = RGB(0, 160, 0); return true;
    case 'b': *color = RGB(0, 0, 255); return true;
    case 'y': *color = RGB(255, 255, 0); return true;
    case 'c': *color = RGB(0, 255, 255); return true;
    case 'm': *color = RGB(255, 0, 255); return true;
    case 'o': *color = RGB(255, 128, 0); return true;
    default: *known = false; return false;
  }
}
}  // namespace

bool IconPixel(const IconResource& icon, int x, int y, COLORREF* color) {
  if (x < 0 || y < 0 || x >= kIconSize || y >= kIconSize) return false;
  const char* row = icon.rows[y];
  // The length is checked before row[x] is read; in a row of 10 characters, x = 10 is already
  // outside.
  if (!row || std::strlen(row) <= size_t(x)) return false;
  bool known = false;
  COLORREF c = 0;
  if (!CharColor(row[x], &c, &known)) return false;
  // A caller may pass null to ask only whether the pixel is opaque.
  if (color) *color = c;
  return true;
}

bool IsValidIcon(const IconResource& icon) {
  for (const char* row : icon.rows) {
    if (!row || std::strlen(row) != size_t(kIconSize)) return false;
    for (int x = 0; x < kIconSize; ++x) {
      bool known = false;
      COLORREF c = 0;
      CharColor(row[x], &c, &known);
      if (!known) return false;
    }
  }
  return true;
}

const IconResource* LoadIcon(unsigned id) { return FindIconResource(id); }
}  // namespace tk
