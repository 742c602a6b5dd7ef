#pragma once
// Window classes of pop-up and custom windows (CWnd::CreateEx), registered once per process.

#include <string_view>

#include "toolkit/types.h"

namespace tk {
// nBackground: a system colour index (COLOR_INFOBK...) painted before OnPaint, -1 for none.
// false when the name is empty or already registered.
bool RegisterWndClass(std::u16string_view name, unsigned classStyle, int nBackground);
bool IsWndClassRegistered(std::u16string_view name);
}  // namespace tk
