// tavrel: the plug-in from a terminal. For now it asks the plug-in who it is, through the
// host's entry, as the host does when it loads it.
#include <cstdio>
#include <string>

#include "plugin/entry.h"

int main() {
  char16_t name[64] = {};
  PlugMsg msg{1, 0, name};
  if (Zorat2PlugMain(&msg) != 0) return 1;
  msg = {2, 0, nullptr};
  if (Zorat2PlugMain(&msg) != 0) return 1;
  std::string ascii;
  for (const char16_t* p = name; *p; ++p) ascii += static_cast<char>(*p);
  std::printf("%s plug-in, version 0x%X\n", ascii.c_str(), static_cast<unsigned>(msg.nValue));
  return 0;
}
