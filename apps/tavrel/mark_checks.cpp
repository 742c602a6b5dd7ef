#include "apps/tavrel/mark_checks.h"

#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
std::vector<fs::path> JobVectorFiles(const fs::path& job, const CGradCondArray& conds) {
  std::vector<fs::path> files;
  for (int i = 0; i < conds.GetSize(); ++i) {
    const GradCond& cond = conds.ElementAt(i);
    const std::u16string_view name = GetCondText(cond.m_strVectorFile);
    if (cond.m_nType == kCondVectorFile && !name.empty())
      files.push_back(job.parent_path() / host::NativePath(name));
  }
  return files;
}

std::string CheckVectorFiles(const std::vector<fs::path>& files) {
  for (const fs::path& file : files)
    if (const std::string kind = host::NotRegularFile(tk::FromUtf8(file.string())); !kind.empty())
      return "the vector file " + file.string() + " is " + kind + ", not a regular file; nothing was marked";
  return "";
}
}  // namespace cli
