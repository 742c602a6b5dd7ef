#include "apps/tavrel/home.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "host/native_file.h"
#include "host/sim_host.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
std::string DefaultHome(fs::path& dir) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    dir = fs::path(data) / "tavrel";
    return "";
  }
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    dir = fs::path(home) / ".local" / "share" / "tavrel";
    return "";
  }
  return "no per-user folder (HOME is not set): give --home DIR";
}

// Copies the program's folder name into dir when dir has none. Missing sources are fine:
// the host then simply has no such files.
std::string Seed(const fs::path& dir, const char* name) {
  const fs::path from = fs::path(host::NativePath(host::ProgramFolder())) / name;
  std::error_code ec;
  if (fs::exists(dir / name, ec) || !fs::is_directory(from, ec)) return "";
  fs::copy(from, dir / name, fs::copy_options::recursive, ec);
  return ec ? "cannot copy the host's " + std::string(name) + " into " + dir.string() + ": " +
                  ec.message()
            : "";
}

// A file made and removed in the plug-in folder: the plug-in writes its files there.
std::string CheckWritable(const fs::path& plug) {
  const fs::path probe = plug / (".tavrel-probe-" + std::to_string(::getpid()));
  {
    std::ofstream out(probe, std::ios::binary);
    if (!(out << "probe") || !out.flush()) {
      const int err = errno;
      return "cannot write in " + plug.string() + ": " + std::strerror(err ? err : EACCES);
    }
  }
  std::error_code ec;
  fs::remove(probe, ec);
  return "";
}
}  // namespace

fs::path PlugFolder(const fs::path& dir) { return dir / "plug"; }

std::string PrepareHome(const std::string& option, fs::path& dir) {
  if (option.empty()) {
    if (std::string why = DefaultHome(dir); !why.empty()) return why;
  } else {
    dir = option;
  }
  std::error_code ec;
  dir = fs::absolute(dir, ec);
  if (ec) return "cannot use the home folder " + option + ": " + ec.message();
  fs::create_directories(PlugFolder(dir), ec);
  if (ec) return "cannot use the home folder " + dir.string() + ": " + ec.message();
  if (std::string why = CheckWritable(PlugFolder(dir)); !why.empty())
    return "cannot use the home folder " + dir.string() + ": " + why;
  for (const char* name : {"fonts", "lang"})
    if (std::string why = Seed(dir, name); !why.empty()) return why;
  return "";
}

void UseHome(const fs::path& dir, const std::string& document) {
  host::SetWorkPath(host::FromNative(dir.string() + "/"));
  host::SetCurFileName(tk::FromUtf8(document));
  host::ReloadSettings();
}
}  // namespace cli
