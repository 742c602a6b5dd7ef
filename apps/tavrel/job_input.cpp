#include "apps/tavrel/job_input.h"

#include <filesystem>
#include <system_error>

#include "apps/tavrel/text_out.h"
#include "model/job_file.h"
#include "plugin/host_file.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
bool HasCondCount(const CQIniFile& ini) {
  for (std::u16string key : ini.GetKeyNames(u"CONDINFO")) {
    for (char16_t& c : key)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (key == u"CONDNUM") return true;
  }
  return false;
}
}  // namespace

std::string ReadJob(const std::string& word, CGradCondArray& conds) {
  const std::string cannot = "cannot read the job file " + word;
  std::error_code ec;
  const fs::file_status st = fs::status(word, ec);
  if (!fs::exists(st)) return cannot + ": no such file";
  if (fs::is_directory(st)) return cannot + ": it is a folder";
  CQIniFile ini(Utf16(word));
  if (!ini.ReadFile()) return cannot + " (unreadable or too large)";
  if (!HasCondCount(ini)) return word + " is not a job file: it has no CONDNUM in a [CONDINFO] section";
  if (!ReadJobFile(Utf16(word), conds)) return cannot + ": its CONDNUM asks for more conditions than it holds";
  return "";
}
}  // namespace cli
