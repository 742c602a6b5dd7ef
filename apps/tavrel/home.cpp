#include "apps/tavrel/home.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

#include "apps/tavrel/home_lock.h"
#include "host/native_file.h"
#include "host/shipped_files.h"
#include "host/sim_host.h"
#include "model/settings_file.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
std::string DefaultHome(fs::path& dir) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    dir = fs::path(data) / "tavrel";
    return "";
  }
  const char* home = std::getenv("HOME");
  if (home && *home == '/') {
    dir = fs::path(home) / ".local" / "share" / "tavrel";
    return "";
  }
  if (home) return "no per-user folder (HOME is \"" + std::string(home) + "\", not an absolute path): give --home DIR";
  return "no per-user folder (HOME is not set): give --home DIR";
}

// A file made and removed in the plug-in folder: the plug-in writes its files there. It is
// written as they are, through a temporary file that is removed when the write fails (a
// full disk makes the file, then refuses its bytes), and left-overs of a killed command
// go at the next probe; so is a probe of an earlier tavrel, named with its process id.
std::string CheckWritable(const fs::path& plug) {
  const std::u16string folder = host::FromNative(plug.string() + "/");
  host::RemoveStaleFiles(folder, u".tavrel-probe-");
  const std::u16string probe = folder + u".tavrel-probe";
  errno = 0;
  const bool written = host::ReplaceFile(probe, "probe");
  const int err = errno;
  std::error_code ec;
  fs::remove(host::NativePath(probe), ec);
  if (written) return "";
  return "cannot write in " + plug.string() + (err ? std::string(": ") + std::strerror(err) : "");
}

// "" when folder is this user's; else that it belongs to another user.
std::string OtherOwner(const fs::path& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || st.st_uid == ::geteuid()) return "";
  return "belongs to another user (uid " + std::to_string(st.st_uid) + ")";
}

// The home's path: option, or the per-user folder; absolute, without a trailing separator.
std::string HomePath(const std::string& option, fs::path& dir) {
  if (option.empty()) {
    if (std::string why = DefaultHome(dir); !why.empty()) return why;
  } else {
    dir = option;
  }
  std::error_code ec;
  dir = fs::absolute(dir, ec).lexically_normal();
  if (ec) return "cannot use the home folder " + option + ": " + ec.message();
  if (!dir.has_filename() && dir.has_relative_path()) dir = dir.parent_path();
  return "";
}

// Makes a home that does not exist yet, and says so. One named on the command line is made
// only inside a folder that exists, so that a mistyped path is refused, not made whole;
// the per-user default is made with its parents.
std::string MakeHome(const fs::path& dir, bool bNamed) {
  std::error_code ec;
  if (bNamed && !fs::is_directory(dir.parent_path(), ec))
    return "cannot use the home folder " + dir.string() + ": it does not exist, nor does the folder " +
           dir.parent_path().string() + " to make it in (give an existing home, or a new one in an existing folder)";
  if (bNamed) fs::create_directory(dir, ec);
  else fs::create_directories(dir, ec);
  if (ec) return "cannot make the home folder " + dir.string() + ": " + ec.message();
  std::cerr << "tavrel: made the home folder " << dir.string() << "\n";
  return "";
}
}  // namespace

fs::path PlugFolder(const fs::path& dir) { return dir / "plug"; }

std::u16string ShippedFolder() {
  const std::u16string program = host::ProgramFolder();
  std::error_code ec;
  const fs::path installed = fs::path(host::NativePath(program)) / ".." / "share" / "tavrel";
  if (fs::is_directory(fs::path(host::NativePath(program)) / "fonts", ec) || !fs::is_directory(installed / "fonts", ec))
    return program;
  return host::FromNative(installed.lexically_normal().string() + "/");
}

std::string CheckSettingsFile(const fs::path& dir) {
  const std::u16string path = SettingsFilePath(tk::FromUtf8(PlugFolder(dir).string() + "/"));
  if (!ReadPlugSettings(path, u"").m_check.IsDamaged()) return "";
  return tk::ToUtf8(path) + " cannot be read as a settings file, so the origin of the axes is unknown: nothing was marked "
                            "(give it read access or repair it; it is never replaced)";
}

std::string FindHome(const std::string& option, fs::path& dir) { return HomePath(option, dir); }

std::string PrepareHome(const std::string& option, fs::path& dir) {
  if (std::string why = HomePath(option, dir); !why.empty()) return why;
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  // Only a home that is not there is made; one that cannot be looked at (a loop of links,
  // no access) is said as it is.
  if (ec && ec != std::errc::no_such_file_or_directory)
    return "cannot use the home folder " + dir.string() + ": " + ec.message();
  if (!fs::exists(st)) {
    if (std::string why = MakeHome(dir, !option.empty()); !why.empty()) return why;
  } else if (!fs::is_directory(st)) {
    return "cannot use the home folder " + dir.string() + ": it is not a folder";
  }
  fs::create_directory(PlugFolder(dir), ec);
  if (ec) return "cannot use the home folder " + dir.string() + ": " + ec.message();
  // Another user's home is not written into: its files are theirs (as the marking mutex's
  // lock files are).
  for (const fs::path& folder : {dir, PlugFolder(dir)})
    if (std::string owner = OtherOwner(folder); !owner.empty())
      return "cannot use the home folder " + dir.string() + ": " + folder.string() + " " + owner;
  if (std::string why = CheckWritable(PlugFolder(dir)); !why.empty())
    return "cannot use the home folder " + dir.string() + ": " + why;
  if (std::string why = LockHome(PlugFolder(dir)); !why.empty())
    return "cannot use the home folder " + dir.string() + ": " + why;
  // Installed under the lock: two first commands on a new home do not copy over each other.
  return host::InstallShippedFiles(ShippedFolder(), host::FromNative(dir.string() + "/"),
                                   {u"fonts", u"lang"});
}

void UseHome(const fs::path& dir, const std::string& document) {
  host::SetWorkPath(host::FromNative(dir.string() + "/"));
  host::SetCurFileName(tk::FromUtf8(document));
  host::ReloadSettings();
}
}  // namespace cli
