#pragma once
// The system colours (COLOR_WINDOW...), as the classic Windows scheme has them.

#include "toolkit/types.h"

namespace tk {
COLORREF GetSysColor(int nIndex);  // 0 for an unknown index
}  // namespace tk
