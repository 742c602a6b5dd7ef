#pragma once
// The panel of the simulated marking device: its axis angles and output bits, refreshed a
// few times a second, and buttons that press the start, light and stop inputs as the
// machine's own buttons would.

#include <windows.h>

namespace zorat {
bool RegisterDevicePanel(HINSTANCE instance);
constexpr const wchar_t* kDevicePanelClass = L"ZoratDevicePanel";
constexpr int kDevicePanelWidth = 220;
}  // namespace zorat
