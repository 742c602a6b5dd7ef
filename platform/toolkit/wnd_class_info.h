#pragma once
// What the backends know of a registered window class.

#include <string>
#include <string_view>

namespace tk {
struct WndClassInfo {
  std::u16string name;
  unsigned classStyle;
  int nBackground;  // a system colour index, -1 for none
};
// null when no class of that name is registered.
const WndClassInfo* FindWndClass(std::u16string_view name);
}  // namespace tk
