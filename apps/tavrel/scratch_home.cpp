/*
 * Makes a temporary home with its own copy of the plug-in folder and links to the real fonts and
 * lang folders, and removes it in the destructor.
 */
#include "apps/tavrel/scratch_home.h"

#include <cstdlib>
#include <unistd.h>

#include "apps/tavrel/home.h"

namespace fs = std::filesystem;

namespace cli {
ScratchHome::~ScratchHome() {
  std::error_code ec;
  // remove_all deletes symbolic links without following them, so the real home's folders stay.
  if (!m_dir.empty()) fs::remove_all(m_dir, ec);
}

std::string ScratchHome::Make(const fs::path& home) {
  std::error_code ec;
  const fs::path tmp = fs::temp_directory_path(ec);
  if (ec) return "no folder for temporary files: " + ec.message();
  std::string pattern = (tmp / "tavrel-check-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return "cannot make a temporary folder in " + tmp.string();
  // Set before the steps that can still fail, so that the destructor removes the folder then too.
  m_dir = pattern;
  if (std::string why = Renew(home); !why.empty()) return why;
  for (const char* name : {"fonts", "lang"})
    if (fs::exists(home / name, ec)) {
      fs::create_directory_symlink(home / name, m_dir / name, ec);
      if (ec) return "cannot link " + (home / name).string() + ": " + ec.message();
    }
  return "";
}

std::string ScratchHome::Renew(const fs::path& home) {
  std::error_code ec;
  // The old copy goes first, so that files added by the last run do not remain.
  fs::remove_all(PlugFolder(m_dir), ec);
  fs::copy(PlugFolder(home), PlugFolder(m_dir), fs::copy_options::recursive, ec);
  return ec ? "cannot copy " + PlugFolder(home).string() + ": " + ec.message() : "";
}
}  // namespace cli
