#include "apps/zorat/plugins.h"

#include <windows.h>

#include <memory>

#include "plugin/entry.h"
#include "seam/host.h"
#include "toolkit/shared.h"
#include "toolkit/utf8.h"

namespace zorat {
namespace {
using PlugMain = int32_t(__cdecl*)(PlugMsg*);
using PlugTestJoin = int(__cdecl*)(const TkShared*);
constexpr uint32_t kHostVersion = 0x2000000;
constexpr uint32_t kDriverVersion = 0x2000000;  // the simulated controller's driver
constexpr int kMaxCommands = 64;

// Filled by LoadPlugins and emptied by UnloadPlugins, so a library stays mapped as long as its
// commands are in use.
std::vector<HMODULE> s_modules;

// A plug-in's window toolkit joins the shell's session (one clock, one script) through the
// plug-in's test entry, where it has one, before its first message; null leaves it again.
// False when the entry refused (a window of the plug-in's still open).
bool JoinToolkit(HMODULE m, const TkShared* session) {
  auto join = reinterpret_cast<PlugTestJoin>(reinterpret_cast<void*>(GetProcAddress(m, "Zorat2PlugTestJoin")));
  return !join || join(session) != 0;
}

// Leaves the session and unloads; a plug-in whose toolkit could not leave stays loaded, as
// the session still holds its copy's functions.
void Unload(HMODULE m) {
  if (JoinToolkit(m, nullptr)) FreeLibrary(m);
}

struct Plugin {
  std::string file;
  PlugMain entry;
  // Sends one message; false (why set) when the entry refuses it or throws out of it.
  bool Ask(int32_t type, int32_t value, void* data, int32_t* answer, std::string& why) {
    PlugMsg msg{type, value, data};
    int32_t r = PLUG_OK;
    const std::string thrown = GuardPluginCall([&] { r = entry(&msg); });
    if (!thrown.empty()) {
      why = file + ": message " + std::to_string(type) + " threw: " + thrown;
      return false;
    }
    if (r != PLUG_OK) {
      why = file + ": message " + std::to_string(type) + " answered " + std::to_string(r);
      return false;
    }
    if (answer) *answer = msg.nValue;
    return true;
  }
};

std::string Narrow(const std::wstring& w) { return tk::ToUtf8(std::u16string(w.begin(), w.end())); }

// The commands of one loaded plug-in; false (why set) when it does not start as a plug-in.
bool AskCommands(Plugin& p, std::vector<PluginCommand>& out, std::string& why) {
  char16_t name[256] = {};
  int32_t answer = 0;
  // The version must be answered, but its value is not examined; the next question overwrites it.
  if (!p.Ask(PLUG_MSG_NAME, 0, name, nullptr, why) || !p.Ask(PLUG_MSG_VERSION, 0, nullptr, &answer, why))
    return false;
  // Compatibility with this host, then with the controller's driver.
  const struct {
    const char16_t* name;
    uint32_t version;
    const char* refusal;
  } questions[] = {{PLUG_HOST_NAME, kHostVersion, "not compatible with this host"},
                   {PLUG_DRIVER_NAME, kDriverVersion, "not compatible with the controller's driver"}};
  for (const auto& q : questions) {
    // Zeroed for each question, because the copy below writes no terminator of its own.
    PlugCompatInfo compat{};
    const std::u16string qname = q.name;
    qname.copy(compat.szName, qname.size());
    compat.nVersion = q.version;
    if (!p.Ask(PLUG_MSG_COMPAT, 0, &compat, &answer, why)) return false;
    // Accepting the message is not enough: an entry may return PLUG_OK and still say no through
    // any value other than 1.
    if (answer != 1) {
      why = p.file + ": " + q.refusal;
      return false;
    }
  }
  if (!p.Ask(PLUG_MSG_AVAILABLE, 0, nullptr, &answer, why)) return false;
  if (answer != 1) {
    why = p.file + ": not available";
    return false;
  }
  for (int i = 0; i < kMaxCommands; ++i) {
    // A fresh record for each index, so no text or pointer is carried over from the command
    // before.
    auto info = std::make_unique<PlugCmdInfo>();
    if (!p.Ask(PLUG_MSG_COMMAND, i, info.get(), nullptr, why)) return false;
    // A null command ends the list: a plug-in with three commands is asked for indexes 0 to 3. At
    // most 64 are taken.
    if (!info->pCmd) break;
    // The plug-in fills these fixed arrays, so the last unit is forced to zero before they are
    // read as strings.
    info->szDisplayName[std::size(info->szDisplayName) - 1] = 0;
    info->szMenuName[std::size(info->szMenuName) - 1] = 0;
    out.push_back({name, info->szDisplayName, info->szMenuName, info->pCmd});
  }
  return true;
}
}  // namespace

std::vector<PluginCommand> LoadPlugins(const std::u16string& folder, std::vector<std::string>& errors) {
  std::vector<PluginCommand> commands;
  std::wstring dir(folder.begin(), folder.end());
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW((dir + L"*.dll").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return commands;
  do {
    std::wstring path = dir + fd.cFileName;
    Plugin p{Narrow(fd.cFileName), nullptr};
    HMODULE m = LoadLibraryW(path.c_str());
    if (!m) {
      errors.push_back(p.file + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")");
      continue;
    }
    JoinToolkit(m, tk::OwnSession());
    p.entry = reinterpret_cast<PlugMain>(reinterpret_cast<void*>(GetProcAddress(m, "Zorat2PlugMain")));
    std::string why;
    if (!p.entry) {
      errors.push_back(p.file + ": has no Zorat2PlugMain");
    } else if (!AskCommands(p, commands, why)) {
      errors.push_back(why);
    } else {
      s_modules.push_back(m);
      continue;
    }
    Unload(m);
  } while (FindNextFileW(find, &fd));
  FindClose(find);
  return commands;
}

std::string GuardPluginCall(const std::function<void()>& call) {
  try {
    call();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown exception";
  }
}

void UnloadPlugins(std::vector<PluginCommand>& commands) {
  for (PluginCommand& c : commands) GuardPluginCall([&] { gf_GetCmdMgr()->Delete(c.cmd); });
  commands.clear();
  for (HMODULE m : s_modules) Unload(m);
  s_modules.clear();
}
}  // namespace zorat
