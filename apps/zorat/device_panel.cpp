/*
 * Shows the simulated device's state as text and turns button clicks into short input pulses.
 * Create makes the controls and starts a timer, whose ticks replace the whole text with a new
 * State. A click goes through OnButton, which picks the input bit and its polarity, to Press. The
 * panel stores no state of its own: the device is fetched again on each use, and its absence is
 * handled there.
 */
#include "apps/zorat/device_panel.h"

#include <cstdio>
#include <string>

#include "device/sim_device.h"
#include "seam/device.h"
#include "toolkit/clock.h"

namespace zorat {
namespace {
enum : int { kText = 100, kStart = 101, kLight = 102, kStop = 103 };
constexpr UINT_PTR kRefreshTimer = 1;
constexpr int kPressMs = 300;  // how long a button holds its input

// The lowest bit of mask, -1 for none.
int LowestBit(uint16_t mask) {
  // Mask 0x000C gives 2.
  for (int b = 0; b < 16; ++b)
    if (mask & (1u << b)) return b;
  return -1;
}

// Holds input bit active (high unless inverted) for a moment, then lets it go.
void Press(int bit, bool activeLow) {
  CQtcDev* dev = gf_GetQtcDev();
  // A bit outside 0 to 15 means that the input is not wired; State shows it as "none".
  if (!dev || bit < 0 || bit > 15) return;
  CQtcDevSim sim(*dev);
  const uint16_t mask = uint16_t(1u << bit);
  sim.SetInput(bit, !activeLow);
  // The release is scheduled, not waited for, so the window keeps handling messages. For bit 2 the
  // mask is 0x0004: active high releases to 0, active low back to 0x0004.
  sim.ScheduleInputs(tk::NowMs() + kPressMs, mask, activeLow ? mask : 0);
}

std::wstring State() {
  CQtcDev* dev = gf_GetQtcDev();
  if (!dev) return L"No marking device.";
  CQtcDevSim sim(*dev);
  std::wstring s = sim.IsInitialised() ? L"Device ready\r\n\r\n" : L"Device not initialised\r\n\r\n";
  for (int a = 0; a < kQtcAxisCount; ++a) {
    const double steps = dev->cfg.dStepPerRotation[a];
    // With 6400 steps per rotation, 1600 pulses show as 90.00 degrees; an axis without a step
    // count shows 0 instead of dividing by zero.
    const double deg = steps > 0 ? double(sim.MotorPosition(a)) * 360.0 / steps : 0.0;
    wchar_t line[64];
    std::swprintf(line, 64, L"Axis %d: %.2f\u00B0 (%lld pulses)\r\n", a + 1, deg, (long long)sim.MotorPosition(a));
    s += line;
  }
  s += L"\r\nOutputs  ";
  const uint16_t out = sim.Outputs(), in = sim.Inputs();
  // Bit 15 comes first, so bit 0 is the rightmost digit.
  for (int b = 15; b >= 0; --b) s += (out & (1u << b)) ? L'1' : L'0';
  s += L"\r\nInputs   ";
  for (int b = 15; b >= 0; --b) s += (in & (1u << b)) ? L'1' : L'0';
  s += L"\r\n\r\nMarked: " + std::to_wstring(sim.Marked().size()) + L" entities";
  auto bit = [](int b) { return b >= 0 && b <= 15 ? std::to_wstring(b) : std::wstring(L"none"); };
  s += L"\r\nStart on input " + bit(dev->cfg.nStartInBit) + L", light on " + bit(dev->cfg.nLightInBit);
  return s;
}

void Create(HWND h) {
  HINSTANCE inst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(h, GWLP_HINSTANCE));
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  auto make = [&](const wchar_t* cls, const wchar_t* text, DWORD style, int id, int y, int height) {
    // For a child window the menu parameter carries the control's id, which SetDlgItemTextW and
    // WM_COMMAND use later.
    HWND c = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, 8, y, kDevicePanelWidth - 16, height, h,
                             reinterpret_cast<HMENU>(intptr_t(id)), inst, nullptr);
    SendMessageW(c, WM_SETFONT, WPARAM(font), FALSE);
  };
  make(L"STATIC", L"", SS_LEFT, kText, 8, 170);
  make(L"BUTTON", L"&Start", BS_PUSHBUTTON, kStart, 186, 26);
  make(L"BUTTON", L"L&ight", BS_PUSHBUTTON, kLight, 218, 26);
  make(L"BUTTON", L"S&top", BS_PUSHBUTTON, kStop, 250, 26);
  // The text control starts empty and is first filled by the first tick.
  SetTimer(h, kRefreshTimer, 200, nullptr);
}

void OnButton(int id) {
  CQtcDev* dev = gf_GetQtcDev();
  if (!dev) return;
  const QtcCfg& cfg = dev->cfg;
  if (id == kStart) Press(cfg.nStartInBit, cfg.bStartInInvert != 0);
  if (id == kLight) Press(cfg.nLightInBit, cfg.bLightInInvert != 0);
  if (id == kStop) {
    // A stop input when one is wired, else the stop of the device itself.
    if (int high = LowestBit(cfg.wStopHighMask); high >= 0)
      Press(high, false);
    else if (int low = LowestBit(cfg.wStopLowMask); low >= 0)
      Press(low, true);
    else
      CQtcDevSim(*dev).StopMarking();
  }
}

LRESULT CALLBACK PanelProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: Create(h); return 0;
    case WM_TIMER: SetDlgItemTextW(h, kText, State().c_str()); return 0;
    case WM_COMMAND:
      if (HIWORD(wp) == BN_CLICKED) OnButton(LOWORD(wp));
      return 0;
    case WM_DESTROY: KillTimer(h, kRefreshTimer); return 0;
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}
}  // namespace

bool RegisterDevicePanel(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &PanelProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kDevicePanelClass;
  // A class already registered in this process counts as success.
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
}  // namespace zorat
