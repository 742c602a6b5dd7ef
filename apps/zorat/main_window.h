#pragma once
// The host shell's main window: a menu bar with the menus the plug-ins' commands name
// ("&Laser"), each entry greyed while its command's sub-command 0 is not available; the
// document view; the panel of the simulated device.

#include <windows.h>

#include <vector>

#include "apps/zorat/plugins.h"

namespace zorat {
// The main window over commands (kept by the caller for the window's life); null when it
// cannot be made.
HWND CreateMainWindow(HINSTANCE instance, const std::vector<PluginCommand>& commands);
// Starts commands[index] as the host does (sub-command 0) unless a command runs; the views
// are drawn again once it has ended. -> false when it did not start.
bool StartCommand(HWND main, size_t index);
}  // namespace zorat
