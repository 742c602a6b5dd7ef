#pragma once
// Icons drawn in source: 32 x 32 pixel maps, one character per pixel.
//   '.' or ' ' transparent    '#' black    'w' white     'd' dark grey   'l' light grey
//   'r' red   'g' green   'b' blue   'y' yellow   'c' cyan   'm' magenta   'o' orange
// Any other character is an error the icon's test catches (tk::IsValidIcon).

#include "toolkit/types.h"

struct IconResource {
  unsigned id;
  const char* rows[32];  // 32 rows of 32 characters, top row first
};

namespace tk {
constexpr int kIconSize = 32;
// The pixel at (x, y); false when it is transparent or outside the icon.
bool IconPixel(const IconResource& icon, int x, int y, COLORREF* color);
// Every row holds exactly 32 known characters.
bool IsValidIcon(const IconResource& icon);
// The icon of that id in the current resource context (toolkit/resources.h); null if none.
const IconResource* LoadIcon(unsigned id);
}  // namespace tk
