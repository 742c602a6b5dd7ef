/*
 * Replaces a condition's relative vector file name with an absolute, normalized path and warns
 * when the file is missing.
 */
#include "apps/tavrel/vector_paths.h"

#include <filesystem>

#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
// A path from the root, here or on Windows ("/a", "\\a", "C:\\a", "C:/a").
bool IsFullPath(std::u16string_view name) {
  // Reads name[0] unchecked, so the name must not be empty; StoreFullPath returns earlier for an
  // empty one.
  if (name[0] == u'/' || name[0] == u'\\') return true;
  const bool drive = name.size() >= 3 && name[1] == u':' && (name[2] == u'\\' || name[2] == u'/');
  // A drive without a separator, as in "C:a", does not count as full.
  return drive && ((name[0] >= u'A' && name[0] <= u'Z') || (name[0] >= u'a' && name[0] <= u'z'));
}
}  // namespace

void StoreFullPath(GradCond& cond, int i, std::vector<std::string>& warnings) {
  const std::u16string_view name = GetCondText(cond.m_strVectorFile);
  if (cond.m_nType != kCondVectorFile || name.empty()) return;
  std::error_code ec;
  fs::path full = fs::path(host::NativePath(name));
  if (!IsFullPath(name)) {
    full = fs::absolute(full, ec).lexically_normal();
    const std::u16string stored = tk::FromUtf8(full.string());
    // A path over kCondTextMax is never cut short: the relative name stays and a warning is added.
    if (stored.size() <= static_cast<size_t>(kCondTextMax)) SetCondText(cond.m_strVectorFile, stored);
    else warnings.push_back("condition " + std::to_string(i + 1) + ": the full path of " + tk::ToUtf8(name) +
                            " is longer than a condition keeps; it is kept as given");
  }
  // Looks at the absolute path even when the relative name was kept.
  if (!fs::is_regular_file(full, ec))
    warnings.push_back("condition " + std::to_string(i + 1) + ": the vector file " + full.string() + " is not there");
}
}  // namespace cli
