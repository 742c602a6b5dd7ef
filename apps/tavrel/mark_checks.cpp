/*
 * Judges paths and file kinds before a run, without opening or changing a file here.
 * JobVectorFiles turns a job's names into paths that CheckVectorFiles can take, and
 * CheckOutputFile compares an output with the files its caller lists. Both checks return an empty
 * text for yes, else the reason for the first problem found.
 */
#include "apps/tavrel/mark_checks.h"

#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
// SameFile(a, b) -> true when a and b name one file: a link or another spelling of it.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec, ec2;
  if (fs::equivalent(a, b, ec)) return true;
  // An output not yet written has nothing to compare on disk, so the resolved paths are compared.
  // Each call has its own error code because a later success would clear an earlier error.
  const fs::path ca = fs::weakly_canonical(a, ec), cb = fs::weakly_canonical(b, ec2);
  return !ec && !ec2 && ca == cb;
}
}  // namespace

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

std::string CheckOutputFile(const std::string& option, const fs::path& path, const std::vector<NamedFile>& others) {
  std::error_code ec;
  // A bare file name has an empty parent and is refused, so path must carry its folder.
  if (!fs::is_directory(path.parent_path(), ec))
    return option + ": the folder " + path.parent_path().string() + " does not exist";
  if (const std::string kind = host::NotRegularFile(tk::FromUtf8(path.string())); !kind.empty())
    return option + ": " + path.string() + " is " + kind;
  for (const NamedFile& other : others)
    if (SameFile(path, other.path)) return option + ": " + path.string() + " is " + other.what;
  return "";
}
}  // namespace cli
