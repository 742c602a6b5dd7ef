// The host shell's plug-ins and menu: Tavrel.dll loaded from the plug-in folder gives the
// Laser menu its entry, greyed while there is no marking device; what is not a plug-in is
// named with the reason.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/zorat/home.h"
#include "apps/zorat/main_window.h"
#include "apps/zorat/plugins.h"
#include "device/sim_device.h"
#include "host/native_file.h"
#include "seam/device.h"

namespace {
namespace fs = std::filesystem;

// The label comes back with its ampersand, so callers compare against "&Laser" and not "Laser".
// Text beyond 127 characters is cut, and a position that has no item gives an empty string because
// the buffer starts zeroed.
std::wstring MenuText(HMENU menu, UINT pos) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, pos, text, 128, MF_BYPOSITION);
  return text;
}

// Only the top level of the menu bar is searched, by exact label. A null result means that no
// label matched, or that the matching item opens no submenu.
HMENU FindPopup(HWND main, const std::wstring& name) {
  HMENU bar = GetMenu(main);
  for (int i = 0; i < GetMenuItemCount(bar); ++i)
    if (MenuText(bar, UINT(i)) == name) return GetSubMenu(bar, i);
  return nullptr;
}

// Sends the message Windows sends before a popup opens, so the window can set the item's state
// without a user. The popup must have an item at position 0: for a missing one GetMenuState
// returns -1, whose set bits would read as greyed.
bool Greyed(HWND main, HMENU popup) {
  SendMessageW(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 1);
  return (GetMenuState(popup, 0, MF_BYPOSITION) & MF_GRAYED) != 0;
}

TEST(ZoratShell, LaserMenuHoldsTheCommandOfTavrelDllGreyedWithoutDevice) {
  std::vector<std::string> errors;
  std::vector<zorat::PluginCommand> commands = zorat::LoadPlugins(host::ProgramFolder() + u"plug\\", errors);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(1u, commands.size());
  EXPECT_EQ(u"Tavrel", commands[0].plugin);
  EXPECT_EQ(u"Tavrel", commands[0].display);
  EXPECT_EQ(u"&Laser", commands[0].menu);

  HWND main = zorat::CreateMainWindow(GetModuleHandleW(nullptr), commands);
  ASSERT_NE(nullptr, main);
  HMENU laser = FindPopup(main, L"&Laser");
  ASSERT_NE(nullptr, laser);
  ASSERT_EQ(1, GetMenuItemCount(laser));
  EXPECT_EQ(L"Tavrel", MenuText(laser, 0));
  EXPECT_FALSE(Greyed(main, laser));

  // The same window is asked three times while the device goes and returns, so a state fixed when
  // the menu was built would fail here. The pointer is kept to put the device back.
  CQtcDev* dev = gf_GetQtcDev();
  device::SetQtcDev(nullptr);
  EXPECT_TRUE(Greyed(main, laser));
  EXPECT_FALSE(zorat::StartCommand(main, 0));  // a greyed entry does not start either
  device::SetQtcDev(dev);
  EXPECT_FALSE(Greyed(main, laser));

  // The window was created from these commands, so it goes before their plug-ins are unloaded.
  DestroyWindow(main);
  zorat::UnloadPlugins(commands);
}

TEST(ZoratShell, WhatIsNotAPluginIsNamedWithTheReason) {
  // The folder name is fixed, so leftovers of an aborted run are removed first.
  const fs::path dir = fs::temp_directory_path() / "zorat_shell_test";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  std::ofstream(dir / "notes.dll") << "not a library";
  fs::copy_file(fs::path(host::ProgramFolder()) / "mathlib.dll", dir / "other.dll");

  std::vector<std::string> errors;
  std::vector<zorat::PluginCommand> commands = zorat::LoadPlugins(dir.u16string() + u"\\", errors);
  EXPECT_TRUE(commands.empty());
  ASSERT_EQ(2u, errors.size());
  // Joined so that the check does not depend on which file was tried first.
  std::string all = errors[0] + "\n" + errors[1];
  EXPECT_NE(std::string::npos, all.find("notes.dll: cannot be loaded")) << all;
  EXPECT_NE(std::string::npos, all.find("other.dll: has no Zorat2PlugMain")) << all;
  fs::remove_all(dir, ec);
}
}  // namespace

// A home made by an earlier build is given this build's plug-in, whole; the settings beside
// it stay as the user left them.
TEST(ZoratShell, AHomeFromAnEarlierBuildGetsThisPlugInAndKeepsItsSettings) {
  const fs::path home =
      fs::temp_directory_path() / ("tavrel_zorat_home_" + std::to_string(GetCurrentProcessId()));
  fs::remove_all(home);
  fs::create_directories(home / "plug");
  const std::string settings = "[HOME]\r\nHOMELONG=12.5\r\n";
  std::ofstream(home / "plug" / "Tavrel.dll", std::ios::binary) << "the plug-in of an earlier build";
  // Binary mode keeps the \r\n as written; text mode on Windows would store \r\r\n.
  std::ofstream(home / "plug" / "home.par", std::ios::binary) << settings;

  std::u16string dir;
  ASSERT_EQ("", zorat::PrepareHome(home.u16string(), dir));
  const uint64_t kMax = 64u << 20;
  std::string shipped, held, kept;
  ASSERT_TRUE(host::ReadWholeFile(host::ProgramFolder() + u"plug\\Tavrel.dll", kMax, shipped));
  ASSERT_TRUE(host::ReadWholeFile((home / "plug" / "Tavrel.dll").u16string(), kMax, held));
  // Compared inside EXPECT_TRUE so that a mismatch does not print two whole libraries.
  EXPECT_TRUE(held == shipped) << "the home still holds the earlier build's plug-in";
  ASSERT_TRUE(host::ReadWholeFile((home / "plug" / "home.par").u16string(), kMax, kept));
  EXPECT_EQ(settings, kept);
  std::vector<std::string> errors;
  EXPECT_EQ(1u, zorat::LoadPlugins(dir + u"plug\\", errors).size());
  EXPECT_TRUE(errors.empty()) << errors.front();
  std::error_code ec;
  fs::remove_all(home, ec);
}
