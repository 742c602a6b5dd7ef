#pragma once
// A throw-away copy of a home folder for a run whose effects must not stay (tavrel check):
// its plug-in folder copied, its fonts and language texts linked. Removed with the object.

#include <filesystem>
#include <string>

namespace cli {
class ScratchHome {
 public:
  ScratchHome() = default;
  ~ScratchHome();
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  // Make(home) -> empty when Dir() is a copy of home; else why not.
  std::string Make(const std::filesystem::path& home);
  // Renew(home) -> empty when the plug-in folder is a fresh copy of home's again, for another
  // run in the same folder (the plug-in keeps the folder it was first given); else why not.
  std::string Renew(const std::filesystem::path& home);
  const std::filesystem::path& Dir() const { return m_dir; }

 private:
  std::filesystem::path m_dir;
};
}  // namespace cli
