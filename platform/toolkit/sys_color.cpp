#include "toolkit/sys_color.h"

#include "toolkit/defs.h"

namespace tk {
// The colours of the system the win32 backend runs on (Wine's light scheme), so that both
// backends' pictures hold the same pixels.
COLORREF GetSysColor(int nIndex) {
  switch (nIndex) {
    case COLOR_SCROLLBAR: return RGB(255, 255, 255);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(158, 158, 158);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(48, 150, 250);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(245, 245, 245);
    case COLOR_BTNSHADOW: return RGB(166, 166, 166);
    case COLOR_GRAYTEXT: return RGB(166, 166, 166);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_INACTIVECAPTIONTEXT: return RGB(200, 200, 200);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(106, 106, 106);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_INFOBK: return RGB(255, 255, 255);
    default: return 0;
  }
}
}  // namespace tk
