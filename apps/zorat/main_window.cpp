/*
 * Builds the shell's window and connects its menu entries to the plug-in commands. Menu ids,
 * greying and StartCommand all use positions in the one command list, which s_commands points to
 * without owning, so the list must neither move nor be reordered while the window lives. State
 * queries and starts run through CallCommand, which turns an exception into a message box. The
 * window procedure lays out the children, refreshes the entries as a menu opens and passes picks
 * on to StartCommand.
 */
#include "apps/zorat/main_window.h"

#include <functional>
#include <string>

#include "apps/zorat/device_panel.h"
#include "apps/zorat/document_view.h"
#include "apps/zorat/plugins.h"
#include "host/sim_host.h"
#include "seam/host.h"
#include "toolkit/utf8.h"

namespace zorat {
namespace {
// Entry i has the id 1000 + i; the exit id lies below this, so one comparison in WM_COMMAND tells
// them apart.
constexpr UINT kFirstCommandId = 1000;
constexpr UINT kExitId = 100;
enum : int { kViewId = 10, kPanelId = 11, kStatusId = 12 };
constexpr int kStatusHeight = 20;

const std::vector<PluginCommand>* s_commands = nullptr;

// Copies unit by unit, which keeps surrogate pairs intact because wchar_t is 16 bits wide on
// Windows.
std::wstring Wide(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

// One pop-up menu per menu name, in the order the commands name them.
HMENU BuildMenus(const std::vector<PluginCommand>& commands) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, kExitId, L"E&xit");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  std::vector<std::pair<std::u16string, HMENU>> menus;
  for (size_t i = 0; i < commands.size(); ++i) {
    // Both branches yield a temporary string, which the const reference keeps alive until the end
    // of this pass.
    const std::u16string& name = commands[i].menu.empty() ? u"&Laser" : commands[i].menu;
    HMENU popup = nullptr;
    for (auto& m : menus)
      if (m.first == name) popup = m.second;
    // Commands naming the menus A, B, A make two pop-ups, A holding entries 0 and 2.
    if (!popup) {
      popup = CreatePopupMenu();
      menus.emplace_back(name, popup);
      AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(name).c_str());
    }
    AppendMenuW(popup, MF_STRING, kFirstCommandId + UINT(i), Wide(commands[i].display).c_str());
  }
  return bar;
}

// A call into the command of a plug-in; what it throws is told, naming the plug-in. ->
// whether it returned.
bool CallCommand(HWND owner, const PluginCommand& c, const std::function<void()>& call) {
  const std::string thrown = GuardPluginCall(call);
  if (thrown.empty()) return true;
  const std::wstring text = Wide(u"The plug-in " + c.plugin + u" failed: " + tk::FromUtf8(thrown));
  MessageBoxW(owner, text.c_str(), L"Zorat", MB_OK | MB_ICONSTOP);
  return false;
}

// Each entry enabled exactly while its command says sub-command 0 may start.
void UpdateEntries(HWND owner, HMENU popup) {
  // Runs for whichever pop-up opens, File included; EnableMenuItem changes nothing for an id that
  // the pop-up does not hold.
  for (size_t i = 0; s_commands && i < s_commands->size(); ++i) {
    CCommand* cmd = (*s_commands)[i].cmd;
    // Stays false when the query throws, which leaves the entry greyed.
    bool on = false;
    CallCommand(owner, (*s_commands)[i], [&] { on = gf_GetCmdMgr()->GetSubCmdState(cmd, 0) != 0; });
    // While a command runs, every entry is greyed, matching the refusal in StartCommand.
    on = on && !gf_GetCmdMgr()->GetCurCmd();
    EnableMenuItem(popup, kFirstCommandId + UINT(i), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
  }
}

void Layout(HWND h) {
  RECT rc;
  GetClientRect(h, &rc);
  // A window lower than the status line gives the views height 0, never a negative one.
  const int top = rc.bottom > kStatusHeight ? rc.bottom - kStatusHeight : 0;
  MoveWindow(GetDlgItem(h, kViewId), 0, 0, rc.right - kDevicePanelWidth, top, TRUE);
  MoveWindow(GetDlgItem(h, kPanelId), rc.right - kDevicePanelWidth, 0, kDevicePanelWidth, top, TRUE);
  MoveWindow(GetDlgItem(h, kStatusId), 0, top, rc.right, rc.bottom - top, TRUE);
}

// The status line tells what the last vector-file import drew and left out.
void ShowImport(HWND h, const std::u16string& path, const host::geo::ImportReport& report) {
  const std::wstring line = Wide(path + u": " + tk::FromUtf8(report.Text()));
  SetWindowTextW(GetDlgItem(h, kStatusId), line.c_str());
}

LRESULT CALLBACK MainProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: {
      HINSTANCE inst = reinterpret_cast<CREATESTRUCTW*>(lp)->hInstance;
      // The children are made with no size; Layout places them on WM_SIZE.
      CreateWindowExW(WS_EX_CLIENTEDGE, kDocumentViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, h,
                      reinterpret_cast<HMENU>(intptr_t(kViewId)), inst, nullptr);
      CreateWindowExW(0, kDevicePanelClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, h,
                      reinterpret_cast<HMENU>(intptr_t(kPanelId)), inst, nullptr);
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0, 0, 0, h,
                      reinterpret_cast<HMENU>(intptr_t(kStatusId)), inst, nullptr);
      // The observer captures this window's handle, so WM_DESTROY has to remove it.
      host::SetImportObserver([h](const std::u16string& path, const host::geo::ImportReport& report) {
        ShowImport(h, path, report);
      });
      return 0;
    }
    case WM_SIZE: Layout(h); return 0;
    case WM_INITMENUPOPUP: UpdateEntries(h, reinterpret_cast<HMENU>(wp)); return 0;
    case WM_COMMAND:
      if (LOWORD(wp) == kExitId) DestroyWindow(h);
      // Turns the id back into a list position; StartCommand checks the upper bound.
      if (LOWORD(wp) >= kFirstCommandId) StartCommand(h, LOWORD(wp) - kFirstCommandId);
      return 0;
    case WM_DESTROY:
      host::SetImportObserver(nullptr);
      PostQuitMessage(0);
      return 0;
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}
}  // namespace

HWND CreateMainWindow(HINSTANCE instance, const std::vector<PluginCommand>& commands) {
  s_commands = &commands;
  // Both child classes must exist before the main window is created, since WM_CREATE makes the
  // children inside that call.
  if (!RegisterDocumentView(instance) || !RegisterDevicePanel(instance)) return nullptr;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &MainProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = L"ZoratMainWindow";
  if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  // The menu bar belongs to the window from here on and is destroyed with it.
  return CreateWindowExW(0, wc.lpszClassName, L"Zorat", WS_OVERLAPPEDWINDOW, 0, 0, 900, 600, nullptr,
                         BuildMenus(commands), instance, nullptr);
}

bool StartCommand(HWND main, size_t index) {
  if (!s_commands || index >= s_commands->size() || gf_GetCmdMgr()->GetCurCmd()) return false;
  const PluginCommand& c = (*s_commands)[index];
  CCommand* cmd = c.cmd;
  bool on = false;
  // Asked again here because a caller may come without a menu having opened, or the state may have
  // changed since. A query that throws also ends in false.
  if (!CallCommand(main, c, [&] { on = gf_GetCmdMgr()->GetSubCmdState(cmd, 0) != 0; }) || !on) return false;
  // The result is not used: a command that threw has still been started, so the function goes on
  // to clean up and returns true.
  CallCommand(main, c, [&] { gf_GetCmdMgr()->Start(cmd, 0); });
  // A command that threw out of its start is ended by the host, as one that stays running.
  if (gf_GetCmdMgr()->GetCurCmd() == cmd) gf_GetCmdMgr()->OnCmdStopped(cmd);
  // The command may have changed the document, and the view repaints only when invalidated; the
  // device panel refreshes by its own timer.
  InvalidateRect(GetDlgItem(main, kViewId), nullptr, TRUE);
  return true;
}
}  // namespace zorat
