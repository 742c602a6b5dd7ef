/*
 * Keeps the process's window classes in one list, which registration extends and lookup scans for
 * an exact, case-sensitive name.
 */
#include "toolkit/wnd_class.h"

#include <string>
#include <vector>

#include "toolkit/wnd_class_info.h"

namespace tk {
namespace {
std::vector<WndClassInfo>& Classes() {
  static std::vector<WndClassInfo> s_classes;
  return s_classes;
}
}  // namespace

bool RegisterWndClass(std::u16string_view name, unsigned classStyle, int nBackground) {
  if (name.empty() || IsWndClassRegistered(name)) return false;
  // Growing the vector may move its elements, so a pointer from FindWndClass is good only until
  // the next registration.
  Classes().push_back({std::u16string(name), classStyle, nBackground});
  return true;
}

bool IsWndClassRegistered(std::u16string_view name) { return FindWndClass(name) != nullptr; }

const WndClassInfo* FindWndClass(std::u16string_view name) {
  for (const WndClassInfo& c : Classes())
    if (c.name == name) return &c;
  return nullptr;
}
}  // namespace tk
